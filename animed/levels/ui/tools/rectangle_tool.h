#pragma once
#include "animed/levels/ui/tools/shape_tool.h"

namespace levels {

// "Rectangle" (R): a filled rectangle between press and release; with Shift its outline only.
class RectangleTool : public ShapeTool {
public:
    using ShapeTool::ShapeTool;
    QString name() const override { return QStringLiteral("Rectangle"); }
    QKeySequence shortcut() const override { return QKeySequence(Qt::Key_R); }
    void drawIcon(QPainter& p, int size) const override;

protected:
    std::vector<CellPos> shape(CellPos a, CellPos b, Qt::KeyboardModifiers modifiers) const override {
        return rectangleCells(a, b, modifiers.testFlag(Qt::ShiftModifier));
    }
};

}  // namespace levels
