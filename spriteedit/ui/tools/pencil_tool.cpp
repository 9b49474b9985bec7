#include "spriteedit/ui/tools/pencil_tool.h"

#include "spriteedit/ui/tools/tool_icons.h"

namespace spriteedit {

QIcon PencilTool::icon() const { return icons::pencil(); }

// The painting itself is the window's: it follows the cursor the window tracks.
void PencilTool::press(ToolHost& host, QPoint, Qt::KeyboardModifiers) { host.beginStroke(); }
void PencilTool::move(ToolHost& host, QPoint, Qt::KeyboardModifiers) { host.continueStroke(); }
void PencilTool::release(ToolHost& host, QPoint, Qt::KeyboardModifiers) { host.endStroke(); }
void PencilTool::cancel(ToolHost&) {}  // the window ends its own stroke

}  // namespace spriteedit
