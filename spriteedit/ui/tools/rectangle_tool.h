#pragma once
#include "spriteedit/ui/tools/shape_tool.h"

namespace spriteedit {

// "Rectangle": the filled rectangle with the press and the release as corners; with Shift
// held only its outline, as the level editor's Rectangle.
class RectangleTool : public ShapeTool {
public:
    using ShapeTool::ShapeTool;
    QString name() const override { return "Rectangle"; }
    QString objectName() const override { return "Rectangle1"; }
    QKeySequence shortcut() const override { return QKeySequence(Qt::Key_R); }
    QIcon icon() const override;

protected:
    std::vector<kit::grid::Point> shape(kit::grid::Point from, kit::grid::Point to, kit::grid::Size bounds,
                                        Qt::KeyboardModifiers modifiers) const override {
        return kit::grid::rectangle(from, to, modifiers.testFlag(Qt::ShiftModifier), bounds);
    }
};

}  // namespace spriteedit
