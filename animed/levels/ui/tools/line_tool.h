#pragma once
#include "animed/levels/ui/tools/shape_tool.h"

namespace levels {

// "Line" (L): a straight line of cells from the press to the release.
class LineTool : public ShapeTool {
public:
    using ShapeTool::ShapeTool;
    QString name() const override { return QStringLiteral("Line"); }
    QKeySequence shortcut() const override { return QKeySequence(Qt::Key_L); }
    void drawIcon(QPainter& p, int size) const override;

protected:
    std::vector<CellPos> shape(CellPos a, CellPos b, Qt::KeyboardModifiers) const override { return lineCells(a, b); }
};

}  // namespace levels
