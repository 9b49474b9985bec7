#pragma once
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "animed/animation/ui/animation_document.h"
#include "animed/animation/ui/image_drag.h"

class QBoxLayout;
class QLabel;
class QSlider;
class QTimer;
class QUndoStack;
class DescriptionPanel;
class ImageStrip;
class SlotPicture;
class TDGCImageLib;
namespace kit {
class Prompts;
class NumberField;
}
namespace anim {
class AnimationFileCommands;
class AnimationPlayback;
class DescriptionEditing;
class FrameGrid;
}

// The "Animatie Editor" page: the tool bar (Open, Save, the bulk frame commands, playback),
// the record shown as a grid of slot pictures and fields, the image strip that images are
// dragged from, and the description panel. It builds these and connects them to its
// document, which holds the map, its steps and its files.
class AnimationPage : public QWidget {
    Q_OBJECT
public:
    AnimationPage(kit::Prompts& prompts, TDGCImageLib& library, QWidget* parent = nullptr);
    ~AnimationPage() override;

    anim::AnimationDocument& document() const { return *document_; }
    // The map's steps; the window's Edit menu undoes and redoes them.
    QUndoStack* undoStack() const { return document_->undoStack(); }
    anim::AnimationFileCommands& files() const { return *files_; }
    anim::AnimationPlayback& playback() const { return *playback_; }

    // The object list: line k names code k+1.
    void setObjectNames(const std::vector<std::string>& names);
    // View > Description: the description panel, over the page.
    void showDescription();

    DescriptionPanel* descriptionPanel() const { return panel_; }
    ImageStrip* imageStrip() const { return strip_; }
    kit::NumberField* slotField(int slot) const;
    SlotPicture* slotPicture(int slot) const;
    SlotPicture* preview(int action) const;
    // The strip's image under the pointer when it last moved there ("Sprite: N").
    int hoveredImage() const { return hoveredImage_; }
    int draggedValue() const { return dragger_.draggedValue(); }
    void setDragRunner(anim::ImageDragger::Runner runner) { dragger_.setRunner(std::move(runner)); }

private:
    void buildToolBar(QBoxLayout* into);
    void buildImageStrip(QBoxLayout* into);
    void showHoveredImage(int x, int y);
    void runFrameCommand(void (anim::AnimationDocument::*command)());
    void insertFrames();

    kit::Prompts& prompts_;
    TDGCImageLib& library_;
    anim::AnimationDocument* document_ = nullptr;
    std::unique_ptr<anim::AnimationFileCommands> files_;
    anim::AnimationPlayback* playback_ = nullptr;
    anim::DescriptionEditing* editing_ = nullptr;
    anim::ImageDragger dragger_;
    int hoveredImage_ = 0;

    anim::FrameGrid* grid_ = nullptr;
    QSlider* playSpeed_ = nullptr;
    QLabel* spriteBar_ = nullptr;
    ImageStrip* strip_ = nullptr;
    DescriptionPanel* panel_ = nullptr;
};
