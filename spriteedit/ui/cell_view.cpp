/*
 * Shows the working copy enlarged in a scrollable box and turns mouse events on that box into
 * signals in cell pixels. setZoom, fitZoom and the wheel all change the zoom through zoomAround.
 * Drawing goes through showPreview, which lays a tool's writes over a copy, so the document's
 * pixels stay as they are. The document's signals trigger redraws, and a replaced sheet also has
 * its zoom fitted again.
 */
#include "spriteedit/ui/cell_view.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "spriteedit/ui/sheet_document.h"

namespace spriteedit {

namespace {

// Floor division: a position left of or above the view is no pixel of it.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

CellView::CellView(SheetDocument& document, QWidget* parent)
    : QScrollArea(parent), document_(document), box_(new PictureBox) {
    setObjectName("ScrollBox1");
    box_->setObjectName("Paintbox1");
    setWidget(box_);
    box_->installEventFilter(this);
    connect(&document_, &SheetDocument::sheetReplaced, this, [this] { fitZoom(); });
    connect(&document_, &SheetDocument::cellSelected, this, [this] { showWorkingCopy(); });
    connect(&document_, &SheetDocument::workingChanged, this, [this] { showWorkingCopy(); });
    setZoom(0);
}

void CellView::setZoom(int zoom) { zoomAround(zoom, viewport()->rect().center()); }

void CellView::zoomAround(int zoom, QPoint anchor) {
    const int cs = document_.sheet().cellSize;
    // Taken from the box, not from zoom_, as the sheet may just have changed its cell size: a box
    // 16 wide gives 0 for a 32-pixel cell, hence the lower limit of 1.
    const int before = std::max(1, box_->width() / cs);
    // The point of the picture under the anchor, in pixels of the cell.
    const double x = (anchor.x() + horizontalScrollBar()->value()) / static_cast<double>(before);
    const double y = (anchor.y() + verticalScrollBar()->value()) / static_cast<double>(before);
    const int was = zoom_;
    zoom_ = std::clamp(zoom, 0, kMaxZoom);
    const int side = (zoom_ + 1) * cs;
    box_->setFixedSize(side, side);
    // The scroll bars take their new ranges as the box is resized; the same point goes under
    // the anchor (as far as the picture reaches).
    horizontalScrollBar()->setValue(static_cast<int>(std::floor(x * (zoom_ + 1))) - anchor.x());
    // Going from 4 to 5 screen pixels a cell pixel, with the anchor at 10 and the bar at 50: (10 +
    // 50) / 4 = 15, then 15 * 5 - 10 = 65.
    verticalScrollBar()->setValue(static_cast<int>(std::floor(y * (zoom_ + 1))) - anchor.y());
    showWorkingCopy();
    if (zoom_ != was) emit zoomChanged(zoom_);
}

void CellView::fitZoom() {
    const int cs = document_.sheet().cellSize;
    const QSize room = viewport()->size();
    // In a 500 x 400 view a 32-pixel cell gives 400 / 32 - 1 = 11, which is 12 screen pixels a
    // cell pixel. A view smaller than the cell gives -1, clamped to 0.
    zoomAround(std::min(room.width(), room.height()) / cs - 1, QPoint(0, 0));
}

void CellView::setGridShown(bool on) {
    box_->setPixelGrid(on);
    // Null until addViewItems has run. setChecked calls back here through toggled, but the second
    // call finds the state already set and ends there.
    if (gridAction_) gridAction_->setChecked(on);
}

bool CellView::gridShown() const { return box_->pixelGrid(); }

void CellView::addViewItems(QMenu& menu, QWidget& window) {
    QAction* in = menu.addAction("Zoom In");
    in->setObjectName("ZoomIn1");
    in->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction* out = menu.addAction("Zoom Out");
    out->setObjectName("ZoomOut1");
    out->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    menu.addSeparator();
    gridAction_ = menu.addAction("Show Grid");
    gridAction_->setObjectName("ShowGrid1");
    gridAction_->setShortcut(QKeySequence(Qt::Key_G));
    gridAction_->setCheckable(true);
    gridAction_->setChecked(gridShown());
    // On the window too, so the shortcuts do not depend on the menu alone.
    for (QAction* a : {in, out, gridAction_}) window.addAction(a);
    connect(in, &QAction::triggered, this, &CellView::zoomIn);
    connect(out, &QAction::triggered, this, &CellView::zoomOut);
    connect(gridAction_, &QAction::toggled, this, &CellView::setGridShown);
}

void CellView::wheelEvent(QWheelEvent* e) {
    if (!e->modifiers().testFlag(Qt::ControlModifier)) return QScrollArea::wheelEvent(e);
    // A notch of the wheel (120) is one zoom step; a finer wheel's smaller turns add up to one.
    wheelTurn_ += e->angleDelta().y();
    // Division rounds toward zero, so both directions keep their rest: 150 is one step with 30
    // left, -150 one step back with -30 left.
    const int steps = wheelTurn_ / 120;
    wheelTurn_ -= steps * 120;
    if (steps != 0) zoomAround(zoom_ + steps, e->position().toPoint());
    e->accept();
}

void CellView::showEvent(QShowEvent* e) {
    QScrollArea::showEvent(e);
    // The window opens at the zoom that fits, once its layout has sized the view.
    if (shownOnce_) return;
    shownOnce_ = true;
    fitZoom();
}

void CellView::showWorkingCopy() { showPreview({}); }

void CellView::showPreview(const kit::tools::ToolPreview& preview) {
    const SpriteSheet& sheet = document_.sheet();
    CellBuffer shown = sheet.working;
    const kit::grid::Size bounds{sheet.cellSize, sheet.cellSize};
    // at() checks no bounds: in a 32-pixel cell, x = 32 would land on the start of the next row.
    for (const kit::grid::Write& w : preview.writes)
        if (bounds.contains({w.x, w.y})) at(shown, w.x, w.y) = static_cast<std::uint8_t>(w.value);
    box_->setPicture(cellPicture(shown, sheet.cellSize, sheetColours(sheet)));
}

// Not limited to the cell: at 10 screen pixels a cell pixel, -1 gives -1 and 165 gives 16, which
// is outside a 16-pixel cell.
kit::grid::Point CellView::pixelAt(QPoint pos) const {
    const int cs = document_.sheet().cellSize;
    return {floorDiv(pos.x(), std::max(1, box_->width() / cs)), floorDiv(pos.y(), std::max(1, box_->height() / cs))};
}

bool CellView::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type type = e->type();
    if (watched != box_ ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
        return QScrollArea::eventFilter(watched, e);
    const auto* mouse = static_cast<QMouseEvent*>(e);
    kit::tools::ToolEvent event;
    event.at = pixelAt(mouse->position().toPoint());
    event.button = mouse->button();
    event.buttons = mouse->buttons();
    event.modifiers = mouse->modifiers();
    // The press's own position is the cursor's too.
    if (type != QEvent::MouseButtonRelease) emit cursorMoved(QPoint(event.at.x, event.at.y));
    if (type == QEvent::MouseButtonPress) emit pressed(event);
    if (type == QEvent::MouseMove) emit moved(event);
    if (type == QEvent::MouseButtonRelease) emit released(event);
    // Passed on rather than consumed, so the box still handles the event itself.
    return QScrollArea::eventFilter(watched, e);
}

}  // namespace spriteedit
