/*
 * Undo steps for a sprite sheet, built in two ways. Whole-cell edits run once between two
 * snapshots of the cells they may touch, and later undo and redo only write those snapshots back;
 * a paint stroke keeps just the old and new value of each pixel. Both rely on the selected cell
 * having its live contents in the sheet's working buffer, apart from its stored cell, so they look
 * at the current selection on every replay.
 */
#include "spriteedit/sheet_commands.h"

#include <algorithm>

namespace spriteedit {

namespace {

// Sorting comes first because unique only drops neighbouring duplicates: {5, -1, 5} becomes {-1,
// 5, 5}, then {-1, 5}, then {5}. The range filter lets capture and restore index the sheet without
// checks.
std::vector<int> distinct(std::vector<int> cells) {
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    cells.erase(std::remove_if(cells.begin(), cells.end(), [](int c) { return c < 0 || c >= kCellCount; }),
                cells.end());
    return cells;
}

std::vector<int> withSelected(const SpriteSheet& sheet, std::vector<int> cells) {
    // The selected cell's pending edits are written back by Move and Copy, wherever they go.
    if (sheet.previousCell) cells.push_back(*sheet.previousCell);
    return distinct(std::move(cells));
}

}  // namespace

CellsCommand::CellsCommand(const QString& name, SpriteSheet& sheet, std::vector<int> cells, std::function<void()> edit,
                           SheetChanged changed)
    : QUndoCommand(name),
      sheet_(sheet),
      cells_(std::move(cells)),
      edit_(std::move(edit)),
      changed_(std::move(changed)) {}

std::vector<CellState> CellsCommand::capture() const {
    std::vector<CellState> out;
    out.reserve(cells_.size());
    for (const int c : cells_) {
        CellState s{c, sheet_.cells[static_cast<std::size_t>(c)], std::nullopt};
        // An empty working value means the cell had no pending edits or wasn't selected.
        if (sheet_.previousCell == c && sheet_.working != s.stored) s.working = sheet_.working;
        out.push_back(s);
    }
    return out;
}

void CellsCommand::restore(const std::vector<CellState>& states) {
    for (const CellState& s : states) {
        const CellBuffer& contents = s.working ? *s.working : s.stored;
        // What counts is the selection now, not at capture. With stored A and pending B, a
        // selected cell gets A in the sheet and B in the buffer; an unselected one gets B in the
        // sheet.
        if (sheet_.previousCell == s.cell) {
            sheet_.cells[static_cast<std::size_t>(s.cell)] = s.stored;
            sheet_.working = contents;
        } else {
            // Pending edits of a cell that is no longer selected were written back when the
            // selection moved on.
            sheet_.cells[static_cast<std::size_t>(s.cell)] = contents;
        }
    }
}

// QUndoStack calls this on push, so the first call performs the edit. Later calls replay after_
// and never run edit_ again.
void CellsCommand::redo() {
    if (done_) {
        const CellBuffer working = sheet_.working;
        restore(after_);
        if (changed_) changed_(working != sheet_.working);
        return;
    }
    done_ = true;
    before_ = capture();
    const CellBuffer working = sheet_.working;
    edit_();
    after_ = capture();
    // cells_ is fixed at construction, so both snapshots list the same cells in the same order and
    // can be compared pairwise.
    const bool same = std::equal(
        before_.begin(), before_.end(), after_.begin(), after_.end(),
        [](const CellState& a, const CellState& b) { return a.stored == b.stored && a.working == b.working; });
    setObsolete(same);  // an edit that changed nothing is no step
    if (changed_) changed_(working != sheet_.working);
}

void CellsCommand::undo() {
    const CellBuffer working = sheet_.working;
    restore(before_);
    if (changed_) changed_(working != sheet_.working);
}

// The selection is read at construction, so push the command before it changes. With no selection
// both snapshots are empty, and the step ends up obsolete.
ClearCommand::ClearCommand(SpriteSheet& sheet, SheetChanged changed)
    : CellsCommand(
          "Clear", sheet, withSelected(sheet, {}), [&sheet] { sheet.clearWorking(); }, std::move(changed)) {}

RevertCommand::RevertCommand(SpriteSheet& sheet, SheetChanged changed)
    : CellsCommand(
          "Revert", sheet, withSelected(sheet, {}),
          [&sheet] {
              // Selecting the same cell again does the revert; before_ still holds the pending
              // edits for undo.
              if (sheet.previousCell) sheet.select(*sheet.previousCell, SelectTrigger::Revert);
          },
          std::move(changed)) {}

MoveCellsCommand::MoveCellsCommand(SpriteSheet& sheet, int source, int target, SheetChanged changed)
    : CellsCommand(
          "Move", sheet, withSelected(sheet, {source, target}),
          [&sheet, source, target] { sheet.moveCell(source, target); }, std::move(changed)) {}

CopyCellsCommand::CopyCellsCommand(SpriteSheet& sheet, int source, int target, bool transparent, SheetChanged changed)
    : CellsCommand(
          "Copy", sheet, withSelected(sheet, {source, target}),
          [&sheet, source, target, transparent] { sheet.copyCell(source, target, transparent); }, std::move(changed)) {}

PaintStrokeCommand::PaintStrokeCommand(SpriteSheet& sheet, int cell, SheetChanged changed)
    : QUndoCommand("Paint"), sheet_(sheet), cell_(cell), changed_(std::move(changed)) {}

// A pixel painted 4 to 7 and then 7 to 9 stays one entry, 4 to 9.
void PaintStrokeCommand::record(int x, int y, std::uint8_t before, std::uint8_t after) {
    if (x < 0 || y < 0 || x >= kBufferSide || y >= kBufferSide) return;
    const auto index = static_cast<std::uint16_t>(y * kBufferSide + x);
    for (Pixel& p : pixels_)
        if (p.index == index) {
            p.after = after;  // painted again: its value before the stroke stays
            return;
        }
    pixels_.push_back(Pixel{index, before, after});
}

// False for an empty stroke, or when each pixel ended on its starting value.
bool PaintStrokeCommand::changesAnything() const {
    return std::any_of(pixels_.begin(), pixels_.end(), [](const Pixel& p) { return p.before != p.after; });
}

void PaintStrokeCommand::apply(bool after) {
    const bool selected = sheet_.previousCell == cell_;
    CellBuffer& target = selected ? sheet_.working : sheet_.cells[static_cast<std::size_t>(cell_)];
    // Each index occurs once in pixels_, so the order of writing doesn't matter in either
    // direction.
    for (const Pixel& p : pixels_) target[p.index] = after ? p.after : p.before;
    if (changed_) changed_(selected);
}

void PaintStrokeCommand::redo() {
    // The push triggers this first call, which neither writes pixels nor notifies: the stroke must
    // already be on the sheet.
    if (firstRedo_) {
        firstRedo_ = false;
        return;
    }
    apply(true);
}

void PaintStrokeCommand::undo() { apply(false); }

}  // namespace spriteedit
