#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "animed/animation/core/animation_map.h"

class QLabel;
class QListWidget;
class QSlider;
class SlotPicture;
class TDGCImageLib;
namespace kit {
class NumberField;
}

namespace anim {

class AnimationDocument;

// The record shown, as a grid of controls: the "Main Frame" (the object's number and arrows,
// its home and editor slots, the start frame and the object list) beside the "Animation
// Frames" (each action's play button, preview, eight slots, link, count and speed). Each
// control's change is an edit of the document; each change of the document is shown.
class FrameGrid : public QWidget {
    Q_OBJECT
public:
    FrameGrid(AnimationDocument& document, const TDGCImageLib& library, QWidget* parent = nullptr);

    // Makes the controls. Apart from the constructor, so that a scroll box can be given the
    // grid while it is still empty: the box measures what it holds when it is given it.
    void build();

    // The object list: line k names code k+1.
    void setObjectNames(const std::vector<std::string>& names);
    void resetActionNames();
    void showCurrentObject();
    void showPreviousObject();
    void showNextObject();

    kit::NumberField* slotField(int slot) const { return slotFields_[static_cast<std::size_t>(slot)]; }
    SlotPicture* slotPicture(int slot) const { return slotPictures_[static_cast<std::size_t>(slot)]; }
    SlotPicture* preview(int action) const { return previews_[static_cast<std::size_t>(action - 1)]; }

    // A slot picture's drag has begun, carrying `value`; the page runs it.
    std::function<void(QWidget* source, int value)> onStartDrag;
    // An action's play button.
    std::function<void(int action)> onPlay;

private:
    QWidget* buildMainFrame();
    QWidget* buildActionColumn(int action);
    QLayout* buildSlotRow(int slot, QWidget* parent);
    void showListedObject();
    void showSlot(int slot);
    void showRecordValue(RecordField field, int index);
    void connectEdit(kit::NumberField* field, RecordField what, int index);

    AnimationDocument& document_;
    const TDGCImageLib& library_;
    QLabel* objectNumber_ = nullptr;
    QListWidget* objectList_ = nullptr;
    kit::NumberField* startFrame_ = nullptr;
    std::array<kit::NumberField*, kSlotCount> slotFields_{};
    std::array<SlotPicture*, kSlotCount> slotPictures_{};
    std::array<SlotPicture*, kActionCount> previews_{};
    std::array<QLabel*, kActionCount> actionNames_{};
    std::array<kit::NumberField*, kActionCount> linkEdits_{};
    std::array<kit::NumberField*, kActionCount> countEdits_{};
    std::array<QSlider*, kActionCount> speedBars_{};
};

}  // namespace anim
