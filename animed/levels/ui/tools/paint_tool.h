#pragma once
#include <optional>

#include "animed/levels/ui/tools/level_tool.h"

namespace levels {

// "Paint" (B): left paints the selected object, right erases, at the cell pressed; dragging
// with exactly that button held (no key) goes on along the path, a quick drag that skips
// cells joined with a straight line. A stroke from press to release is one step. Painting the
// player where there is none asks first and moves it.
class PaintTool : public Tool {
public:
    explicit PaintTool(LevelToolHost& host) : host_(host) {}
    QString name() const override { return QStringLiteral("Paint"); }
    QString objectName() const override { return QStringLiteral("PaintTool"); }
    QKeySequence shortcut() const override { return QKeySequence(Qt::Key_B); }
    QIcon icon() const override;
    void press(const ToolEvent& e) override;
    void move(const ToolEvent& e) override;
    void release(const ToolEvent& e) override;
    void cancel() override {
        last_.reset();
        button_ = Qt::NoButton;
    }

private:
    // The cells from `from` to `to` painted (or erased) as part of the stroke.
    void stroke(CellPos from, CellPos to, bool erase);

    LevelToolHost& host_;
    std::optional<CellPos> last_;            // the cell of the last event of the stroke
    Qt::MouseButton button_ = Qt::NoButton;  // the button that began the stroke
    bool madeStep_ = false;                  // the stroke has a step that later cells join
};

}  // namespace levels
