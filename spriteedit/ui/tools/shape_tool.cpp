/*
 * Remembers where a drag began and draws the whole shape anew on a fresh copy of the working cell
 * at each move, so earlier previews leave no trace. Only the commit at the release hands over an
 * edit.
 */
#include "spriteedit/ui/tools/shape_tool.h"

namespace spriteedit {

CellBuffer ShapeTool::shaped(const ToolHost& host, QPoint to, Qt::KeyboardModifiers modifiers) const {
    CellBuffer cell = host.sheet().working;
    draw(cell, host.sheet().cellSize, *start_, to, host.colour(), modifiers);
    return cell;
}

void ShapeTool::press(ToolHost& host, QPoint pixel, Qt::KeyboardModifiers modifiers) {
    start_ = pixel;
    move(host, pixel, modifiers);
}

void ShapeTool::move(ToolHost& host, QPoint pixel, Qt::KeyboardModifiers modifiers) {
    if (!start_) return;
    preview_ = shaped(host, pixel, modifiers);
    host.showPreview(&preview_);
}

void ShapeTool::release(ToolHost& host, QPoint pixel, Qt::KeyboardModifiers modifiers) {
    if (!start_) return;
    const CellBuffer after = shaped(host, pixel, modifiers);
    // A release after a cancel has no start left and makes nothing.
    start_.reset();
    host.commit(name(), after);
}

void ShapeTool::cancel(ToolHost& host) {
    if (!start_) return;
    start_.reset();
    host.showPreview(nullptr);
}

}  // namespace spriteedit
