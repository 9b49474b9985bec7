/*
 * Builds the controls for one animation record and keeps them in step with the document. build()
 * makes them once and connects both directions: a user's change goes to the document as an edit,
 * and the document's signals come back through showCurrentObject(), showSlot() and
 * showRecordValue(). Those three read the values from document_.record() and set the number fields
 * and sliders through showValue(), which blocks signals so that showing a value is never taken for
 * an edit. The control pointers are null until build() has run, so it must come before anything
 * that shows or fills a control.
 */
#include "animed/animation/ui/frame_grid.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <algorithm>

#include "animed/animation/ui/animation_document.h"
#include "animed/animation/ui/header_texts.h"
#include "animed/animation/ui/slot_picture.h"
#include "common/ui/number_field.h"
#include "common/ui/picture_button.h"

namespace anim {

namespace {

// Sets a control without running its change handler, and only when it shows another value:
// the control being typed in keeps its text and cursor while the edit is recorded.
template <class Control>
void showValue(Control* control, int value) {
    if (control->value() == value) return;
    // Without the block, setValue() would emit valueChanged and the handler would write the shown
    // value back. A link of 12, shown as 8 in a field limited to 0 to 8, would then turn into 8 in
    // the record.
    const QSignalBlocker block(control);
    control->setValue(value);
}

}  // namespace

// Both references are kept, so the document and the library must outlive the grid.
FrameGrid::FrameGrid(AnimationDocument& document, const TDGCImageLib& library, QWidget* parent)
    : QWidget(parent), document_(document), library_(library) {}

// To be called once: the widget can hold only one top-level layout, and a second run would
// overwrite the stored control pointers.
void FrameGrid::build() {
    auto* middle = new QHBoxLayout(this);
    middle->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(buildMainFrame(), 0, Qt::AlignTop);
    auto* frames = new QGroupBox("Animation Frames", this);
    frames->setObjectName("AnimationFrames");
    auto* columns = new QHBoxLayout(frames);
    columns->setContentsMargins(4, 2, 4, 2);
    columns->setSpacing(4);
    for (int a = 1; a <= kActionCount; ++a) columns->addWidget(buildActionColumn(a), 0, Qt::AlignTop);
    columns->addStretch();
    middle->addWidget(frames, 1, Qt::AlignTop);

    connect(&document_, &AnimationDocument::currentObjectChanged, this, [this] { showCurrentObject(); });
    connect(&document_, &AnimationDocument::mapReplaced, this, [this] { showCurrentObject(); });
    connect(&document_, &AnimationDocument::recordValueChanged, this,
            [this](int, RecordField field, int index) { showRecordValue(field, index); });
    // Only the slots listed as touched are shown again, not the whole record.
    connect(&document_, &AnimationDocument::slotsChanged, this, [this](int, const std::vector<int>& touched) {
        for (int s : touched) showSlot(s);
    });
}

// Each change of value is sent as an edit at once, and finishing the field ends the typing
// session, so that later typing counts as a new one. index is the slot number for Slot, the action
// counted from 1 for Link and LoopCount, and 0 for StartFrame.
void FrameGrid::connectEdit(kit::NumberField* field, RecordField what, int index) {
    connect(field, &kit::NumberField::valueChanged, this,
            [this, what, index](int value) { document_.editRecordValue(what, index, value); });
    connect(field, &kit::NumberField::editingFinished, this, [this] { document_.endTypingSession(); });
}

// A row of its own layout, not a widget: the grid holds some seventy of them.
QLayout* FrameGrid::buildSlotRow(int slot, QWidget* parent) {
    // The layout has no parent yet; the caller's addLayout() takes ownership. The picture and the
    // field get a widget parent directly.
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(3);
    auto* picture = new SlotPicture(library_, SlotPicture::Role::Slot, parent);
    picture->setObjectName(QString("SlotPicture%1").arg(slot));
    auto* field = new kit::NumberField(parent);  // no range
    field->setObjectName(QString("SlotEdit%1").arg(slot));
    field->setFixedWidth(62);
    h->addWidget(picture);
    h->addWidget(field);
    // slot is not checked here: it must lie between 0 and kSlotCount - 1 and be used for one row
    // only, as a second row would replace these pointers.
    slotPictures_[static_cast<std::size_t>(slot)] = picture;
    slotFields_[static_cast<std::size_t>(slot)] = field;
    // Inside the lambda, onStartDrag is the grid's own hook, not the picture's. It is looked up
    // when a drag begins, so it may be set after build(), and the value carried is the one the
    // field shows at that moment.
    picture->onStartDrag = [this, field](SlotPicture* source) {
        if (onStartDrag) onStartDrag(source, field->value());
    };
    // A drop goes to the document alone; the row's field and picture are not set here.
    picture->onDrop = [this, slot](int value) { document_.dropImage(slot, value); };
    connectEdit(field, RecordField::Slot, slot);
    return h;
}

QWidget* FrameGrid::buildMainFrame() {
    auto* group = new QGroupBox("Main Frame", this);
    group->setObjectName("MainFrame");
    group->setFixedWidth(205);
    auto* v = new QVBoxLayout(group);

    objectNumber_ = new QLabel("1", group);
    objectNumber_->setObjectName("ObjectNumberLabel");
    QFont big = objectNumber_->font();
    big.setPointSize(20);
    big.setBold(true);
    objectNumber_->setFont(big);
    objectNumber_->setAlignment(Qt::AlignCenter);

    auto* upDown = new QWidget(group);
    upDown->setObjectName("UpDown1");
    auto* arrows = new QHBoxLayout(upDown);
    arrows->setContentsMargins(0, 0, 0, 0);
    auto* prev = new QToolButton(upDown);
    prev->setObjectName("UpDown1Prev");
    prev->setArrowType(Qt::LeftArrow);
    kit::setPictureHint(prev, "Previous object");
    auto* next = new QToolButton(upDown);
    next->setObjectName("UpDown1Next");
    next->setArrowType(Qt::RightArrow);
    kit::setPictureHint(next, "Next object");
    arrows->addWidget(prev);
    arrows->addWidget(next);
    connect(prev, &QToolButton::clicked, this, [this] { showPreviousObject(); });
    connect(next, &QToolButton::clicked, this, [this] { showNextObject(); });

    auto* top = new QHBoxLayout;
    top->addWidget(objectNumber_, 1);
    top->addWidget(upDown);
    v->addLayout(top);

    v->addWidget(new QLabel("Home", group));
    v->addLayout(buildSlotRow(kHomeSlot, group));
    v->addWidget(new QLabel("Editor", group));
    v->addLayout(buildSlotRow(kEditorSlot, group));

    auto* startRow = new QHBoxLayout;
    startRow->addWidget(new QLabel("Start:", group));
    startFrame_ = new kit::NumberField(0, 64, group);
    startFrame_->setObjectName("StartFrameEdit");
    startRow->addWidget(startFrame_);
    v->addLayout(startRow);
    // A record has a single start frame, so the index carries no meaning and is 0.
    connectEdit(startFrame_, RecordField::StartFrame, 0);

    objectList_ = new QListWidget(group);
    objectList_->setObjectName("ListBox2");
    objectList_->setMinimumHeight(120);
    v->addWidget(objectList_, 1);
    // Both signals are needed. currentRowChanged covers the keyboard and clicks on another line,
    // but not a click on the line that is already current. With row 4 current, the arrows may have
    // moved on from object 5 without moving the list; clicking row 4 again returns to object 5
    // through itemClicked. A click on another line runs the handler twice with the same target.
    connect(objectList_, &QListWidget::currentRowChanged, this, [this] { showListedObject(); });
    connect(objectList_, &QListWidget::itemClicked, this, [this] { showListedObject(); });
    return group;
}

QWidget* FrameGrid::buildActionColumn(int a) {
    // Actions count from 1 in names, slots and edits, but the control arrays count from 0: action
    // 3 uses entry 2.
    const auto i = static_cast<std::size_t>(a - 1);
    auto* column = new QWidget(this);
    column->setObjectName(QString("ActionColumn%1").arg(a));
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);

