#pragma once
#include "spriteedit/ui/tools/sprite_tool.h"

namespace spriteedit {

// "Fill": a press fills the 4-connected region of the pressed pixel's colour in the current
// cell with the current colour, as one undo step.
class FillTool : public SpriteTool {
public:
    QString name() const override { return "Fill"; }
    QString objectName() const override { return "Fill1"; }
    QKeySequence shortcut() const override { return QKeySequence(Qt::Key_F); }
    QIcon icon() const override;

    void press(ToolHost& host, QPoint pixel, Qt::KeyboardModifiers modifiers) override;
    void move(ToolHost&, QPoint, Qt::KeyboardModifiers) override {}
    void release(ToolHost&, QPoint, Qt::KeyboardModifiers) override {}
    void cancel(ToolHost&) override {}
};

}  // namespace spriteedit
