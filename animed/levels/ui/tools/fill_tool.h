#pragma once
#include "animed/levels/ui/tools/level_tool.h"

namespace levels {

// "Fill" (F): the 4-connected cells holding what the clicked cell holds, within the level's
// width and height, become the selected object (left) or empty (right). The click's press
// picks the cell; its release fills.
class FillTool : public Tool {
public:
    explicit FillTool(LevelToolHost& host) : host_(host) {}
    QString name() const override { return QStringLiteral("Fill"); }
    QString objectName() const override { return QStringLiteral("FillTool"); }
    QKeySequence shortcut() const override { return QKeySequence(Qt::Key_F); }
    QIcon icon() const override;
    void press(const ToolEvent& e) override;
    void move(const ToolEvent&) override {}
    void release(const ToolEvent& e) override;
    bool key(int key) override;
    void cancel() override { button_ = Qt::NoButton; }

private:
    LevelToolHost& host_;
    Qt::MouseButton button_ = Qt::NoButton;
    CellPos at_;
};

}  // namespace levels
