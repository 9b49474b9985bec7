#include "animed/animation/ui/animation_page.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QDrag>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QTextDocument>
#include <QToolButton>
#include <QUndoStack>
#include <algorithm>
#include <memory>

#include "animed/animation/ui/animation_commands.h"
#include "animed/animation/ui/description_panel.h"
#include "animed/animation/core/frame_commands.h"
#include "animed/animation/ui/image_drag.h"
#include "animed/animation/ui/image_strip.h"
#include "animed/animation/ui/object_strip.h"
#include "animed/animation/ui/slot_picture.h"
#include "animed/library/ui/drawable_library.h"
#include "common/core/bytes.h"
#include "common/core/file_io.h"
#include "common/core/flag_scope.h"
#include "common/ui/document_state.h"
#include "common/ui/number_field.h"
#include "common/ui/picture_button.h"
#include "common/ui/prompts.h"
#include "common/ui/run_action.h"
#include "common/ui/undo_keys.h"

namespace {

constexpr const char* kAdjustHint = "Adjust the frames to The base frame.";

std::size_t panelIndex(anim::PanelField f) { return static_cast<std::size_t>(f); }

using kit::FlagScope;

QPushButton* toolButton(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A scroll box that asks for the room of all it holds, so that a large window shows the
// whole of it and only a small one scrolls.
class FitScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        const QSize inner = widget() ? widget()->sizeHint() : QSize();
        const int frame = 2 * frameWidth();
        return {inner.width() + frame, inner.height() + frame};
    }
};

}  // namespace

AnimationPage::AnimationPage(kit::Prompts& prompts, TDGCImageLib& library, QWidget* parent)
    : QWidget(parent), prompts_(prompts), library_(library) {
    setObjectName("AnimationPage");
    undoStack_ = new QUndoStack(this);
    undoStack_->setObjectName("AnimationUndoStack");
    undoStack_->setUndoLimit(1000);
    document_ = new kit::DocumentState(undoStack_, this);
    playTimer_.setParent(this);  // found with the window's timers, which a test run holds
    playTimer_.setObjectName("PlayTimer");
    playTimer_.setInterval(50);
    connect(&playTimer_, &QTimer::timeout, this, [this] { AnimTimer(); });

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    buildToolBar(page);

    // The object and its eight actions scroll when the window is too small for them; on a
    // large screen they show whole and the image strip takes the rest.
    auto* middleBox = new FitScrollArea(this);
    middleBox->setObjectName("FramesBox");
    middleBox->setFrameShape(QFrame::NoFrame);
    middleBox->setWidgetResizable(true);
    auto* middleWidget = new QWidget(middleBox);
    // Set while still empty: the box measures what it holds when it is given it, and the
    // filled frames are measured once, when the window is shown.
    middleBox->setWidget(middleWidget);
    auto* middle = new QHBoxLayout(middleWidget);
    middle->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(buildMainFrame(), 0, Qt::AlignTop);
    auto* frames = new QGroupBox("Animation Frames", middleWidget);
    frames->setObjectName("AnimationFrames");
    auto* columns = new QHBoxLayout(frames);
    columns->setContentsMargins(4, 2, 4, 2);
    columns->setSpacing(4);
    for (int a = 1; a <= anim::kActionCount; ++a) columns->addWidget(buildActionColumn(a), 0, Qt::AlignTop);
    columns->addStretch();
    middle->addWidget(frames, 1, Qt::AlignTop);
    // The frames get the room they ask for first; the image strip has the rest.
    page->addWidget(middleBox, 0);

    spriteBar_ = new QLabel("Sprite: ", this);
    spriteBar_->setObjectName("SpriteBar");
    spriteBar_->setFrameShape(QFrame::Panel);
    spriteBar_->setFrameShadow(QFrame::Raised);
    page->addWidget(spriteBar_);

    auto* box = new QScrollArea(this);
    box->setObjectName("ImageStripBox");
    strip_ = new ImageStrip(library_, box);
    strip_->setObjectName("PaintBox6");
    strip_->tileSizeForPaint = [this] {
        tileSize_ = library_.TileWidth();
        return tileSize_;
    };
    strip_->onHover = [this](int x, int y) { PaintBox6MouseMove(x, y); };
    strip_->onStartDrag = [this](int x, int y) {
        PaintBox6MouseMove(x, y);
        beginDrag(strip_, hoveredImage_);
    };
    box->setWidget(strip_);
    box->setMinimumHeight(110);
    page->addWidget(box, 1);

    panel_ = new DescriptionPanel(this);
    panel_->move(220, 60);
    panel_->hide();
    connect(panel_->okButton(), &QPushButton::clicked, this, [this] { Button29Click(); });
    connect(panel_->authorEdit(), &QLineEdit::textChanged, this, [this] { panelEdited(anim::PanelField::Author); });
    connect(panel_->authorEdit(), &QLineEdit::editingFinished, this, [this] { endTypingSession(); });
    connect(panel_->versionEdit(), &kit::NumberField::valueChanged, this,
            [this] { panelEdited(anim::PanelField::Version); });
    connect(panel_->descriptionEdit(), &QPlainTextEdit::textChanged, this,
            [this] { panelEdited(anim::PanelField::Description); });
    rememberPanel();

    // Moving the focus ends a typing session. A text field's own undo covers only the
    // session's typing, so that it never reaches behind the page's steps.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        focusWatch_ = connect(app, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
            endTypingSession();
            QLineEdit* author = panel_->authorEdit();
            if (old == author && (author->isUndoAvailable() || author->isRedoAvailable())) {
                const FlagScope filling(fillingPanel_);
                const int cursor = author->cursorPosition();
                author->setText(author->text());  // clears the field's own undo
                author->setCursorPosition(cursor);
            }
            if (old == panel_->descriptionEdit()) panel_->descriptionEdit()->document()->clearUndoRedoStacks();
        });
    watchUndoKeys();

    dragRunner_ = [](QWidget* source, QMimeData* mime, const QImage& picture) {
        auto* drag = new QDrag(source);
        drag->setMimeData(mime);
        if (!picture.isNull()) drag->setPixmap(QPixmap::fromImage(picture));
        drag->exec(Qt::CopyAction);
    };
}

