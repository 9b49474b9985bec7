/*
 * Draws the bucket icon and turns a click into a fill. The press stores the button and the cell;
 * the release collects the region around that cell and commits it as one new step. button_ tells
 * whether a click is under way, so release and Escape both reset it.
 */
#include "animed/levels/ui/tools/fill_tool.h"

#include <QPainterPath>

#include "animed/levels/ui/tools/tool_icon.h"

namespace levels {

QIcon FillTool::icon() const {
    return drawnToolIcon([](QPainter& p, qreal s) {
        // A tipped bucket and the drop running out of it.
        p.setPen(QPen(QColor(0, 0, 128), s / 12));
        p.setBrush(QColor(200, 200, 210));
        p.drawPolygon(
            QPolygonF{{s * 0.15, s * 0.45}, {s * 0.45, s * 0.15}, {s * 0.80, s * 0.50}, {s * 0.50, s * 0.80}});
        QPainterPath drop;
        drop.moveTo(s * 0.85, s * 0.55);
        drop.cubicTo(s * 0.95, s * 0.75, s * 0.95, s * 0.90, s * 0.85, s * 0.90);
        drop.cubicTo(s * 0.75, s * 0.90, s * 0.75, s * 0.75, s * 0.85, s * 0.55);
        p.setBrush(QColor(60, 110, 220));
        p.drawPath(drop);
    });
}

// A second button pressed during a click is ignored and cannot change the stored cell.
void FillTool::press(const ToolEvent& e) {
    if (button_ != Qt::NoButton || (e.button != Qt::LeftButton && e.button != Qt::RightButton)) return;
    button_ = e.button;
    at_ = e.at;
}

void FillTool::release(const ToolEvent& e) {
    if (e.button != button_ || button_ == Qt::NoButton) return;
    const std::int32_t value = button_ == Qt::LeftButton ? host_.selectedObject() : kEmpty;
    button_ = Qt::NoButton;
    std::vector<CellWrite> wished;
    // The region starts from the pressed cell, even if the pointer has moved since.
    for (const CellPos& p : fillRegion(host_.level(), at_)) wished.push_back({p.x, p.y, value});
    host_.commit(name(), wished, kit::tools::ToolHost::Step::New);
}

// Returns false when no click is under way, leaving Escape unused.
bool FillTool::key(int key) {
    if (key != Qt::Key_Escape || button_ == Qt::NoButton) return false;
    button_ = Qt::NoButton;
    return true;
}

}  // namespace levels
