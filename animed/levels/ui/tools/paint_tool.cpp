/*
 * Paints and erases single cells of the current level, writing straight into the level set,
 * drawing the cell in the view and then recording the change on the undo stack. The cell comes
 * from the page's cursor and not from the event, so the page must know the mouse's place before
 * press or move is called. Cells changed between one press and its release carry the same stroke
 * number. kVerevaRerivu takes a longer path, since the header holds its place as well as the grid.
 */
#include "animed/levels/ui/tools/paint_tool.h"

#include <QPainter>
#include <QUndoStack>
#include <utility>

#include "animed/levels/ui/level_commands.h"
#include "animed/levels/ui/level_page.h"
#include "animed/levels/ui/level_view.h"
#include "common/ui/prompts.h"

namespace levels {

namespace {

const QString kFellowQuestion = "You can only have 1 Little Fellow, Do you want to move it here ?";

}  // namespace

void PaintTool::drawIcon(QPainter& p, int size) const {
    // A pencil, point down to the left.
    const qreal s = size;
    p.setPen(QPen(QColor(0, 0, 128), s / 12));
    p.setBrush(QColor(240, 200, 60));
    const QPolygonF body{{s * 0.30, s * 0.85}, {s * 0.15, s * 0.70}, {s * 0.70, s * 0.15}, {s * 0.85, s * 0.30}};
    p.drawPolygon(body);
    p.setBrush(QColor(0, 0, 128));
    p.drawPolygon(QPolygonF{{s * 0.30, s * 0.85}, {s * 0.15, s * 0.70}, {s * 0.08, s * 0.92}});
}

void PaintTool::press(const ToolEvent& e) {
    // A press gets a new stroke number even when no release came after the last one.
    endStroke();
    if (e.button == Qt::LeftButton) paintCell();
    else if (e.button == Qt::RightButton) eraseCell();
}

void PaintTool::move(const ToolEvent& e) {
    // The buttons are compared whole: with left and right held together neither test matches, and
    // the drag changes nothing.
    if (e.modifiers != Qt::NoModifier) return;
    if (e.buttons == Qt::LeftButton) paintCell();
    else if (e.buttons == Qt::RightButton) eraseCell();
}

void PaintTool::release(const ToolEvent&) { endStroke(); }

void PaintTool::paintCell() {
    if (!page_.cursorInLevel()) return;
    LevelSet& set = page_.levelSet();
    const int n = set.currentLevel();
    const int c = page_.cursorColumn(), r = page_.cursorRow();
    const int s = page_.selectedObject();
    LevelView* view = page_.view();
    std::int32_t& target = set.cell(n, c, r);
    // Painting kVerevaRerivu onto itself comes this way too: before equals s, so there is no
    // question and no step.
    if (s != kVerevaRerivu || target == kVerevaRerivu) {
        view->drawCell(c, r, s);
        const std::int32_t before = std::exchange(target, s);
        if (before != s) pushStrokeCell(false, c, r, before, s);
        return;
    }
    if (!page_.prompts().askYesNo(kFellowQuestion)) return;
    LevelChange move;
    move.level = n;
    view->drawCell(c, r, kVerevaRerivu);
    // The old value has to be recorded before target, a reference into the set, is overwritten.
    move.cells.push_back({static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(r), target, kVerevaRerivu});
    target = kVerevaRerivu;
    LevelHeader& h = set.header(n);
    const int oc = h.fellowColumn(), orow = h.fellowRow();
    // The old place is emptied unless it is the cell just painted (after an erase the
    // header still names it) or lies beyond the grid (a file may say anything there).
    if ((oc != c || orow != r) && LevelGrid::inside(oc, orow)) {
        // A place inside the grid but past the level's size is emptied without being drawn: column
        // 15 in a level 10 wide, for instance.
        if (oc < h.width() && orow < h.height()) view->drawCell(oc, orow, kEmpty);
        std::int32_t& old = set.cell(n, oc, orow);
        if (old != kEmpty)
            move.cells.push_back({static_cast<std::uint8_t>(oc), static_cast<std::uint8_t>(orow), old, kEmpty});
        old = kEmpty;
    }
    // A copy from before setFellow, so that only the bytes that differ are recorded: going from
    // (4, 4) to (4, 7) stores the row alone.
    const LevelHeader was = h;
    h.setFellow(c, r);
    for (int offset : {field::fellowColumn, field::fellowRow})
        if (was.u8(offset) != h.u8(offset))
            move.header.push_back({static_cast<std::uint16_t>(offset), was.u8(offset), h.u8(offset)});
    // push() calls redo() at once, so the command first runs on a set that already holds the new
    // values.
    if (!page_.applying()) page_.undoStack()->push(new MoveFellowCommand(page_, std::move(move)));
}

void PaintTool::eraseCell() {
    if (!page_.cursorInLevel()) return;
    const int c = page_.cursorColumn(), r = page_.cursorRow();
    page_.view()->drawCell(c, r, kEmpty);
    LevelSet& set = page_.levelSet();
    const std::int32_t before = std::exchange(set.cell(set.currentLevel(), c, r), kEmpty);
    if (before != kEmpty) pushStrokeCell(true, c, r, before, kEmpty);
}

void PaintTool::pushStrokeCell(bool erase, int column, int row, std::int32_t before, std::int32_t after) {
    // The caller has written the cell by now; while the page is applying a change, only the
    // recording is left out.
    if (page_.applying()) return;
    page_.undoStack()->push(
        new StrokeCommand(page_, erase, stroke_, page_.levelSet().currentLevel(),
                          {static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row), before, after}));
}

}  // namespace levels