AnimationPage::~AnimationPage() {
    // Deleting the children moves the focus; the page is no longer there to watch it.
    disconnect(focusWatch_);
}

void AnimationPage::guarded(const std::function<void()>& action) { kit::runAction(prompts_, action); }

void AnimationPage::buildToolBar(QBoxLayout* into) {
    auto* bar = new QWidget(this);
    bar->setObjectName("AnimToolBar");
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto* open = toolButton("Open", "OpenButton", bar);
    auto* save = toolButton("Save", "SaveButton", bar);
    auto* insert = toolButton("Insert", "InsertButton", bar);
    auto* del = toolButton("Delete", "DeleteButton", bar);
    auto* adjust = toolButton("Adjust", "AdjustButton", bar);
    adjust->setToolTip(kAdjustHint);
    auto* fill = toolButton("Fill", "FillButton", bar);
    fill->setToolTip(kAdjustHint);
    auto* stop = toolButton("Stop", "StopButton", bar);
    auto* speed = toolButton("Speed", "IdleSpeedButton", bar);  // does nothing
    playSpeed_ = new QSlider(Qt::Horizontal, bar);
    playSpeed_->setObjectName("PlaySpeedBar");
    playSpeed_->setRange(10, 500);
    playSpeed_->setTickInterval(10);
    playSpeed_->setTickPosition(QSlider::TicksBelow);
    playSpeed_->setValue(450);
    playSpeed_->setFixedWidth(200);
    for (QWidget* w : {static_cast<QWidget*>(open), static_cast<QWidget*>(save), static_cast<QWidget*>(insert),
                       static_cast<QWidget*>(del), static_cast<QWidget*>(adjust), static_cast<QWidget*>(fill),
                       static_cast<QWidget*>(stop), static_cast<QWidget*>(speed), static_cast<QWidget*>(playSpeed_)})
        row->addWidget(w);
    row->addStretch();
    into->addWidget(bar);

    connect(open, &QPushButton::clicked, this, [this] {
        if (!kit::confirmDiscard(prompts_, *document_, kit::Discarding::Opening, [this] { return saveForDiscard(); }))
            return;
        guarded([this] { Setup(false); });
    });
    connect(save, &QPushButton::clicked, this, [this] { guarded([this] { SaveAnimMap(); }); });
    connect(insert, &QPushButton::clicked, this, [this] { guarded([this] { InsertFrame(); }); });
    connect(del, &QPushButton::clicked, this, [this] { guarded([this] { Deleteframe(); }); });
    connect(adjust, &QPushButton::clicked, this, [this] { guarded([this] { Adjustframes(); }); });
    connect(fill, &QPushButton::clicked, this, [this] { guarded([this] { Fillframes(); }); });
    connect(stop, &QPushButton::clicked, this, [this] { StopAnim(); });
    connect(playSpeed_, &QSlider::valueChanged, this, [this](int v) { setspeed(v); });
}

