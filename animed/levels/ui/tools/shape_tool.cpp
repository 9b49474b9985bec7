/*
 * Keeps a drag as its start, end, button and modifiers, and builds the cells from these on demand.
 * The preview and the release both use wished(), so what is shown and what is committed come from
 * the same shape.
 */
#include "animed/levels/ui/tools/shape_tool.h"

#include <algorithm>

namespace levels {

void ShapeTool::press(const ToolEvent& e) {
    if (dragging_ || (e.button != Qt::LeftButton && e.button != Qt::RightButton)) return;
    dragging_ = true;
    button_ = e.button;
    start_ = end_ = e.at;
    modifiers_ = e.modifiers;
}

void ShapeTool::move(const ToolEvent& e) {
    if (!dragging_) return;
    end_ = e.at;
    modifiers_ = e.modifiers;
}

void ShapeTool::release(const ToolEvent& e) {
    // Releasing a different button does not end the drag.
    if (!dragging_ || e.button != button_) return;
    end_ = e.at;
    modifiers_ = e.modifiers;
    dragging_ = false;
    host_.commit(name(), wished(), kit::tools::ToolHost::Step::New);
}

bool ShapeTool::key(int key) {
    if (key != Qt::Key_Escape || !dragging_) return false;
    dragging_ = false;
    return true;
}

ToolPreview ShapeTool::preview() const {
    if (!dragging_) return {};
    return {host_.allowed(wished()), {}};
}

std::vector<CellWrite> ShapeTool::wished() const {
    const std::int32_t value = button_ == Qt::LeftButton ? host_.selectedObject() : kEmpty;
    // Only the cells a level can hold: a drag far outside the view makes no huge shape.
    const auto clampPos = [](CellPos p) {
        // The limits lie one cell outside the largest level: an end at column -50 becomes -1, not
        // 0, so an edge dragged outside is not drawn on the border cells.
        return CellPos{std::clamp(p.x, -1, kMaxWidth), std::clamp(p.y, -1, kMaxHeight)};
    };
    std::vector<CellWrite> out;
    for (const CellPos& p : shape(start_, clampPos(end_), modifiers_)) out.push_back({p.x, p.y, value});
    return out;
}

}  // namespace levels
