/*
 * Runs the drag that the shape tools share. A set start_ means a drag is under way: press sets it,
 * and release or cancel clears it. Preview and commit both take their pixels from writes(), so the
 * step made is the shape shown.
 */
#include "spriteedit/ui/tools/shape_tool.h"

namespace spriteedit {

std::vector<kit::grid::Write> paintWrites(const std::vector<kit::grid::Point>& points, std::uint8_t colour) {
    std::vector<kit::grid::Write> out;
    out.reserve(points.size());
    for (const kit::grid::Point p : points) out.push_back({p.x, p.y, colour});
    return out;
}

// Reads start_ unchecked, so callers test it first.
std::vector<kit::grid::Write> ShapeTool::writes() const {
    return paintWrites(shape(*start_, end_, host_.bounds(), modifiers_), host_.colour());
}

void ShapeTool::press(const ToolEvent& e) {
    start_ = end_ = e.at;
    modifiers_ = e.modifiers;
    host_.previewChanged();
}

void ShapeTool::move(const ToolEvent& e) {
    if (!start_) return;
    end_ = e.at;
    modifiers_ = e.modifiers;
    host_.previewChanged();
}

void ShapeTool::release(const ToolEvent& e) {
    if (!start_) return;
    end_ = e.at;
    modifiers_ = e.modifiers;
    const auto made = writes();
    // Cleared after writes() has read it, and before the host asks for the preview, which must
    // then be empty.
    start_.reset();
    host_.commit(name(), made, kit::tools::ToolHost::Step::New);
    host_.previewChanged();
}

bool ShapeTool::key(int key) {
    // Without a drag Esc is reported as unused, leaving it to the caller.
    if (key != Qt::Key_Escape || !start_) return false;
    cancel();
    return true;
}

ToolPreview ShapeTool::preview() const {
    if (!start_) return {};
    return {writes(), {}};
}

void ShapeTool::cancel() {
    if (!start_) return;
    start_.reset();
    host_.previewChanged();
}

}  // namespace spriteedit