    auto* play = new QPushButton("PLay", column);
    play->setObjectName(QString("PlayButton%1").arg(a));
    // Pressing the button leaves the focus where it is, so a field being typed in is not left and
    // its typing session is not ended that way.
    play->setFocusPolicy(Qt::NoFocus);
    connect(play, &QPushButton::clicked, this, [this, a] {
        if (onPlay) onPlay(a);
    });
    v->addWidget(play);

    auto* group = new QGroupBox(QString("Action%1").arg(a), column);
    group->setObjectName(QString("ActionGroup%1").arg(a));
    auto* g = new QVBoxLayout(group);
    g->setContentsMargins(4, 2, 4, 2);
    g->setSpacing(1);
    actionNames_[i] = new QLabel(kActionNames[i], group);
    actionNames_[i]->setObjectName(QString("ActionName%1").arg(a));
    g->addWidget(actionNames_[i]);
    // Only the first action's preview is given the accepting role.
    previews_[i] =
        new SlotPicture(library_, a == 1 ? SlotPicture::Role::AcceptingPreview : SlotPicture::Role::Preview, group);
    previews_[i]->setObjectName(QString("Preview%1").arg(a));
    g->addWidget(previews_[i]);
    for (int f = 1; f <= kFrameCount; ++f) g->addLayout(buildSlotRow(frameSlot(a, f), group));

