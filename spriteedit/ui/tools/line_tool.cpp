/*
 * Supplies the line tool's icon; ShapeTool handles the drag.
 */
#include "spriteedit/ui/tools/line_tool.h"

#include "spriteedit/ui/tools/tool_icons.h"

namespace spriteedit {

QIcon LineTool::icon() const { return icons::line(); }

}  // namespace spriteedit
