/*
 * Draws the tool's icon, a filled box whose place, size and pen width scale with the icon's size.
 */
#include "animed/levels/ui/tools/rectangle_tool.h"

#include <QPainter>

namespace levels {

void RectangleTool::drawIcon(QPainter& p, int size) const {
    const qreal s = size;
    p.setPen(QPen(QColor(0, 0, 128), s / 10));
    p.setBrush(QColor(120, 160, 230));
    p.drawRect(QRectF(s * 0.18, s * 0.25, s * 0.64, s * 0.5));
}

}  // namespace levels
