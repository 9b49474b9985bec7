/*
 * Does its whole work on the press: the region is gathered from the host's pixels and committed as
 * one step.
 */
#include "spriteedit/ui/tools/fill_tool.h"

#include "spriteedit/ui/tools/tool_icons.h"

namespace spriteedit {

QIcon FillTool::icon() const { return icons::fill(); }

void FillTool::press(const ToolEvent& e) {
    // Comes first, as pixel() must not be asked about a point outside the cell.
    if (!host_.bounds().contains(e.at)) return;
    const std::uint8_t from = host_.pixel(e.at);
    const auto region = kit::grid::fillRegion(host_.bounds(), e.at,
                                              [this, from](kit::grid::Point p) { return host_.pixel(p) == from; });
    host_.commit(name(), paintWrites(region, host_.colour()), kit::tools::ToolHost::Step::New);
}

}  // namespace spriteedit
