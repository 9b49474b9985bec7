#pragma once
#include <optional>

#include "animed/levels/core/cell_stamp.h"
#include "animed/levels/ui/tools/level_tool.h"

namespace levels {

// "Select" (S): a drag selects a rectangle of cells (a right click or Esc selects nothing).
// The Edit menu copies, cuts and deletes the selection. A pasted stamp floats under the mouse
// with its top left corner on the cell under the pointer: a left click places it (and it
// floats on, to be placed again), Esc or a right click drops it. The flips turn the floating
// stamp, or else the selected cells in the level.
class SelectTool : public Tool {
public:
    explicit SelectTool(LevelToolHost& host) : host_(host) {}
    QString name() const override { return QStringLiteral("Select"); }
    QString objectName() const override { return QStringLiteral("SelectTool"); }
    QKeySequence shortcut() const override { return QKeySequence(Qt::Key_S); }
    QIcon icon() const override;
    void press(const ToolEvent& e) override;
    void move(const ToolEvent& e) override;
    void release(const ToolEvent& e) override;
    bool key(int key) override;
    ToolPreview preview() const override;
    // Ends a drag and drops a floating stamp; the selection stays.
    void cancel() override;

    // The selected cells of the current level (in cells; empty when none), clipped to its size.
    QRect selection() const;
    void selectCells(const QRect& cells) { selection_ = cells; }
    bool floating() const { return floating_.has_value(); }
    const std::optional<CellStamp>& floatingStamp() const { return floating_; }

    // The selected cells; empty when nothing is selected.
    CellStamp copySelection() const;
    // The selected cells become empty as one step named `step` ("Cut", "Delete").
    void eraseSelection(const QString& step);
    // The stamp floats under the pointer from the cell given.
    void startFloating(CellStamp stamp, int column, int row);
    // The floating stamp turned over; else the selected cells in the level, one step.
    void flip(bool horizontally);
    // The cell the pointer was over last.
    CellPos pointer() const { return at_; }

private:
    LevelToolHost& host_;
    QRect selection_;  // as dragged; selection() clips it to the level
    bool dragging_ = false;
    CellPos anchor_;
    std::optional<CellStamp> floating_;
    CellPos at_;
};

}  // namespace levels
