/*
 * Builds the page and wires its parts to one document. A tool bar click becomes a document command
 * run through kit::runAction, which reports a thrown error; drags start from the grid or the strip
 * through one shared dragger, and hovering over the strip sets the image number that a drag from
 * it carries. The tool bar comes first and creates the playback, which the grid's play callback
 * uses later. Nothing is loaded here: that waits for the document's setUp().
 */
#include "animed/animation/ui/animation_page.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>

#include "animed/animation/ui/animation_file_commands.h"
#include "animed/animation/ui/animation_playback.h"
#include "animed/animation/ui/description_editing.h"
#include "animed/animation/ui/description_panel.h"
#include "animed/animation/ui/frame_grid.h"
#include "animed/animation/ui/image_strip.h"
#include "animed/animation/ui/slot_picture.h"
#include "animed/library/ui/drawable_library.h"
#include "common/ui/number_field.h"
#include "common/ui/prompts.h"
#include "common/ui/run_action.h"
#include "common/ui/undo_keys.h"

namespace {

constexpr const char* kAdjustHint = "Adjust the frames to The base frame.";

QPushButton* toolButton(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Without a focus policy the button leaves the focus in the field being edited, so a click
    // does not by itself move it away.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A scroll box that asks for the room of all it holds, so that a large window shows the
// whole of it and only a small one scrolls.
class FitScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        // The box may be asked for its size before it holds a widget; an empty QSize then stands
        // in for the contents.
        const QSize inner = widget() ? widget()->sizeHint() : QSize();
        const int frame = 2 * frameWidth();
        return {inner.width() + frame, inner.height() + frame};
    }
};

}  // namespace

// The members are set up in the order the class declares them, so document_ exists before files_
// takes a reference to it. The document is also a child of the page, which deletes it.
AnimationPage::AnimationPage(kit::Prompts& prompts, TDGCImageLib& library, QWidget* parent)
    : QWidget(parent),
      prompts_(prompts),
      library_(library),
      document_(new anim::AnimationDocument(library, this)),
      files_(std::make_unique<anim::AnimationFileCommands>(prompts, *document_)),
      dragger_(library) {
    setObjectName("AnimationPage");

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    buildToolBar(page);

    // The object and its eight actions scroll when the window is too small for them; on a
    // large screen they show whole and the image strip takes the rest.
    auto* middleBox = new FitScrollArea(this);
    middleBox->setObjectName("FramesBox");
    middleBox->setFrameShape(QFrame::NoFrame);
    middleBox->setWidgetResizable(true);
    grid_ = new anim::FrameGrid(*document_, library_, middleBox);
    // Given while still empty: the box measures what it holds when it is given it, and the
    // filled frames are measured once, when the window is shown.
    middleBox->setWidget(grid_);
    grid_->build();
    grid_->onStartDrag = [this](QWidget* source, int value) { dragger_.startDrag(source, value); };
    // playback_ is already set, since buildToolBar() ran above; the lambda reads it only when a
    // play button is used.
    grid_->onPlay = [this](int action) { playback_->playAnimation(action); };
    // The frames get the room they ask for first; the image strip has the rest.
    page->addWidget(middleBox, 0);

    spriteBar_ = new QLabel("Sprite: ", this);
    spriteBar_->setObjectName("SpriteBar");
    spriteBar_->setFrameShape(QFrame::Panel);
    spriteBar_->setFrameShadow(QFrame::Raised);
    page->addWidget(spriteBar_);
    buildImageStrip(page);

    panel_ = new DescriptionPanel(this);
    // The panel is in no layout: it floats over the page at a fixed place and stays hidden until
    // showDescription().
    panel_->move(220, 60);
    panel_->hide();
    editing_ = new anim::DescriptionEditing(*panel_, *document_, this);
    // findChildren() sees only the fields that exist now, so this has to follow the building of
    // the grid and the panel; a field added later would be missed.
    for (auto* field : findChildren<kit::NumberField*>()) kit::leaveUndoKeysToWindow(field);

    connect(document_, &anim::AnimationDocument::settingUp, grid_, &anim::FrameGrid::resetActionNames);
    connect(document_, &anim::AnimationDocument::libraryChanged, strip_, &ImageStrip::invalidate);
    connect(document_, &anim::AnimationDocument::libraryOpened, strip_, qOverload<>(&QWidget::update));
}

