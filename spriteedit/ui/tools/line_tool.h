/*
 * Plugs a straight line into ShapeTool, which calls shape() both for the preview and for the
 * release.
 */
#pragma once
#include "spriteedit/ui/tools/shape_tool.h"

namespace spriteedit {

// "Line": a straight line from the press to the release.
class LineTool : public ShapeTool {
public:
    using ShapeTool::ShapeTool;
    QString name() const override { return "Line"; }
    QString objectName() const override { return "Line1"; }
    QKeySequence shortcut() const override { return QKeySequence(Qt::Key_L); }
    QIcon icon() const override;

protected:
    // The modifiers go unnamed because no key changes a line; bounds is passed on since a drag may
    // end outside the cell.
    std::vector<kit::grid::Point> shape(kit::grid::Point from, kit::grid::Point to, kit::grid::Size bounds,
                                        Qt::KeyboardModifiers) const override {
        return kit::grid::line(from, to, bounds);
    }
};

}  // namespace spriteedit
