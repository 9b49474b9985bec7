/*
 * Lets the user resize the current level and drag the panel by its title strip. The fields and the
 * anchor button hold a requested size that touches nothing until Apply. Apply works out the
 * resized level, takes the difference from the present one and pushes that to the document as a
 * command. Header changes reported by the document flow back into the fields, so they follow sizes
 * set elsewhere. The title strip only forwards mouse events through its callbacks; the panel turns
 * them into a distance since the press and hands that to its own listener.
 */
#include "animed/levels/ui/properties_panel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

#include <memory>

#include "animed/levels/core/level_resize.h"
#include "animed/levels/ui/level_commands.h"
#include "animed/levels/ui/level_document.h"
#include "common/ui/number_field.h"
#include "common/ui/picture_button.h"

// The base class sees the event before the callback does, and so it is for moves and releases too.
// Screen coordinates are passed on because the strip may itself move under the pointer, which
// would make local positions jump.
void PropertiesTitleBar::mousePressEvent(QMouseEvent* e) {
    kit::TitleBar::mousePressEvent(e);
    if (onPress) onPress(e->globalPosition().toPoint());
}

void PropertiesTitleBar::mouseMoveEvent(QMouseEvent* e) {
    kit::TitleBar::mouseMoveEvent(e);
    if (onMove) onMove(e->globalPosition().toPoint());
}

void PropertiesTitleBar::mouseReleaseEvent(QMouseEvent* e) {
    kit::TitleBar::mouseReleaseEvent(e);
    if (onRelease) onRelease();
}

namespace {

// A small white cross on dark blue, the panel's close picture.
QPixmap closeGlyph() {
    QPixmap pm(14, 14);
    pm.fill(QColor(0, 0, 128));
    QPainter p(&pm);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(3, 3, 10, 10);
    p.drawLine(10, 3, 3, 10);
    return pm;
}

}  // namespace

PropertiesPanel::PropertiesPanel(LevelDocument& document, QWidget* parent) : QFrame(parent), document_(document) {
    setObjectName("PropertiesPanel");
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->setSpacing(2);

    auto* strip = new QHBoxLayout;
    strip->setSpacing(0);
    title_ = new PropertiesTitleBar("   Properties", this, this);
    title_->setObjectName("Panel6");
    title_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    close_ = new QLabel(this);
    close_->setObjectName("Image4");
    close_->setPixmap(closeGlyph());
    close_->setFixedSize(18, title_->sizeHint().height());
    close_->setAlignment(Qt::AlignCenter);
    // A label paints no background by itself; with the strip's palette and auto fill the area
    // around the picture gets the strip's colours.
    close_->setAutoFillBackground(true);
    close_->setPalette(title_->palette());
    // A QLabel has no clicked signal, so the press on it is caught in eventFilter().
    close_->installEventFilter(this);
    strip->addWidget(title_, 1);
    strip->addWidget(close_);
    outer->addLayout(strip);

    pages_ = new QTabWidget(this);
    auto* size = new QWidget;
    size->setObjectName("SizePage");
    auto* grid = new QGridLayout(size);
    width_ = new kit::NumberField(1, levels::kMaxWidth, size);
    width_->setObjectName("WidthEdit");
    width_->setValue(3);
    height_ = new kit::NumberField(1, levels::kMaxHeight, size);
    height_->setObjectName("HeightEdit");
    height_->setValue(3);
    reset_ = new QPushButton("Reset", size);
    reset_->setObjectName("Button6");
    apply_ = new QPushButton("Apply", size);
    apply_->setObjectName("Button7");
    grid->addWidget(new QLabel("Width:", size), 0, 0);
    grid->addWidget(width_, 0, 1);
    grid->addWidget(new QLabel("Height:", size), 1, 0);
    grid->addWidget(height_, 1, 1);
    // Nine buttons in a square: the edge or corner of the level that stays where it is.
    auto* anchorBox = new QWidget(size);
    auto* anchorGrid = new QGridLayout(anchorBox);
    anchorGrid->setContentsMargins(0, 0, 0, 0);
    anchorGrid->setSpacing(1);
    // The group's ids run row by row from 0 to 8 and are cast straight to levels::Anchor in
    // applyLevelSize(), so their order must match that enum. Id 5, "Right", sits at row 5 / 3 = 1,
    // column 5 % 3 = 2.
    anchors_ = new QButtonGroup(this);
    anchors_->setExclusive(true);
    const std::array<const char*, 9> anchorNames{"Top Left", "Top",         "Top Right", "Left",        "Centre",
                                                 "Right",    "Bottom Left", "Bottom",    "Bottom Right"};
    for (int i = 0; i < 9; ++i) {
        auto* b = new QToolButton(anchorBox);
        b->setObjectName(QString("Anchor%1").arg(i));
        b->setCheckable(true);
        b->setFixedSize(18, 18);
        kit::setPictureHint(
            b, QString("Keep the %1 in place").arg(QString(anchorNames[static_cast<std::size_t>(i)]).toLower()));
        anchors_->addButton(b, i);
        anchorGrid->addWidget(b, i / 3, i % 3);
    }
    // The chosen one shows a square: the part that stays.
    connect(anchors_, &QButtonGroup::idToggled, this,
            [this](int id, bool on) { anchors_->button(id)->setText(on ? QString(QChar(0x25A0)) : QString()); });
    // Comes after the connection above, so that checking the first button also puts the square on
    // it.
    setAnchor(0);
    grid->addWidget(new QLabel("Anchor:", size), 2, 0);
    grid->addWidget(anchorBox, 2, 1);
    grid->addWidget(reset_, 3, 0);
    grid->addWidget(apply_, 3, 1);
    auto* scores = new QWidget;
    scores->setObjectName("ScoresPage");
    pages_->addTab(size, "Size");
    pages_->addTab(scores, "Scores");
    scores->setEnabled(false);
    outer->addWidget(pages_);

    // The larger of hint and minimum counts for each side: a hint of 180 x 170 gives 200 x 170.
    resize(sizeHint().expandedTo(QSize(200, 150)));
    // An explicit hide keeps this child widget from appearing together with its parent when that
    // is shown.
    hide();

    title_->onPress = [this](QPoint p) { startDrag(p); };
    title_->onMove = [this](QPoint p) { dragTo(p); };
    title_->onRelease = [this] { dragging_ = false; };
    connect(reset_, &QPushButton::clicked, this, [this] { resetLevelSize(); });
    connect(apply_, &QPushButton::clicked, this, [this] { applyLevelSize(); });
    // An undo or redo of a size shows the size it puts back.
    connect(&document_, &LevelDocument::headerChanged, this, [this](int level, const QList<int>& offsets) {
        // Changes to other levels or other header fields are passed over, so a size typed but not
        // yet applied survives them.
        if (level == document_.currentLevel() &&
            (offsets.contains(levels::field::width) || offsets.contains(levels::field::height)))
            resetLevelSize();
    });
}