// A row of its own layout, not a widget: the page holds some seventy of them.
QBoxLayout* AnimationPage::buildSlotRow(int slot, QWidget* parent) {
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
    slotPictures_[static_cast<std::size_t>(slot)] = picture;
    slotFields_[static_cast<std::size_t>(slot)] = field;
    picture->onStartDrag = [this, slot](SlotPicture* source) {
        beginDrag(source, slotFields_[static_cast<std::size_t>(slot)]->value());
    };
    picture->onDrop = [this, slot](int value) { dropOnSlot(slot, value); };
    connect(field, &kit::NumberField::valueChanged, this,
            [this, slot] { recordEdited(anim::RecordField::Slot, slot, [this, slot] { ActieEditChange(slot); }); });
    connect(field, &kit::NumberField::editingFinished, this, [this] { endTypingSession(); });
    return h;
}

QWidget* AnimationPage::buildMainFrame() {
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
    connect(prev, &QToolButton::clicked, this, [this] { UpDown1Click(-1); });
    connect(next, &QToolButton::clicked, this, [this] { UpDown1Click(+1); });

    auto* top = new QHBoxLayout;
    top->addWidget(objectNumber_, 1);
    top->addWidget(upDown);
    v->addLayout(top);

    v->addWidget(new QLabel("Home", group));
    v->addLayout(buildSlotRow(anim::kHomeSlot, group));
    v->addWidget(new QLabel("Editor", group));
    v->addLayout(buildSlotRow(anim::kEditorSlot, group));

    auto* startRow = new QHBoxLayout;
    startRow->addWidget(new QLabel("Start:", group));
    startFrame_ = new kit::NumberField(0, 64, group);
    startFrame_->setObjectName("StartFrameEdit");
    startRow->addWidget(startFrame_);
    v->addLayout(startRow);
    connect(startFrame_, &kit::NumberField::valueChanged, this,
            [this] { recordEdited(anim::RecordField::StartFrame, 0, [this] { StartFrameEditChange(); }); });
    connect(startFrame_, &kit::NumberField::editingFinished, this, [this] { endTypingSession(); });

    objectList_ = new QListWidget(group);
    objectList_->setObjectName("ListBox2");
    objectList_->setMinimumHeight(120);
    v->addWidget(objectList_, 1);
    connect(objectList_, &QListWidget::currentRowChanged, this, [this] { ListBox2Click(); });
    connect(objectList_, &QListWidget::itemClicked, this, [this] { ListBox2Click(); });
    return group;
}

