/*
 * Draws the rectangle for ShapeTool's preview and released step; Shift is read at each call, so it
 * can switch between outline and filled during a drag.
 */
#include "spriteedit/ui/tools/rectangle_tool.h"

#include "spriteedit/core/cell_pixels.h"
#include "spriteedit/ui/tools/tool_icons.h"

namespace spriteedit {

QIcon RectangleTool::icon() const { return icons::rectangle(); }

void RectangleTool::draw(CellBuffer& cell, int cellSize, QPoint from, QPoint to, std::uint8_t colour,
                         Qt::KeyboardModifiers modifiers) const {
    drawRectangle(cell, cellSize, from.x(), from.y(), to.x(), to.y(), colour, modifiers.testFlag(Qt::ShiftModifier));
}

}  // namespace spriteedit
