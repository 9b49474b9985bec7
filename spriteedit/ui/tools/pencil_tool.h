#pragma once
#include "spriteedit/ui/tools/sprite_tool.h"

namespace spriteedit {

// "Pencil": the window's pixel painting, one pixel wherever the mouse reports the cursor while
// the button is held; the stroke is one undo step.
class PencilTool : public SpriteTool {
public:
    QString name() const override { return "Pencil"; }
    QString objectName() const override { return "Pencil1"; }
    QKeySequence shortcut() const override { return QKeySequence(Qt::Key_P); }
    QIcon icon() const override;

    void press(ToolHost& host, QPoint pixel, Qt::KeyboardModifiers modifiers) override;
    void move(ToolHost& host, QPoint pixel, Qt::KeyboardModifiers modifiers) override;
    void release(ToolHost& host, QPoint pixel, Qt::KeyboardModifiers modifiers) override;
    void cancel(ToolHost& host) override;
};

}  // namespace spriteedit