QWidget* AnimationPage::buildActionColumn(int a) {
    const auto i = static_cast<std::size_t>(a - 1);
    auto* column = new QWidget(this);
    column->setObjectName(QString("ActionColumn%1").arg(a));
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);

    auto* play = new QPushButton("PLay", column);
    play->setObjectName(QString("PlayButton%1").arg(a));
    play->setFocusPolicy(Qt::NoFocus);
    connect(play, &QPushButton::clicked, this, [this, a] { PLayanim(a); });
    v->addWidget(play);

    auto* group = new QGroupBox(QString("Action%1").arg(a), column);
    group->setObjectName(QString("ActionGroup%1").arg(a));
    auto* g = new QVBoxLayout(group);
    g->setContentsMargins(4, 2, 4, 2);
    g->setSpacing(1);
    actionNames_[i] = new QLabel(anim::kActionNames[i], group);
    actionNames_[i]->setObjectName(QString("ActionName%1").arg(a));
    g->addWidget(actionNames_[i]);
    previews_[i] =
        new SlotPicture(library_, a == 1 ? SlotPicture::Role::AcceptingPreview : SlotPicture::Role::Preview, group);
    previews_[i]->setObjectName(QString("Preview%1").arg(a));
    g->addWidget(previews_[i]);
    for (int f = 1; f <= anim::kFrameCount; ++f) g->addLayout(buildSlotRow(anim::frameSlot(a, f), group));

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
    l->addWidget(speedBars_[i], 3, 0, 1, 2);
    g->addWidget(loop);
    v->addWidget(group);

    using anim::RecordField;
    connect(linkEdits_[i], &kit::NumberField::valueChanged, this,
            [this, a] { recordEdited(RecordField::Link, a, [this, a] { LinkEditChange(a); }); });
    connect(countEdits_[i], &kit::NumberField::valueChanged, this,
            [this, a] { recordEdited(RecordField::LoopCount, a, [this, a] { CountEditChange(a); }); });
    connect(speedBars_[i], &QSlider::valueChanged, this,
            [this, a] { recordEdited(RecordField::Speed, a, [this, a] { SpeedBarChange(a); }); });
    for (kit::NumberField* f : {linkEdits_[i], countEdits_[i]})
        connect(f, &kit::NumberField::editingFinished, this, [this] { endTypingSession(); });
    connect(speedBars_[i], &QSlider::sliderReleased, this, [this] { endTypingSession(); });
    return column;
}

void AnimationPage::setObjectNames(const std::vector<std::string>& names) {
    const QSignalBlocker block(objectList_);
    objectList_->clear();
    for (const auto& n : names) objectList_->addItem(textFromBytes(n));  // Latin-1, as the map's texts
}

// ---------------------------------------------------------------- the map's files

void AnimationPage::Setup(bool withInitialisations) {
    if (withInitialisations && setupInitialisations_) setupInitialisations_();
    libraryFileName_ = "Emerald.iml";
    animationMapFileName_ = "Emerald.bam";
    tileSize_ = 16;
    lastObjectCode_ = anim::kLastObjectCode;
    for (std::size_t i = 0; i < actionNames_.size(); ++i) actionNames_[i]->setText(anim::kActionNames[i]);
    ReadImageLib();
}

void AnimationPage::libraryChanged() {
    // Taken even when the load failed: the container is empty then, and the bulk
    // commands must not go on counting the images of the previous library.
    imageCount_ = library_.Count();
    strip_->invalidate();
}

void AnimationPage::ReadImageLib(bool tileSizeFromLibrary) {
    // With a library in use, the library and its map are both read before anything changes:
    // a failure leaves the library, the map and the steps as they were. Before the first
    // library (start-up), a library that loads is kept even when its map fails.
    const bool inUse = !library_.FileName().empty();
    auto fresh = std::make_unique<TDGCImageLib>();
    try {
        fresh->LoadFromFile(libraryFileName_.toStdString());
    } catch (...) {
        if (!inUse) {
            library_ = *fresh;  // empty
            libraryChanged();
        }
        throw;
    }
    const auto useLibrary = [&] {
        library_ = *fresh;
        // The steps recorded before no longer fit what the page holds.
        const bool wasModified = document_->isModified();
        undoStack_->clear();
        if (wasModified) document_->markChanged();
        endTypingSession();
        libraryChanged();
        if (tileSizeFromLibrary) tileSize_ = library_.TileWidth();
    };

    const std::string mapName = animationMapFileName_.toStdString();
    // Into a copy, which becomes the map only once the whole file was read.
    anim::AnimationMap read = map_;
    try {
        const kit::Bytes data = kit::readFile(mapName);
        kit::ByteReader reader(data, mapName);
        read.header = anim::readBamHeader(reader);
        const int n = anim::recordsToRead(lastObjectCode_, read.header.storedLastObjectCode);
        anim::readBamRecords(reader, read, n);
    } catch (...) {
        if (!inUse) useLibrary();
        throw;
    }
    useLibrary();
    map_ = std::move(read);
    {
        const FlagScope filling(fillingPanel_);
        panel_->showHeader(map_.header);
    }
    rememberPanel();
    document_->setFileName(animationMapFileName_);
    document_->markClean();
    lastObjectCode_ = anim::kLastObjectCode;
    showObjectAndRebuild();
}

