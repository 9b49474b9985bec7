/*
 * Draws the line for both the preview and the released step, as ShapeTool asks; modifier keys make
 * no difference to it.
 */
#include "spriteedit/ui/tools/line_tool.h"

#include "spriteedit/core/cell_pixels.h"
#include "spriteedit/ui/tools/tool_icons.h"

namespace spriteedit {

QIcon LineTool::icon() const { return icons::line(); }

void LineTool::draw(CellBuffer& cell, int cellSize, QPoint from, QPoint to, std::uint8_t colour,
                    Qt::KeyboardModifiers) const {
    drawLine(cell, cellSize, from.x(), from.y(), to.x(), to.y(), colour);
}

}  // namespace spriteedit
