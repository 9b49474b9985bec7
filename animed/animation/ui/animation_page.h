#pragma once
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "animed/animation/ui/animation_commands.h"
#include "animed/animation/core/animation_map.h"
#include "animed/animation/ui/object_strip.h"

class QLabel;
class QListWidget;
class QMimeData;
class QPushButton;
class QSlider;
class QUndoStack;
class ImageStrip;
class SlotPicture;
class DescriptionPanel;
class TDGCImageLib;
namespace kit {
class DocumentState;
class Prompts;
class NumberField;
}

// The "Animatie Editor" page: one record of the animation map at a time (the record of
// CurrentObject), its 66 image slots as pictures with number fields, the bulk commands,
// drag and drop from the image strip, playback of an action, and the map's file
// operations (Setup, ReadImageLib, Save, New, Load Image Library).
//
// The public handlers throw kit::Error on failure; the page's own buttons run them
// through kit::runAction.
//
// Every edit of the map is a step on undoStack(): typing, arrows or a slider on one value
// (a typing session in one field is one step), a drop on a slot picture, Insert, Delete,
// Adjust, Fill, and the description panel's fields. Loading and New clear the stack.
class AnimationPage : public QWidget {
    Q_OBJECT
public:
    AnimationPage(kit::Prompts& prompts, TDGCImageLib& library, QWidget* parent = nullptr);
    ~AnimationPage() override;

    // --- hooks the main window points at the level page ---
    // Setup's first step: the level editor's start-up initialisations.
    void setSetupInitialisations(std::function<void()> f) { setupInitialisations_ = std::move(f); }
    // ReadImageLib / New step 8: the object palette lists codes 0..254 again.
    void setRefillObjectPalette(std::function<void()> f) { refillObjectPalette_ = std::move(f); }
    // Load Image Library's last step: the level view is redrawn.
    void setRedrawLevelView(std::function<void()> f) { redrawLevelView_ = std::move(f); }

    // --- the map's file operations ---
    // Start-up runs all of Setup; the "Open" button runs it without the level editor's
    // initialisations (which would throw away every level's size).
    void Setup(bool withInitialisations = true);
    void ReadImageLib(bool tileSizeFromLibrary = false);
    void SaveAnimMap();
    // The save as the question before discarding runs it: true when the map was written.
    bool saveForDiscard();
    // The map's modified state and file name.
    kit::DocumentState& document() const { return *document_; }
    // The map as Save would write it, from a copy taken now; the encoding may run elsewhere.
    std::function<std::vector<std::uint8_t>()> snapshot() const;
    // A map left by a program that ended without closing: becomes the map, modified, for the
    // file `realPath`. Throws kit::Error; nothing changes then.
    void recover(const std::vector<std::uint8_t>& content, const QString& realPath);
    void New1Click();
    void LoadImageLibrary1Click();
    void ShowPropClick();
    void Button29Click();

    // --- editing ---
    void ShowCurrentObject();
    void UpDown1Click(int step);  // +1 next, -1 previous
    void ListBox2Click();
    void ActieEditChange(int slot);
    void StartFrameEditChange();
    void LinkEditChange(int action);
    void CountEditChange(int action);
    void SpeedBarChange(int action);
    void InsertFrame();
    void Deleteframe();
    void Adjustframes();
    void Fillframes();
    // Hovered image for a pointer at (x, y) in the strip; shows "Sprite: N".
    void PaintBox6MouseMove(int x, int y);

    // --- playback ---
    void PLayanim(int action);
    void AnimTimer();
    void StopAnim();
    void setspeed(int position);
    QTimer& playTimer() { return playTimer_; }
    bool isPlaying() const { return playing_; }

    // The object list (ListBox2): line k names code k+1.
    void setObjectNames(const std::vector<std::string>& names);

    // --- undo ---
    // The map's steps; the window's Edit menu undoes and redoes them. At most 1,000.
    QUndoStack* undoStack() const { return undoStack_; }
    // Applied by the steps of animation_commands.h. A step on a record other than the one
    // shown brings its record into view, so that the user sees what was undone; a step on
    // the description panel shows the panel.
    void applyRecordValue(int object, anim::RecordField field, int index, std::int32_t value);
    void applySlotChanges(int object, const std::vector<anim::SlotChange>& changes, bool after);
    void applyPanelField(anim::PanelField field, const QString& value);
    // Changes of one field merge into one step until the typing session ends: the focus
    // moves, Enter is pressed, a slider is let go, or a step is undone or redone.
    int typingSession() const { return typingSession_; }
    void endTypingSession();

