/*
 * Shows the sheet's stored cells as a map and turns mouse input on it into a chosen cell, a move
 * or a copy. The map box's signals drive a small state machine: a press in Move mode starts a
 * drag, moves shift the drag image, and the release asks the document for the edit. Outside Move
 * mode, a click announces the cell last hovered. Edits go through the document, while the sheet
 * itself is only read here. The document must outlive the panel, which keeps references to it and
 * to its sheet.
 */
#include "spriteedit/ui/sprite_map.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "spriteedit/ui/sheet_document.h"

namespace spriteedit {

SpriteMapPanel::SpriteMapPanel(SheetDocument& document, QWidget* parent)
    : FloatingPanel(parent), document_(document), sheet_(document.sheet()) {
    setObjectName("Panel7");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(3);
    title_ = new TitleStrip("Sprite Map", this);
    title_->setObjectName("MovePanel1");
    layout->addWidget(title_);

    auto* buttons = new QHBoxLayout;
    gridBtn_ = new QPushButton("Grid", this);
    gridBtn_->setObjectName("ShowGridBtn");
    gridBtn_->setCheckable(true);
    moveBtn_ = new QPushButton("Move", this);
    moveBtn_->setObjectName("MoveBtn");
    moveBtn_->setCheckable(true);
    copyBtn_ = new QPushButton("Copy", this);
    copyBtn_->setObjectName("Copybtn");
    transparent_ = new QCheckBox("Transparent", this);
    transparent_->setObjectName("CheckBox1");
    for (QWidget* w : {static_cast<QWidget*>(gridBtn_), static_cast<QWidget*>(moveBtn_),
                       static_cast<QWidget*>(copyBtn_), static_cast<QWidget*>(transparent_)}) {
        w->setCursor(Qt::ArrowCursor);
        buttons->addWidget(w);
    }
    buttons->addStretch();
    layout->addLayout(buttons);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("ScrollBox2");
    scroll_->setCursor(Qt::ArrowCursor);
    map_ = new PictureBox;
    map_->setObjectName("PaintBox2");
    scroll_->setWidget(map_);
    layout->addWidget(scroll_, 1);

    // A child of the map, so its position is in map coordinates and it scrolls along with the
    // cells.
    dragImage_ = new QLabel(map_);
    dragImage_->setObjectName("Image3");
    dragImage_->setFrameStyle(QFrame::Box);
    // Lets the mouse through to the map; otherwise the image would take the events whenever it lay
    // under the pointer.
    dragImage_->setAttribute(Qt::WA_TransparentForMouseEvents);
    dragImage_->hide();

    resize(561, 241);

    // Connected to clicked, which setChecked does not emit, so the toggles can set their button's
    // state without being called again.
    connect(gridBtn_, &QPushButton::clicked, this, [this] { toggleGrid(); });
    connect(moveBtn_, &QPushButton::clicked, this, [this] { toggleMoveMode(); });
    connect(copyBtn_, &QPushButton::clicked, this, [this] { toggleCopyMode(); });
    connect(map_, &PictureBox::moved, this, [this](QPoint p) { hoverAt(p); });
    connect(map_, &PictureBox::pressed, this, [this](QPoint p, Qt::MouseButton) { pressAt(p); });
    connect(map_, &PictureBox::released, this, [this](QPoint p, Qt::MouseButton) { releaseAt(p); });
    connect(map_, &PictureBox::clicked, this, [this](QPoint) { clickAt(); });
    connect(&document_, &SheetDocument::sheetReplaced, this, [this] { refresh(); });
    // workingChanged is not followed, because the map draws the stored cells and not the working
    // copy.
    connect(&document_, &SheetDocument::cellsChanged, this, [this] { refresh(); });
    refresh();
}

std::optional<int> SpriteMapPanel::cellAt(QPoint pos) const {
    const int cs = sheet_.cellSize;
    // Checked before dividing, since integer division rounds towards zero and would put x = -5 in
    // column 0.
    if (pos.x() < 0 || pos.y() < 0 || pos.x() >= kColumns * cs || pos.y() >= kRows * cs) return std::nullopt;
    // With 20 columns and 16-pixel cells, (50, 20) gives 3 + 1 * 20 = cell 23.
    return pos.x() / cs + (pos.y() / cs) * kColumns;
}

QPoint SpriteMapPanel::cellCorner(int cell) const {
    return QPoint((cell % kColumns) * sheet_.cellSize, (cell / kColumns) * sheet_.cellSize);
}

void SpriteMapPanel::refresh() {
    renderer_.render(map_->picture(), sheet_, grid_);
    // Keeps the widget exactly as large as the picture, so mouse positions are picture pixels, as
    // cellAt assumes.
    map_->setFixedSize(map_->picture().size());
    // The renderer draws straight into the box's picture, which does not by itself cause a
    // repaint.
    map_->update();
}

void SpriteMapPanel::toggleMoveMode() {
    moveMode_ = !moveMode_;
    moveBtn_->setChecked(moveMode_);
}

void SpriteMapPanel::toggleCopyMode() {
    // The branch follows moveMode_, not copyMode_: while plain Move mode is on, this ends it and
    // starts no copy.
    if (moveMode_) {
        moveMode_ = false;
        copyMode_ = false;
        copyBtn_->setText("Copy");
    } else {
        moveMode_ = true;
        copyMode_ = true;
        copyBtn_->setText("Copy on");
    }
    moveBtn_->setChecked(moveMode_);
}

void SpriteMapPanel::toggleGrid() {
    grid_ = !grid_;
    gridBtn_->setChecked(grid_);
    refresh();
}

void SpriteMapPanel::hoverAt(QPoint pos) {
    hovered_ = cellAt(pos);
    emit hovered(hovered_ ? QString::number(*hovered_) : QString());
    if (dragging_ && hovered_ && dragImage_->pos() != cellCorner(*hovered_)) dragImage_->move(cellCorner(*hovered_));
}

void SpriteMapPanel::pressAt(QPoint pos) {
    // A drag released outside the map brings no click to reset this, so it must not linger and
    // swallow the next one.
    dragEnded_ = false;
    hovered_ = cellAt(pos);
    if (!moveMode_ || !sheet_.loaded || !hovered_) return;
    const int cs = sheet_.cellSize;
    dragImage_->setPixmap(
        QPixmap::fromImage(cellPicture(sheet_.cells[static_cast<std::size_t>(*hovered_)], cs, sheetColours(sheet_))));
    dragImage_->resize(cs, cs);
    // Starts one cell to the right, leaving the source visible; the next move over the map snaps
    // it to the hovered cell.
    dragImage_->move(cellCorner(*hovered_) + QPoint(cs, 0));
    dragImage_->show();
    dragImage_->raise();
    dragging_ = true;
    source_ = *hovered_;
}

void SpriteMapPanel::releaseAt(QPoint pos) {
    if (!dragging_) return;
    dragging_ = false;
    dragEnded_ = true;
    hovered_ = cellAt(pos);
    // Released off the map, the drag is dropped without an edit, and a pending copy mode stays on
    // for another try.
    if (hovered_) {
        const int target = *hovered_;
        const bool copy = copyMode_;
        if (copy) {
            document_.copyCell(source_, target, transparent_->isChecked());
            toggleCopyMode();  // a copy is one drag long
        } else {
            document_.moveCell(source_, target);
        }
    }
    dragImage_->hide();
    refresh();
}

void SpriteMapPanel::clickAt() {
    if (dragEnded_) {
        dragEnded_ = false;
        return;
    }
    // hovered_ dates from the latest press or move, as a release that ends no drag leaves it
    // alone.
    if (moveMode_ || !sheet_.loaded || !hovered_) return;
    emit cellChosen(*hovered_);
}

}  // namespace spriteedit
