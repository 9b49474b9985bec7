#pragma once
#include <optional>

#include "spriteedit/ui/tools/sprite_tool.h"

namespace spriteedit {

// "Pencil": paints the pressed pixel and every pixel the mouse passes while the button is held
// (a quick drag that skips pixels between two moves is joined with a line); the stroke is one
// undo step, on the stack from its first changed pixel on.
class PencilTool : public Tool {
public:
    explicit PencilTool(SpriteToolHost& host) : host_(host) {}
    QString name() const override { return "Pencil"; }
    QString objectName() const override { return "Pencil1"; }
    QKeySequence shortcut() const override { return QKeySequence(Qt::Key_P); }
    QIcon icon() const override;

    void press(const ToolEvent& e) override;
    void move(const ToolEvent& e) override;
    void release(const ToolEvent& e) override;
    void cancel() override { last_.reset(); }

private:
    void paint(kit::grid::Point from, kit::grid::Point to);

    SpriteToolHost& host_;
    std::optional<kit::grid::Point> last_;  // where the stroke under way reached
    bool madeStep_ = false;                 // the stroke has changed a pixel: later ones join its step
};

}  // namespace spriteedit