void AnimationPage::showObjectAndRebuild() {
    currentObject_ = 1;
    ShowCurrentObject();
    if (refillObjectPalette_) refillObjectPalette_();
    // The strip as the map, the library and the tile size are now, drawn now or for its first
    // reader (the library changes only with a load, which rebuilds the strip again).
    stripSource_ = {anim::editorImages(map_), lastObjectCode_, tileSize_};
    stripStale_ = true;
    if (stripInUse_) objectStrip();
    emit objectStripChanged();
}

const QImage& AnimationPage::objectStrip() const {
    if (stripStale_) {
        objectStrip_ = anim::buildObjectStrip(library_, stripSource_.editorImages, stripSource_.lastObjectCode,
                                              stripSource_.tileSize);
        stripStale_ = false;
    }
    stripInUse_ = true;
    return objectStrip_;
}

void AnimationPage::SaveAnimMap() {
    panel_->fillHeader(map_.header);
    map_.header.storedLastObjectCode = static_cast<std::uint16_t>(lastObjectCode_);
    kit::saveFileAtomic(animationMapFileName_.toStdString(), anim::writeBam(map_, lastObjectCode_));
    document_->setFileName(animationMapFileName_);
    document_->markClean();
}

std::function<std::vector<std::uint8_t>()> AnimationPage::snapshot() const {
    auto copy = std::make_shared<anim::AnimationMap>(map_);
    panel_->fillHeader(copy->header);
    copy->header.storedLastObjectCode = static_cast<std::uint16_t>(lastObjectCode_);
    const int last = lastObjectCode_;
    return [copy, last] { return anim::writeBam(*copy, last); };
}

void AnimationPage::recover(const std::vector<std::uint8_t>& content, const QString& realPath) {
    const std::string name = realPath.toStdString();
    kit::ByteReader reader(content, name);
    anim::AnimationMap read = map_;
    read.header = anim::readBamHeader(reader);
    anim::readBamRecords(reader, read, anim::recordsToRead(lastObjectCode_, read.header.storedLastObjectCode));
    map_ = std::move(read);
    undoStack_->clear();
    endTypingSession();
    {
        const FlagScope filling(fillingPanel_);
        panel_->showHeader(map_.header);
    }
    rememberPanel();
    if (!realPath.isEmpty()) animationMapFileName_ = realPath;
    document_->setFileName(realPath);
    document_->markChanged();
    showObjectAndRebuild();
}

bool AnimationPage::saveForDiscard() {
    return kit::runAction(prompts_, [this] { SaveAnimMap(); });
}

void AnimationPage::New1Click() {
    if (!kit::confirmDiscard(prompts_, *document_, kit::Discarding::Closing, [this] { return saveForDiscard(); }))
        return;
    undoStack_->clear();
    endTypingSession();
    auto& h = map_.header;
    h.storedLastObjectCode = static_cast<std::uint16_t>(lastObjectCode_);
    h.author.clear();
    h.version = 0;
    for (auto& line : h.description) line.clear();
    {
        const FlagScope filling(fillingPanel_);
        panel_->authorEdit()->clear();
        panel_->descriptionEdit()->clear();
        panel_->versionEdit()->setValue(0);
    }
    rememberPanel();
    for (int c = 0; c <= lastObjectCode_; ++c) map_.records[static_cast<std::size_t>(c)] = anim::ObjectAnimation{};
    document_->markClean();
    showObjectAndRebuild();
}

