#pragma once
#include "animed/levels/ui/tools/level_tool.h"

class LevelPage;

namespace levels {

// "Fill" (F): the 4-connected cells holding what the clicked cell holds, within the level's
// width and height, become the selected object (left) or empty (right). The click's press
// picks the cell; its release fills.
class FillTool : public LevelTool {
public:
    explicit FillTool(LevelPage& page) : page_(page) {}
    QString name() const override { return QStringLiteral("Fill"); }
    QKeySequence shortcut() const override { return QKeySequence(Qt::Key_F); }
    void drawIcon(QPainter& p, int size) const override;
    void press(const ToolEvent& e) override;
    void move(const ToolEvent&) override {}
    void release(const ToolEvent& e) override;
    bool key(int key) override;
    void cancel() override { button_ = Qt::NoButton; }

private:
    LevelPage& page_;
    Qt::MouseButton button_ = Qt::NoButton;
    CellPos at_;
};

}  // namespace levels
