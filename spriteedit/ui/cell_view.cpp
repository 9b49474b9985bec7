#include "spriteedit/ui/cell_view.h"

#include <QMouseEvent>
#include <algorithm>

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
    connect(&document_, &SheetDocument::sheetReplaced, this, [this] { setZoom(zoom_); });
    connect(&document_, &SheetDocument::cellSelected, this, [this] { showWorkingCopy(); });
    connect(&document_, &SheetDocument::workingChanged, this, [this] { showWorkingCopy(); });
    setZoom(0);
}

void CellView::setZoom(int zoom) {
    zoom_ = std::clamp(zoom, 0, kMaxZoom);
    const int side = (zoom_ + 1) * document_.sheet().cellSize;
    box_->setFixedSize(side, side);
    showWorkingCopy();
}

void CellView::showWorkingCopy() { showPreview({}); }

void CellView::showPreview(const kit::tools::ToolPreview& preview) {
    const SpriteSheet& sheet = document_.sheet();
    CellBuffer shown = sheet.working;
    const kit::grid::Size bounds{sheet.cellSize, sheet.cellSize};
    for (const kit::grid::Write& w : preview.writes)
        if (bounds.contains({w.x, w.y})) at(shown, w.x, w.y) = static_cast<std::uint8_t>(w.value);
    box_->setPicture(cellPicture(shown, sheet.cellSize, sheetColours(sheet)));
}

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
    return QScrollArea::eventFilter(watched, e);
}

}  // namespace spriteedit
