/*
 * Makes edits of a sprite sheet undoable on a Qt undo stack, in two ways. Whole-cell steps
 * snapshot the touched cells, run the sheet's own operation once, snapshot again, and from then on
 * swap between the two snapshots. Painting steps instead keep a before and after value per pixel
 * and write those. Both look at which cell is selected at the moment of undo or redo, because a
 * selected cell's contents live in the working copy and another cell's in its buffer. After
 * writing, each reports through its callback whether the visible working copy is affected.
 */
#include "spriteedit/sheet_commands.h"

#include <algorithm>

namespace spriteedit {

namespace {

// Sorting first brings duplicates together, which std::unique needs; indices outside the sheet are
// then dropped, so capture() can index the cells unchecked. For example {5, -1, 5, 2} becomes {2,
// 5}.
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
        // An empty selection equals no cell, so working stays unset then, as it does when there
        // are no pending edits.
        if (sheet_.previousCell == c && sheet_.working != s.stored) s.working = sheet_.working;
        out.push_back(s);
    }
    return out;
}

// Say cell 7 was captured with buffer A and pending copy B. If it is selected now, A returns to
// the buffer and B to the working copy; if not, B goes straight into the buffer.
void CellsCommand::restore(const std::vector<CellState>& states) {
    for (const CellState& s : states) {
        const CellBuffer& contents = s.working ? *s.working : s.stored;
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

// QUndoStack::push calls this too, so the first call performs the edit and later ones only replay
// after_. Running edit_ again could give another result, since it depends on the current
// selection.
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
    // Both captures walk cells_ in the same order, so entries pair up by cell.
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

ClearCommand::ClearCommand(SpriteSheet& sheet, SheetChanged changed)
    : CellsCommand(
          "Clear", sheet, withSelected(sheet, {}), [&sheet] { sheet.clearWorking(); }, std::move(changed)) {}

RevertCommand::RevertCommand(SpriteSheet& sheet, SheetChanged changed)
    : CellsCommand(
          "Revert", sheet, withSelected(sheet, {}),
          [&sheet] {
              // The selection is read when the edit runs; with none, both snapshots are empty and
              // the step becomes obsolete.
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

PaintStrokeCommand::PaintStrokeCommand(SpriteSheet& sheet, const QString& name,
                                       const std::vector<kit::grid::Write>& writes, int stroke, SheetChanged changed)
    : QUndoCommand(name),
      sheet_(sheet),
      cell_(sheet.previousCell.value_or(0)),
      stroke_(stroke),
      changed_(std::move(changed)) {
    // The values before are the working copy's now.
    std::vector<Pixel> painted;
    painted.reserve(writes.size());
    for (const kit::grid::Write& w : writes) {
        if (w.x < 0 || w.y < 0 || w.x >= kBufferSide || w.y >= kBufferSide) continue;
        const auto index = static_cast<std::uint16_t>(w.y * kBufferSide + w.x);
        // Pixel x 3, y 2 gets index 2 * 32 + 3 = 67. The old value is read here, so the command
        // must be built before anything is painted.
        painted.push_back(Pixel{index, sheet_.working[index], static_cast<std::uint8_t>(w.value)});
    }
    add(painted);
}

// Painting pixel 67 from 0 to 5 and later from 5 to 9 leaves one entry, 0 to 9.
void PaintStrokeCommand::add(const std::vector<Pixel>& painted) {
    // A pixel painted again keeps its value before the first painting.
    std::vector<int> slot(kBufferSide * kBufferSide, -1);
    for (std::size_t i = 0; i < pixels_.size(); ++i) slot[pixels_[i].index] = static_cast<int>(i);
    for (const Pixel& p : painted) {
        if (slot[p.index] >= 0) {
            pixels_[static_cast<std::size_t>(slot[p.index])].after = p.after;
        } else {
            slot[p.index] = static_cast<int>(pixels_.size());
            pixels_.push_back(p);
        }
    }
}

bool PaintStrokeCommand::changesAnything() const {
    return std::any_of(pixels_.begin(), pixels_.end(), [](const Pixel& p) { return p.before != p.after; });
}

// The stack has already run the later command's redo(), so only its records are taken over here.
bool PaintStrokeCommand::mergeWith(const QUndoCommand* other) {
    const auto* later = dynamic_cast<const PaintStrokeCommand*>(other);
    if (!later || later->stroke_ != stroke_ || later->cell_ != cell_) return false;
    add(later->pixels_);
    return true;
}

void PaintStrokeCommand::apply(bool after) {
    const bool selected = sheet_.previousCell == cell_;
    CellBuffer& target = selected ? sheet_.working : sheet_.cells[static_cast<std::size_t>(cell_)];
    for (const Pixel& p : pixels_) target[p.index] = after ? p.after : p.before;
    if (changed_) changed_(selected);
}

void PaintStrokeCommand::redo() { apply(true); }

void PaintStrokeCommand::undo() { apply(false); }

}  // namespace spriteedit