void AnimationPage::LoadImageLibrary1Click() {
    // The library's animation map is read with it.
    if (!kit::confirmDiscard(prompts_, *document_, kit::Discarding::Opening, [this] { return saveForDiscard(); }))
        return;
    kit::Prompts::FileRequest request;
    request.filter = "Image Library (.iml)|*.iml|All Files|*.*";
    const auto chosen = prompts_.openFile(request);
    if (!chosen) return;
    const QFileInfo file(*chosen);
    // The folder chosen becomes the current one; the file names stay bare. A library that
    // cannot be read changes none of them.
    const bool inUse = !library_.FileName().empty();
    const QString folderBefore = QDir::currentPath(), libraryBefore = libraryFileName_,
                  mapBefore = animationMapFileName_;
    QDir::setCurrent(file.absolutePath());
    libraryFileName_ = file.fileName();
    animationMapFileName_ = libraryFileName_.left(std::max<qsizetype>(0, libraryFileName_.size() - 4)) + ".bam";
    try {
        ReadImageLib(true);
    } catch (...) {
        if (inUse) {
            QDir::setCurrent(folderBefore);
            libraryFileName_ = libraryBefore;
            animationMapFileName_ = mapBefore;
        }
        throw;
    }
    if (redrawLevelView_) redrawLevelView_();
    strip_->update();
}

void AnimationPage::ShowPropClick() {
    panel_->adjustSize();
    panel_->show();
    panel_->raise();
}

void AnimationPage::Button29Click() { panel_->hide(); }

// ---------------------------------------------------------------- editing

void AnimationPage::setSlotField(int slot, int value) {
    auto* field = slotFields_[static_cast<std::size_t>(slot)];
    {
        const QSignalBlocker block(field);
        field->setValue(value);
    }
    // Run as a change even when the value stays, so the picture is always drawn anew.
    ActieEditChange(slot);
}

void AnimationPage::ShowCurrentObject() {
    objectNumber_->setText(QString::number(currentObject_));
    const anim::ObjectAnimation rec = record();
    for (int s = 0; s < anim::kSlotCount; ++s) setSlotField(s, rec.imageSlots[static_cast<std::size_t>(s)]);
    // Showing a record never changes it: a value beyond a field's range (from a file) is
    // shown at the range's end but stays in the record until the user edits the field.
    for (std::size_t i = 0; i < static_cast<std::size_t>(anim::kActionCount); ++i) {
        const QSignalBlocker b1(linkEdits_[i]), b2(countEdits_[i]), b3(speedBars_[i]);
        linkEdits_[i]->setValue(rec.link[i]);
        countEdits_[i]->setValue(rec.loopCount[i]);
        speedBars_[i]->setValue(rec.speed[i]);
    }
    const QSignalBlocker b(startFrame_);
    startFrame_->setValue(rec.startFrame);
}

void AnimationPage::UpDown1Click(int step) {
    currentObject_ = std::clamp(currentObject_ + step, 0, anim::kRecordCount - 1);
    ShowCurrentObject();
}

void AnimationPage::ListBox2Click() {
    const int row = objectList_->currentRow();
    // Lines past the last record name no object the map holds.
    if (row < 0 || row + 1 > anim::kRecordCount - 1) return;
    currentObject_ = row + 1;
    ShowCurrentObject();
}

void AnimationPage::ActieEditChange(int slot) {
    const int v = slotFields_[static_cast<std::size_t>(slot)]->value();
    slotPictures_[static_cast<std::size_t>(slot)]->showImage(v);
    record().imageSlots[static_cast<std::size_t>(slot)] = v;
}

void AnimationPage::StartFrameEditChange() { record().startFrame = startFrame_->value(); }

void AnimationPage::LinkEditChange(int a) {
    record().link[static_cast<std::size_t>(a - 1)] =
        static_cast<std::uint8_t>(linkEdits_[static_cast<std::size_t>(a - 1)]->value());
}

void AnimationPage::CountEditChange(int a) {
    record().loopCount[static_cast<std::size_t>(a - 1)] =
        static_cast<std::uint8_t>(countEdits_[static_cast<std::size_t>(a - 1)]->value());
}

void AnimationPage::SpeedBarChange(int a) {
    record().speed[static_cast<std::size_t>(a - 1)] =
        static_cast<std::uint8_t>(speedBars_[static_cast<std::size_t>(a - 1)]->value());
}

void AnimationPage::applySlots(const anim::ObjectAnimation& before, const anim::Slots& after) {
    for (int s = 0; s < anim::kSlotCount; ++s)
        if (after[static_cast<std::size_t>(s)] != before.imageSlots[static_cast<std::size_t>(s)])
            setSlotField(s, after[static_cast<std::size_t>(s)]);
}

