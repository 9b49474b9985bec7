/*
 * Paints while the mouse moves: press, move and release all go through paint(), which commits one
 * segment at a time and joins it to the stroke's step.
 */
#include "spriteedit/ui/tools/pencil_tool.h"

#include "spriteedit/ui/tools/tool_icons.h"

namespace spriteedit {

QIcon PencilTool::icon() const { return icons::pencil(); }

void PencilTool::press(const ToolEvent& e) {
    madeStep_ = false;
    last_ = e.at;
    // A segment from the point to itself, so that a click without a move paints its pixel.
    paint(e.at, e.at);
}

void PencilTool::move(const ToolEvent& e) {
    if (!last_) return;
    paint(*last_, e.at);
    last_ = e.at;
}

void PencilTool::release(const ToolEvent& e) {
    move(e);
    last_.reset();
}

void PencilTool::paint(kit::grid::Point from, kit::grid::Point to) {
    const auto writes = paintWrites(kit::grid::line(from, to, host_.bounds()), host_.colour());
    using Step = kit::tools::ToolHost::Step;
    // Its steps are named for what they do, as before there were tools.
    if (host_.commit("Paint", writes, madeStep_ ? Step::Joined : Step::New)) madeStep_ = true;
}

}  // namespace spriteedit
