#pragma once
#include "animed/levels/ui/tools/level_tool.h"

class LevelPage;

namespace levels {

// "Paint" (B): left paints the selected object, right erases, at the cell of the last mouse
// move; dragging with exactly that button held (no key) goes on along the path. A stroke from
// press to release is one step. Painting the VerevaRerivu where there is none asks first and
// moves it.
class PaintTool : public LevelTool {
public:
    explicit PaintTool(LevelPage& page) : page_(page) {}
    QString name() const override { return QStringLiteral("Paint"); }
    QKeySequence shortcut() const override { return QKeySequence(Qt::Key_B); }
    void drawIcon(QPainter& p, int size) const override;
    void press(const ToolEvent& e) override;
    void move(const ToolEvent& e) override;
    void release(const ToolEvent& e) override;

    void paintCell();
    void eraseCell();
    void endStroke() { ++stroke_; }

private:
    void pushStrokeCell(bool erase, int column, int row, std::int32_t before, std::int32_t after);

    LevelPage& page_;
    int stroke_ = 0;
};

}  // namespace levels
