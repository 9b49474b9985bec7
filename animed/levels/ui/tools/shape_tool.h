#pragma once
#include "animed/levels/ui/tools/level_tool.h"

namespace levels {

// A tool that drags a shape from the press to the release: left fills the shape's cells with
// the selected object, right empties them. The preview follows the mouse; the release writes
// the cells as one step; Esc drops the shape.
class ShapeTool : public Tool {
public:
    explicit ShapeTool(LevelToolHost& host) : host_(host) {}
    void press(const ToolEvent& e) override;
    void move(const ToolEvent& e) override;
    void release(const ToolEvent& e) override;
    bool key(int key) override;
    ToolPreview preview() const override;
    void cancel() override { dragging_ = false; }

protected:
    // The shape's cells from a to b.
    virtual std::vector<CellPos> shape(CellPos a, CellPos b, Qt::KeyboardModifiers modifiers) const = 0;

private:
    std::vector<CellWrite> wished() const;

    LevelToolHost& host_;
    bool dragging_ = false;
    Qt::MouseButton button_ = Qt::NoButton;
    CellPos start_, end_;
    Qt::KeyboardModifiers modifiers_ = Qt::NoModifier;
};

}  // namespace levels
