#pragma once
#include "spriteedit/ui/tools/shape_tool.h"

namespace spriteedit {

// "Rectangle": the outline of the rectangle with the press and the release as corners; with
// Shift held it is filled.
class RectangleTool : public ShapeTool {
public:
    QString name() const override { return "Rectangle"; }
    QString objectName() const override { return "Rectangle1"; }
    QKeySequence shortcut() const override { return QKeySequence(Qt::Key_R); }
    QIcon icon() const override;

protected:
    void draw(CellBuffer& cell, int cellSize, QPoint from, QPoint to, std::uint8_t colour,
              Qt::KeyboardModifiers modifiers) const override;
};

}  // namespace spriteedit
