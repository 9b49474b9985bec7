#pragma once
#include "spriteedit/ui/tools/sprite_tool.h"

namespace spriteedit {

// "Fill": a press fills the 4-connected region of the pressed pixel's colour in the current
// cell with the current colour, as one undo step.
class FillTool : public Tool {
public:
    explicit FillTool(SpriteToolHost& host) : host_(host) {}
    QString name() const override { return "Fill"; }
    QString objectName() const override { return "Fill1"; }
    QKeySequence shortcut() const override { return QKeySequence(Qt::Key_F); }
    QIcon icon() const override;

    void press(const ToolEvent& e) override;
    void move(const ToolEvent&) override {}
    void release(const ToolEvent&) override {}

private:
    SpriteToolHost& host_;
};

}  // namespace spriteedit
