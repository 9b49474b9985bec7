/*
 * Does all its work at the press: a copy of the working cell is filled from the pressed pixel and
 * handed to commit.
 */
#include "spriteedit/ui/tools/fill_tool.h"

#include "spriteedit/core/cell_pixels.h"
#include "spriteedit/ui/tools/tool_icons.h"

namespace spriteedit {

QIcon FillTool::icon() const { return icons::fill(); }

void FillTool::press(ToolHost& host, QPoint pixel, Qt::KeyboardModifiers) {
    CellBuffer after = host.sheet().working;
    fillRegion(after, host.sheet().cellSize, pixel.x(), pixel.y(), host.colour());
    host.commit(name(), after);
}

}  // namespace spriteedit
