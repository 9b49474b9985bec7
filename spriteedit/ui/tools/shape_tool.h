#pragma once
#include <optional>

#include "spriteedit/ui/tools/sprite_tool.h"

namespace spriteedit {

// A shape dragged out from the press to the mouse: drawn as a preview over the working copy
// while the button is held, made as one undo step at the release.
class ShapeTool : public SpriteTool {
public:
    void press(ToolHost& host, QPoint pixel, Qt::KeyboardModifiers modifiers) override;
    void move(ToolHost& host, QPoint pixel, Qt::KeyboardModifiers modifiers) override;
    void release(ToolHost& host, QPoint pixel, Qt::KeyboardModifiers modifiers) override;
    void cancel(ToolHost& host) override;

    bool dragging() const { return start_.has_value(); }

protected:
    // Draws the shape from `from` to `to` into cell.
    virtual void draw(CellBuffer& cell, int cellSize, QPoint from, QPoint to, std::uint8_t colour,
                      Qt::KeyboardModifiers modifiers) const = 0;

private:
    CellBuffer shaped(const ToolHost& host, QPoint to, Qt::KeyboardModifiers modifiers) const;

    std::optional<QPoint> start_;
    CellBuffer preview_{};
};

}  // namespace spriteedit