    // --- state ---
    anim::AnimationMap& map() { return map_; }
    // The strip of editor images. It is drawn when first asked for, and from then on each
    // time it is rebuilt: only the Level Editor shows it, and as delivered that page is not
    // made at start. Reassigned, never moved, so a holder of the reference sees each rebuild.
    const QImage& objectStrip() const;
    int lastObjectCode() const { return lastObjectCode_; }
    int currentObject() const { return currentObject_; }
    int tileSize() const { return tileSize_; }
    void setTileSize(int size) { tileSize_ = size; }
    int imageCount() const { return imageCount_; }
    int hoveredImage() const { return hoveredImage_; }
    int draggedValue() const { return draggedValue_; }
    const QString& libraryFileName() const { return libraryFileName_; }
    const QString& animationMapFileName() const { return animationMapFileName_; }
    DescriptionPanel* descriptionPanel() const { return panel_; }
    ImageStrip* imageStrip() const { return strip_; }
    kit::NumberField* slotField(int slot) const { return slotFields_[static_cast<std::size_t>(slot)]; }
    SlotPicture* slotPicture(int slot) const { return slotPictures_[static_cast<std::size_t>(slot)]; }
    SlotPicture* preview(int action) const { return previews_[static_cast<std::size_t>(action - 1)]; }

    // Runs a drag the page has begun. The default is Qt's own drag (QDrag::exec); tests
    // put a runner here that delivers the drop themselves. It takes the mime data.
    using DragRunner = std::function<void(QWidget* source, QMimeData* mime, const QImage& picture)>;
    void setDragRunner(DragRunner runner) { dragRunner_ = std::move(runner); }

signals:
    // The object strip was rebuilt (Setup, the Open button, New, Load Image Library).
    void objectStripChanged();

private:
    void buildToolBar(class QBoxLayout* into);
    QWidget* buildMainFrame();
    QWidget* buildActionColumn(int action);
    QBoxLayout* buildSlotRow(int slot, QWidget* parent);
    void setSlotField(int slot, int value);
    // A user's change of one record value: runs the handler that stores it and records the step.
    void recordEdited(anim::RecordField field, int index, const std::function<void()>& handler);
    void dropOnSlot(int slot, int value);
    void pushFrameStep(const QString& text, const anim::ObjectAnimation& before);
    void bringIntoView(int object);
    void showRecordValue(anim::RecordField field, int index);
    QString panelText(anim::PanelField field) const;
    void panelEdited(anim::PanelField field);
    void rememberPanel();  // after the panel was filled by a load or New
    void watchUndoKeys();
    void applySlots(const anim::ObjectAnimation& before, const std::array<std::int32_t, anim::kSlotCount>& after);
    void showObjectAndRebuild();  // ReadImageLib / New steps 7 to 9
    void beginDrag(QWidget* source, int value);
    anim::ObjectAnimation& record() { return map_.records[static_cast<std::size_t>(currentObject_)]; }
    void libraryChanged();
    void guarded(const std::function<void()>& action);

    kit::Prompts& prompts_;
    TDGCImageLib& library_;
    kit::DocumentState* document_ = nullptr;
    std::function<void()> setupInitialisations_;
    std::function<void()> refillObjectPalette_;
    std::function<void()> redrawLevelView_;
    DragRunner dragRunner_;

    anim::AnimationMap map_;
    QString libraryFileName_ = "Emerald.iml";
    QString animationMapFileName_ = "Emerald.bam";
    int lastObjectCode_ = anim::kLastObjectCode;
    int tileSize_ = 16;
    int currentObject_ = 1;
    int imageCount_ = 0;
    int hoveredImage_ = 0;
    int draggedValue_ = 0;
    mutable QImage objectStrip_;
    mutable bool stripInUse_ = false;  // someone holds the strip: rebuilds are drawn at once
    mutable bool stripStale_ = false;  // a rebuild is owed to the first reader, from:
    struct StripSource {
        anim::EditorImages editorImages{};
        int lastObjectCode = 0;
        int tileSize = 0;
    } stripSource_;

    // playback
    QTimer playTimer_;
    bool playing_ = false;
    int firstSlot_ = 1;
    int frameCount_ = anim::kFrameCount;
    int frameCounter_ = 0;
    SlotPicture* target_ = nullptr;

    // undo
    QUndoStack* undoStack_ = nullptr;
    int typingSession_ = 0;
    QMetaObject::Connection focusWatch_;
    bool fillingPanel_ = false;                         // the page itself is setting the panel's fields
    std::array<QString, 3> panelKnown_;                 // each panel field's text as last recorded
    std::array<int, 3> panelTypedSession_{-1, -1, -1};  // the session a panel field was last typed in

    // controls
    QLabel* objectNumber_ = nullptr;
    QListWidget* objectList_ = nullptr;
    kit::NumberField* startFrame_ = nullptr;
    QSlider* playSpeed_ = nullptr;
    QLabel* spriteBar_ = nullptr;
    ImageStrip* strip_ = nullptr;
    DescriptionPanel* panel_ = nullptr;
    std::array<kit::NumberField*, anim::kSlotCount> slotFields_{};
    std::array<SlotPicture*, anim::kSlotCount> slotPictures_{};
    std::array<SlotPicture*, anim::kActionCount> previews_{};
    std::array<QLabel*, anim::kActionCount> actionNames_{};
    std::array<kit::NumberField*, anim::kActionCount> linkEdits_{};
    std::array<kit::NumberField*, anim::kActionCount> countEdits_{};
    std::array<QSlider*, anim::kActionCount> speedBars_{};
};