void AnimationPage::InsertFrame() {
    const anim::ObjectAnimation before = record();
    const auto r = anim::insertFrames(before.imageSlots, imageCount_);
    applySlots(before, r.values);
    pushFrameStep("Insert", before);
    if (r.lastImageReached) prompts_.warning("Last Image reached");
}

void AnimationPage::Deleteframe() {
    const anim::ObjectAnimation before = record();
    applySlots(before, anim::deleteFrames(before.imageSlots));
    pushFrameStep("Delete", before);
}

void AnimationPage::Adjustframes() {
    const anim::ObjectAnimation before = record();
    applySlots(before, anim::adjustFrames(before.imageSlots, imageCount_));
    pushFrameStep("Adjust", before);
}

void AnimationPage::Fillframes() {
    const anim::ObjectAnimation before = record();
    applySlots(before, anim::fillFrames(before.imageSlots));
    pushFrameStep("Fill", before);
}

// ---------------------------------------------------------------- undo

void AnimationPage::recordEdited(anim::RecordField field, int index, const std::function<void()>& handler) {
    const std::int32_t before = anim::recordValue(record(), field, index);
    handler();
    const std::int32_t after = anim::recordValue(record(), field, index);
    if (after != before)
        undoStack_->push(
            new anim::SetRecordValueCommand(*this, currentObject_, field, index, before, after, typingSession_));
}

void AnimationPage::dropOnSlot(int slot, int value) {
    const std::int32_t before = record().imageSlots[static_cast<std::size_t>(slot)];
    setSlotField(slot, value);
    const std::int32_t after = record().imageSlots[static_cast<std::size_t>(slot)];
    if (after != before)
        undoStack_->push(
            new anim::SetRecordValueCommand(*this, currentObject_, anim::RecordField::Slot, slot, before, after, -1));
}

void AnimationPage::pushFrameStep(const QString& text, const anim::ObjectAnimation& before) {
    // What the fields stored, which is what the command meant to set.
    auto changes = anim::changedSlots(before.imageSlots, record().imageSlots);
    if (!changes.empty()) undoStack_->push(new anim::FrameCommand(*this, text, currentObject_, std::move(changes)));
}

void AnimationPage::endTypingSession() { ++typingSession_; }

void AnimationPage::bringIntoView(int object) {
    currentObject_ = object;
    ShowCurrentObject();
}

void AnimationPage::showRecordValue(anim::RecordField field, int index) {
    const anim::ObjectAnimation& rec = record();
    const auto a = static_cast<std::size_t>(std::clamp(index, 1, anim::kActionCount) - 1);
    auto show = [](auto* control, int value) {
        const QSignalBlocker block(control);
        control->setValue(value);
    };
    switch (field) {
        case anim::RecordField::Slot: setSlotField(index, rec.imageSlots[static_cast<std::size_t>(index)]); break;
        case anim::RecordField::StartFrame: show(startFrame_, rec.startFrame); break;
        case anim::RecordField::Link: show(linkEdits_[a], rec.link[a]); break;
        case anim::RecordField::LoopCount: show(countEdits_[a], rec.loopCount[a]); break;
        case anim::RecordField::Speed: show(speedBars_[a], rec.speed[a]); break;
    }
}

void AnimationPage::applyRecordValue(int object, anim::RecordField field, int index, std::int32_t value) {
    endTypingSession();
    anim::setRecordValue(map_.records.at(static_cast<std::size_t>(object)), field, index, value);
    if (object != currentObject_) bringIntoView(object);
    else showRecordValue(field, index);
}

void AnimationPage::applySlotChanges(int object, const std::vector<anim::SlotChange>& changes, bool after) {
    endTypingSession();
    auto& rec = map_.records.at(static_cast<std::size_t>(object));
    for (const auto& c : changes) rec.imageSlots.at(static_cast<std::size_t>(c.slot)) = after ? c.after : c.before;
    if (object != currentObject_) return bringIntoView(object);
    for (const auto& c : changes) setSlotField(c.slot, after ? c.after : c.before);
}

