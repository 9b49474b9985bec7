#pragma once
#include "animed/levels/ui/tools/shape_tool.h"

namespace levels {

// "Rectangle" (R): a filled rectangle between press and release; with Shift its outline only.
class RectangleTool : public ShapeTool {
public:
    using ShapeTool::ShapeTool;
    QString name() const override { return QStringLiteral("Rectangle"); }
    QString objectName() const override { return QStringLiteral("RectangleTool"); }
    QKeySequence shortcut() const override { return QKeySequence(Qt::Key_R); }
    QIcon icon() const override;

protected:
    std::vector<CellPos> shape(CellPos a, CellPos b, Qt::KeyboardModifiers modifiers) const override {
        return kit::grid::rectangle(a, b, modifiers.testFlag(Qt::ShiftModifier));
    }
};

}  // namespace levels