// The fields are refreshed first, so a size left over from an earlier opening, perhaps for another
// level, is not offered again.
void PropertiesPanel::openLevelSize() {
    resetLevelSize();
    show();
    raise();
}

// The id is -1 when no button is checked, which applyLevelSize() allows for.
int PropertiesPanel::anchor() const { return anchors_->checkedId(); }

void PropertiesPanel::setAnchor(int anchor) {
    // The group has no button for an id outside 0..8; such a value leaves the present choice
    // alone.
    if (QAbstractButton* b = anchors_->button(anchor)) b->setChecked(true);
}

void PropertiesPanel::applyLevelSize() {
    // The text is clamped and written back, so the fields show what is really applied: a typed 0
    // turns into 1.
    const int w = std::clamp(width_->textValue(), 1, levels::kMaxWidth);
    const int ht = std::clamp(height_->textValue(), 1, levels::kMaxHeight);
    width_->setValue(w);
    height_->setValue(ht);
    const int n = document_.currentLevel();
    const auto before = std::make_unique<levels::Level>(document_.level(n));  // on the heap: it is large
    // With no anchor checked, -1 becomes 0, the top left.
    const auto after = std::make_unique<levels::Level>(
        levels::resizedLevel(*before, w, ht, static_cast<levels::Anchor>(std::max(anchor(), 0))));
    levels::LevelChange change = levels::diffLevels(n, *before, *after);
    // Marks the change as one of the whole level only if cells differ; a resize that alters
    // nothing but header bytes leaves the mark off.
    change.wholeLevel = !change.cells.empty();
    // Applying the size the level already has yields no difference and so adds no step.
    if (!change.empty()) document_.push(new levels::LevelSizeCommand(document_, std::move(change)));
}

void PropertiesPanel::resetLevelSize() {
    const levels::LevelHeader& h = document_.currentHeader();
    width_->setValue(h.width());
    height_->setValue(h.height());
}

void PropertiesPanel::startDrag(QPoint pos) {
    dragging_ = true;
    dragStart_ = pos;
}

void PropertiesPanel::dragTo(QPoint pos) {
    // Moves without a press are ignored. The distance is measured from the press, not from the
    // last move: pressed at (100, 50) and now at (112, 47) gives "12,-3".
    if (dragging_ && onDragged) onDragged(QString("%1,%2").arg(pos.x() - dragStart_.x()).arg(pos.y() - dragStart_.y()));
}

bool PropertiesPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == close_ && event->type() == QEvent::MouseButtonPress) {
        closePanel();
        // The press ends here and does not reach the label.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