    auto* loop = new QGroupBox("Loop", group);
    loop->setObjectName(QString("LoopGroup%1").arg(a));
    // Each label beside its field, so that the whole column stays in sight on a screen of
    // 768 pixels.
    auto* l = new QGridLayout(loop);
    l->setContentsMargins(3, 3, 3, 3);
    l->setHorizontalSpacing(3);
    l->setVerticalSpacing(2);
    auto* on = new QPushButton("On", loop);
    on->setObjectName(QString("LoopOn%1").arg(a));
    auto* off = new QPushButton("Off", loop);
    off->setObjectName(QString("LoopOff%1").arg(a));
    off->setEnabled(false);
    for (QPushButton* b : {on, off}) b->setMaximumWidth(44);
    l->addWidget(on, 0, 0);
    l->addWidget(off, 0, 1);
    l->addWidget(new QLabel("Link to", loop), 1, 0);
    linkEdits_[i] = new kit::NumberField(0, 8, loop);
    linkEdits_[i]->setObjectName(QString("LinkEdit%1").arg(a));
    l->addWidget(linkEdits_[i], 1, 1);
    l->addWidget(new QLabel("Count", loop), 2, 0);
    countEdits_[i] = new kit::NumberField(0, 255, loop);
    countEdits_[i]->setObjectName(QString("CountEdit%1").arg(a));
    l->addWidget(countEdits_[i], 2, 1);
    speedBars_[i] = new QSlider(Qt::Horizontal, loop);
    speedBars_[i]->setObjectName(QString("SpeedBar%1").arg(a));
    speedBars_[i]->setRange(0, 4);
    speedBars_[i]->setToolTip("Speed");
    speedBars_[i]->setTickPosition(QSlider::TicksBelow);
    for (kit::NumberField* f : {linkEdits_[i], countEdits_[i]}) f->setMaximumWidth(56);
    speedBars_[i]->setMaximumWidth(97);
    // The slider takes a row of its own across both columns.
    l->addWidget(speedBars_[i], 3, 0, 1, 2);
    g->addWidget(loop);
    v->addWidget(group);

