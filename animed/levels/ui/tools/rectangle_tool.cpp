/*
 * Draws the tool's toolbar picture, a blue box with a dark outline, in proportions of the icon's
 * side.
 */
#include "animed/levels/ui/tools/rectangle_tool.h"

#include "animed/levels/ui/tools/tool_icon.h"

namespace levels {

QIcon RectangleTool::icon() const {
    return drawnToolIcon([](QPainter& p, qreal s) {
        p.setPen(QPen(QColor(0, 0, 128), s / 10));
        p.setBrush(QColor(120, 160, 230));
        p.drawRect(QRectF(s * 0.18, s * 0.25, s * 0.64, s * 0.5));
    });
}

}  // namespace levels
