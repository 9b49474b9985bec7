#pragma once
#include "spriteedit/ui/tools/shape_tool.h"

namespace spriteedit {

// "Line": a straight line from the press to the release.
class LineTool : public ShapeTool {
public:
    QString name() const override { return "Line"; }
    QString objectName() const override { return "Line1"; }
    QKeySequence shortcut() const override { return QKeySequence(Qt::Key_L); }
    QIcon icon() const override;

protected:
    void draw(CellBuffer& cell, int cellSize, QPoint from, QPoint to, std::uint8_t colour,
              Qt::KeyboardModifiers modifiers) const override;
};

}  // namespace spriteedit
