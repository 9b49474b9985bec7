/*
 * Draws the tool's icon, a round-ended diagonal from lower left to upper right, scaled to the
 * icon's size.
 */
#include "animed/levels/ui/tools/line_tool.h"

#include "animed/levels/ui/tools/tool_icon.h"

namespace levels {

QIcon LineTool::icon() const {
    return drawnToolIcon([](QPainter& p, qreal s) {
        p.setPen(QPen(QColor(0, 0, 128), s / 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.2, s * 0.8), QPointF(s * 0.8, s * 0.2));
    });
}

}  // namespace levels