QString AnimationPage::panelText(anim::PanelField field) const {
    switch (field) {
        case anim::PanelField::Author: return panel_->authorEdit()->text();
        case anim::PanelField::Version: return QString::number(panel_->versionEdit()->value());
        case anim::PanelField::Description: return panel_->descriptionEdit()->toPlainText();
    }
    return {};
}

void AnimationPage::rememberPanel() {
    for (auto f : {anim::PanelField::Author, anim::PanelField::Version, anim::PanelField::Description})
        panelKnown_[panelIndex(f)] = panelText(f);
}

void AnimationPage::panelEdited(anim::PanelField field) {
    if (fillingPanel_) return;
    const std::size_t i = panelIndex(field);
    QString now = panelText(field);
    if (now == panelKnown_[i]) return;  // a change of format only, or the same number
    QString before = std::exchange(panelKnown_[i], now);
    panelTypedSession_[i] = typingSession_;
    undoStack_->push(new anim::EditDescriptionCommand(*this, field, std::move(before), std::move(now), typingSession_));
}

void AnimationPage::applyPanelField(anim::PanelField field, const QString& value) {
    endTypingSession();
    {
        const FlagScope filling(fillingPanel_);
        switch (field) {
            case anim::PanelField::Author: panel_->authorEdit()->setText(value); break;
            case anim::PanelField::Version: panel_->versionEdit()->setValue(value.toInt()); break;
            case anim::PanelField::Description: panel_->descriptionEdit()->setPlainText(value); break;
        }
    }
    panelKnown_[panelIndex(field)] = panelText(field);
    ShowPropClick();
}

void AnimationPage::watchUndoKeys() {
    for (auto* field : findChildren<kit::NumberField*>()) kit::leaveUndoKeysToWindow(field);
    QLineEdit* author = panel_->authorEdit();
    kit::leaveUndoKeysToWindow(author, [this, author](bool redo) {
        return panelTypedSession_[panelIndex(anim::PanelField::Author)] == typingSession_ &&
               (redo ? author->isRedoAvailable() : author->isUndoAvailable());
    });
    QPlainTextEdit* description = panel_->descriptionEdit();
    kit::leaveUndoKeysToWindow(description, [this, description](bool redo) {
        return panelTypedSession_[panelIndex(anim::PanelField::Description)] == typingSession_ &&
               (redo ? description->document()->isRedoAvailable() : description->document()->isUndoAvailable());
    });
}

void AnimationPage::PaintBox6MouseMove(int x, int y) {
    if (tileSize_ == 0) tileSize_ = 32;
    const int t = tileSize_;
    hoveredImage_ = (y / t) * (640 / t) + (x / t);
    spriteBar_->setText("Sprite: " + QString::number(hoveredImage_));
}

void AnimationPage::beginDrag(QWidget* source, int value) {
    draggedValue_ = value;
    if (dragRunner_) dragRunner_(source, anim::imageNumberMime(value), library_.ImageAt(value));
}

// ---------------------------------------------------------------- playback

void AnimationPage::PLayanim(int a) {
    firstSlot_ = anim::frameSlot(a, 1);
    frameCount_ = anim::kFrameCount;
    target_ = previews_[static_cast<std::size_t>(a - 1)];
    frameCounter_ = 0;
    playing_ = true;
    // A still slider (interval 0) keeps the timer stopped until it moves back.
    if (playTimer_.interval() > 0 && !playTimer_.isActive()) playTimer_.start();
}

void AnimationPage::AnimTimer() {
    if (!target_) return;
    target_->showImage(record().imageSlots[static_cast<std::size_t>(firstSlot_ + frameCounter_)]);
    if (++frameCounter_ >= frameCount_) frameCounter_ = 0;
}

void AnimationPage::StopAnim() {
    playing_ = false;
    playTimer_.stop();
}

void AnimationPage::setspeed(int position) {
    const int interval = 500 - position;
    if (interval <= 0) {
        // A QTimer of interval 0 would fire without pause; the animation stands still instead.
        playTimer_.stop();
        playTimer_.setInterval(0);
        return;
    }
    playTimer_.setInterval(interval);
    if (playing_ && !playTimer_.isActive()) playTimer_.start();
}