AnimationPage::~AnimationPage() {
    // Deleting the children moves the focus, which the description editing watches; it goes
    // first, while the document and the panel it refers to are whole.
    delete editing_;
}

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
    // The casts give the list a single element type; a list of mixed button and slider pointers
    // could not be deduced.
    for (QWidget* w : {static_cast<QWidget*>(open), static_cast<QWidget*>(save), static_cast<QWidget*>(insert),
                       static_cast<QWidget*>(del), static_cast<QWidget*>(adjust), static_cast<QWidget*>(fill),
                       static_cast<QWidget*>(stop), static_cast<QWidget*>(speed), static_cast<QWidget*>(playSpeed_)})
        row->addWidget(w);
    row->addStretch();
    into->addWidget(bar);

    // grid_ is still null here. The lambda looks it up at each call, so the playback must not ask
    // for a preview before the constructor has made the grid.
    playback_ = new anim::AnimationPlayback(
        *document_, [this](int action) { return grid_->preview(action); }, this);
    // reopen() reports its own errors and so needs no runAction around it, unlike save(), which
    // throws.
    connect(open, &QPushButton::clicked, this, [this] { files_->reopen(); });
    connect(save, &QPushButton::clicked, this, [this] { kit::runAction(prompts_, [this] { files_->save(); }); });
    connect(insert, &QPushButton::clicked, this, [this] { insertFrames(); });
    connect(del, &QPushButton::clicked, this, [this] { runFrameCommand(&anim::AnimationDocument::deleteFrames); });
    connect(adjust, &QPushButton::clicked, this, [this] { runFrameCommand(&anim::AnimationDocument::adjustFrames); });
    connect(fill, &QPushButton::clicked, this, [this] { runFrameCommand(&anim::AnimationDocument::fillFrames); });
    connect(stop, &QPushButton::clicked, playback_, &anim::AnimationPlayback::stopAnimation);
    // Connected after setValue(450) above, so the starting position is not sent to the playback;
    // moving that call below this line would send it.
    connect(playSpeed_, &QSlider::valueChanged, playback_, &anim::AnimationPlayback::setPlaySpeed);
}

void AnimationPage::buildImageStrip(QBoxLayout* into) {
    auto* box = new QScrollArea(this);
    box->setObjectName("ImageStripBox");
    strip_ = new ImageStrip(library_, box);
    strip_->setObjectName("PaintBox6");
    // Painting also writes: the library's tile width replaces the document's tile size, so that
    // the hover arithmetic afterwards matches the tiles just drawn.
    strip_->tileSizeForPaint = [this] {
        document_->setTileSize(library_.TileWidth());
        return document_->tileSize();
    };
    strip_->onHover = [this](int x, int y) { showHoveredImage(x, y); };
    strip_->onStartDrag = [this](int x, int y) {
        // Sets hoveredImage_ from the position passed in before the drag reads it; without this
        // the drag would carry the image last hovered over.
        showHoveredImage(x, y);
        dragger_.startDrag(strip_, hoveredImage_);
    };
    box->setWidget(strip_);
    box->setMinimumHeight(110);
    // A stretch of 1 against the frames' 0 gives the strip the height left over.
    into->addWidget(box, 1);
}

void AnimationPage::runFrameCommand(void (anim::AnimationDocument::*command)()) {
    // The command is copied into the lambda and called on the document through the member pointer,
    // so Delete, Adjust and Fill share one error path.
    kit::runAction(prompts_, [this, command] { (document_->*command)(); });
}

void AnimationPage::insertFrames() {
    kit::runAction(prompts_, [this] {
        // The insertion is already done when the warning appears; it tells that the last image was
        // reached and undoes nothing.
        if (document_->insertFrames()) prompts_.warning("Last Image reached");
    });
}

void AnimationPage::setObjectNames(const std::vector<std::string>& names) { grid_->setObjectNames(names); }

void AnimationPage::showDescription() { editing_->showPanel(); }

kit::NumberField* AnimationPage::slotField(int slot) const { return grid_->slotField(slot); }

SlotPicture* AnimationPage::slotPicture(int slot) const { return grid_->slotPicture(slot); }

SlotPicture* AnimationPage::preview(int action) const { return grid_->preview(action); }

void AnimationPage::showHoveredImage(int x, int y) {
    // A tile size of 0 would divide by zero below, so 32 is stored in the document and stays there
    // afterwards.
    if (document_->tileSize() == 0) document_->setTileSize(32);
    const int t = document_->tileSize();
    // Whole tiles down times tiles per 640-pixel row, plus whole tiles across. With 16-pixel tiles
    // the point (35, 20) is row 1, column 2: 1 * 40 + 2 = image 42.
    hoveredImage_ = (y / t) * (640 / t) + (x / t);
    spriteBar_->setText("Sprite: " + QString::number(hoveredImage_));
}
