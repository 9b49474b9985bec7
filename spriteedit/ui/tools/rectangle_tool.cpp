/*
 * Supplies the rectangle tool's icon; ShapeTool handles the drag.
 */
#include "spriteedit/ui/tools/rectangle_tool.h"

#include "spriteedit/ui/tools/tool_icons.h"

namespace spriteedit {

QIcon RectangleTool::icon() const { return icons::rectangle(); }

}  // namespace spriteedit