    connectEdit(linkEdits_[i], RecordField::Link, a);
    connectEdit(countEdits_[i], RecordField::LoopCount, a);
    // A slider is not a NumberField, so connectEdit() cannot serve it. A drag from 0 through 1 and
    // 2 to 3 sends an edit for each value passed, and the session ends when the handle is let go.
    connect(speedBars_[i], &QSlider::valueChanged, this,
            [this, a](int value) { document_.editRecordValue(RecordField::Speed, a, value); });
    connect(speedBars_[i], &QSlider::sliderReleased, this, [this] { document_.endTypingSession(); });
    return column;
}

void FrameGrid::setObjectNames(const std::vector<std::string>& names) {
    // Clearing the list drops the current row; with signals blocked, refilling it does not reach
    // showListedObject() as if the user had chosen a line.
    const QSignalBlocker block(objectList_);
    objectList_->clear();
    for (const auto& n : names) objectList_->addItem(textFromBytes(n));  // Latin-1, as the map's texts
}

void FrameGrid::resetActionNames() {
    for (std::size_t i = 0; i < actionNames_.size(); ++i) actionNames_[i]->setText(kActionNames[i]);
}

void FrameGrid::showSlot(int slot) {
    // The value is read from the record, not from the field, so the picture gets the recorded
    // number. slot must lie between 0 and kSlotCount - 1, as it is not checked.
    const int value = document_.record().imageSlots[static_cast<std::size_t>(slot)];
    showValue(slotFields_[static_cast<std::size_t>(slot)], value);
    // Drawn anew even when the value stays.
    slotPictures_[static_cast<std::size_t>(slot)]->showImage(value);
}

void FrameGrid::showCurrentObject() {
    objectNumber_->setText(QString::number(document_.currentObject()));
    const ObjectAnimation& rec = document_.record();
    for (int s = 0; s < kSlotCount; ++s) showSlot(s);
    // Showing a record never changes it: a value beyond a field's range (from a file) is
    // shown at the range's end but stays in the record until the user edits the field.
    for (std::size_t i = 0; i < static_cast<std::size_t>(kActionCount); ++i) {
        // The record's arrays count actions from 0, like the control arrays, so one index serves
        // both.
        showValue(linkEdits_[i], rec.link[i]);
        showValue(countEdits_[i], rec.loopCount[i]);
        showValue(speedBars_[i], rec.speed[i]);
    }
    showValue(startFrame_, rec.startFrame);
}

// Nothing is redrawn here: the display follows from the document's currentObjectChanged signal, as
// it does for a choice in the list.
void FrameGrid::showPreviousObject() { document_.stepObject(-1); }

void FrameGrid::showNextObject() { document_.stepObject(+1); }

void FrameGrid::showListedObject() {
    // This is -1 when no line is current. Otherwise row 0 stands for object 1, so the list cannot
    // lead to object 0, and the highest object it can ask for is kRecordCount - 1.
    const int row = objectList_->currentRow();
    // Lines past the last record name no object the map holds.
    if (row < 0 || row + 1 > kRecordCount - 1) return;
    document_.goToObject(row + 1);
}

void FrameGrid::showRecordValue(RecordField field, int index) {
    const ObjectAnimation& rec = document_.record();
    // Worked out before the field is known, so the index may be 0 for the start frame or a slot
    // number beyond the actions. Clamping keeps the entry within the arrays in each case: index 0
    // gives entry 0 and index 3 gives entry 2. Slot and StartFrame do not use it.
    const auto a = static_cast<std::size_t>(std::clamp(index, 1, kActionCount) - 1);
    switch (field) {
        // Takes the index as it came, since here it is a slot number and not an action.
        case RecordField::Slot: showSlot(index); break;
        case RecordField::StartFrame: showValue(startFrame_, rec.startFrame); break;
        case RecordField::Link: showValue(linkEdits_[a], rec.link[a]); break;
        case RecordField::LoopCount: showValue(countEdits_[a], rec.loopCount[a]); break;
        case RecordField::Speed: showValue(speedBars_[a], rec.speed[a]); break;
    }
}

}  // namespace anim
