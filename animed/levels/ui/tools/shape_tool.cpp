/*
 * Turns one drag into a list of cell writes that serves both the preview and the release. press
 * fixes the button and the start, later events update the end and the modifiers, and wished() asks
 * the derived class's shape() for the cells. Nothing is written until the button that began the
 * drag is released.
 */
#include "animed/levels/ui/tools/shape_tool.h"

#include <algorithm>

#include "animed/levels/ui/level_page.h"
#include "animed/levels/ui/tools/cell_writer.h"

namespace levels {

void ShapeTool::press(const ToolEvent& e) {
    if (dragging_ || (e.button != Qt::LeftButton && e.button != Qt::RightButton)) return;
    dragging_ = true;
    button_ = e.button;
    start_ = end_ = {e.column, e.row};
    modifiers_ = e.modifiers;
}

void ShapeTool::move(const ToolEvent& e) {
    if (!dragging_) return;
    end_ = {e.column, e.row};
    modifiers_ = e.modifiers;
}

void ShapeTool::release(const ToolEvent& e) {
    if (!dragging_ || e.button != button_) return;
    end_ = {e.column, e.row};
    modifiers_ = e.modifiers;
    dragging_ = false;
    writeCells(page_, name(), wished());
}

bool ShapeTool::key(int key) {
    if (key != Qt::Key_Escape || !dragging_) return false;
    // With the drag ended here, the release that follows returns early and writes nothing.
    dragging_ = false;
    return true;
}

ToolPreview ShapeTool::preview() const {
    if (!dragging_) return {};
    return {previewWrites(page_, wished()), {}};
}

std::vector<CellWrite> ShapeTool::wished() const {
    const std::int32_t value = button_ == Qt::LeftButton ? page_.selectedObject() : kEmpty;
    // Only the cells a level can hold: a drag far outside the view makes no huge shape.
    const auto clampPos = [](CellPos p) {
        // The limits lie one cell outside the grid, so column -50 becomes -1 and an outline's far
        // edge is not pulled onto column 0.
        return CellPos{std::clamp(p.column, -1, kMaxWidth), std::clamp(p.row, -1, kMaxHeight)};
    };
    std::vector<CellWrite> out;
    for (const CellPos& p : shape(start_, clampPos(end_), modifiers_)) out.push_back({p.column, p.row, value});
    return out;
}

}  // namespace levels
