#pragma once
#include "animed/levels/ui/tools/shape_tool.h"

namespace levels {

// "Line" (L): a straight line of cells from the press to the release.
class LineTool : public ShapeTool {
public:
    using ShapeTool::ShapeTool;
    QString name() const override { return QStringLiteral("Line"); }
    QString objectName() const override { return QStringLiteral("LineTool"); }
    QKeySequence shortcut() const override { return QKeySequence(Qt::Key_L); }
    QIcon icon() const override;

protected:
    std::vector<CellPos> shape(CellPos a, CellPos b, Qt::KeyboardModifiers) const override {
        return kit::grid::line(a, b);
    }
};

}  // namespace levels
