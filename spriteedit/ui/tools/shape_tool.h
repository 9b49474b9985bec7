#pragma once
#include <optional>

#include "spriteedit/ui/tools/sprite_tool.h"

namespace spriteedit {

// A shape dragged out from the press to the mouse: shown as a preview over the working copy
// while the button is held, made as one undo step at the release; Esc drops it.
class ShapeTool : public Tool {
public:
    explicit ShapeTool(SpriteToolHost& host) : host_(host) {}

    void press(const ToolEvent& e) override;
    void move(const ToolEvent& e) override;
    void release(const ToolEvent& e) override;
    bool key(int key) override;
    ToolPreview preview() const override;
    void cancel() override;

    bool dragging() const { return start_.has_value(); }

protected:
    // The shape's pixels from `from` to `to` inside the cell.
    virtual std::vector<kit::grid::Point> shape(kit::grid::Point from, kit::grid::Point to, kit::grid::Size bounds,
                                                Qt::KeyboardModifiers modifiers) const = 0;

private:
    std::vector<kit::grid::Write> writes() const;

    SpriteToolHost& host_;
    std::optional<kit::grid::Point> start_;
    kit::grid::Point end_;
    Qt::KeyboardModifiers modifiers_ = Qt::NoModifier;
};

}  // namespace spriteedit
