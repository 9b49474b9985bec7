/*
 * Records sheet edits as before and after values, so that a step can be undone whichever cell is
 * selected by then. Whole-cell steps capture the cells around an edit run by the sheet itself;
 * paint steps keep single pixels and can merge. Both write to the working copy if their cell is
 * the selected one and to the stored buffer otherwise, then tell the document. A command reads the
 * selection and pixels when it is constructed, so it must be built before its edit is made and
 * pushed before the selection changes.
 */
#include "spriteedit/ui/sheet_commands.h"

#include <algorithm>

#include "spriteedit/ui/sheet_document.h"

namespace spriteedit {

namespace {

// Gives each valid cell once, in ascending order: {47, 3, 3, -1} becomes {3, 47}. The sort comes
// first because std::unique drops only neighbouring duplicates.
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

CellsCommand::CellsCommand(const QString& name, SheetDocument& document, std::vector<int> cells,
                           std::function<void()> edit)
    : QUndoCommand(name),
      document_(document),
      sheet_(document.sheet()),
      cells_(std::move(cells)),
      edit_(std::move(edit)) {}

std::vector<CellState> CellsCommand::capture() const {
    std::vector<CellState> out;
    out.reserve(cells_.size());
    for (const int c : cells_) {
        CellState s{c, sheet_.cells[static_cast<std::size_t>(c)], std::nullopt};
        // A working copy equal to the buffer is left out, so a selected cell without pending edits
        // compares equal to the same cell unselected. With no cell selected the empty optional
        // matches no number.
        if (sheet_.previousCell == c && sheet_.working != s.stored) s.working = sheet_.working;
        out.push_back(s);
    }
    return out;
}

void CellsCommand::restore(const std::vector<CellState>& states) {
    for (const CellState& s : states) {
        const CellBuffer& contents = s.working ? *s.working : s.stored;
        if (sheet_.previousCell == s.cell) {
            // Buffer and working copy are put back separately, so edits that were pending before
            // the step are pending again and Revert can still drop them.
            sheet_.cells[static_cast<std::size_t>(s.cell)] = s.stored;
            sheet_.working = contents;
        } else {
            // Pending edits of a cell that is no longer selected were written back when the
            // selection moved on.
            sheet_.cells[static_cast<std::size_t>(s.cell)] = contents;
        }
    }
}

void CellsCommand::told(const CellBuffer& workingBefore) {
    // The working copy is compared by value, so a step that touched only other cells does not
    // report it as edited.
    if (workingBefore != sheet_.working) document_.workingEdited(true);
    document_.cellsEdited();
}

void CellsCommand::redo() {
    const CellBuffer working = sheet_.working;
    if (done_) {
        restore(after_);
    } else {
        done_ = true;
        // The edit runs once only. Running it again in a later redo could act on another
        // selection, so its result is captured here and put back from then on.
        before_ = capture();
        edit_();
        after_ = capture();
        const bool same = std::equal(
            before_.begin(), before_.end(), after_.begin(), after_.end(),
            [](const CellState& a, const CellState& b) { return a.stored == b.stored && a.working == b.working; });
        // QUndoStack deletes a command that is obsolete after the redo() of its push, so moving a
        // cell onto itself leaves no step.
        setObsolete(same);  // an edit that changed nothing is no step
    }
    told(working);
}

void CellsCommand::undo() {
    const CellBuffer working = sheet_.working;
    restore(before_);
    told(working);
}

ClearCommand::ClearCommand(SheetDocument& document)
    : CellsCommand("Clear", document, withSelected(document.sheet(), {}),
                   [&document] { document.sheet().clearWorking(); }) {}

RevertCommand::RevertCommand(SheetDocument& document)
    : CellsCommand("Revert", document, withSelected(document.sheet(), {}), [&document] {
          SpriteSheet& sheet = document.sheet();
          // Selecting the selected cell again with the Revert trigger is what drops its edits.
          // With no cell selected nothing runs, both captures are empty and the step becomes
          // obsolete.
          if (sheet.previousCell) sheet.select(*sheet.previousCell, SelectTrigger::Revert);
      }) {}

MoveCellsCommand::MoveCellsCommand(SheetDocument& document, int source, int target)
    : CellsCommand("Move", document, withSelected(document.sheet(), {source, target}),
                   [&document, source, target] { document.sheet().moveCell(source, target); }) {}

CopyCellsCommand::CopyCellsCommand(SheetDocument& document, int source, int target, bool transparent)
    : CellsCommand(
          "Copy", document, withSelected(document.sheet(), {source, target}),
          [&document, source, target, transparent] { document.sheet().copyCell(source, target, transparent); }) {}

PaintCommand::PaintCommand(SheetDocument& document, const QString& name, const std::vector<kit::grid::Write>& writes,
                           int stroke)
    : QUndoCommand(name), document_(document), cell_(document.sheet().previousCell.value_or(0)), stroke_(stroke) {
    const SpriteSheet& sheet = document.sheet();
    // The values before are the working copy's now.
    std::vector<Pixel> painted;
    painted.reserve(writes.size());
    for (const kit::grid::Write& w : writes) {
        if (w.x < 0 || w.y < 0 || w.x >= kBufferSide || w.y >= kBufferSide) continue;
        // Pixel (3, 1) has index 1 * 32 + 3 = 35. The check above keeps the index inside the
        // buffer.
        const auto index = static_cast<std::uint16_t>(w.y * kBufferSide + w.x);
        painted.push_back(Pixel{index, sheet.working[index], static_cast<std::uint8_t>(w.value)});
    }
    add(painted);
}

void PaintCommand::add(const std::vector<Pixel>& painted) {
    // A pixel painted again keeps its value before the first painting.
    std::vector<int> slot(kBufferSide * kBufferSide, -1);
    for (std::size_t i = 0; i < pixels_.size(); ++i) slot[pixels_[i].index] = static_cast<int>(i);
    for (const Pixel& p : painted) {
        if (slot[p.index] >= 0) {
            // A pixel painted from 5 to 7 and then from 7 to 9 ends as one record, 5 to 9.
            pixels_[static_cast<std::size_t>(slot[p.index])].after = p.after;
        } else {
            slot[p.index] = static_cast<int>(pixels_.size());
            pixels_.push_back(p);
        }
    }
}

bool PaintCommand::changesAnything() const {
    return std::any_of(pixels_.begin(), pixels_.end(), [](const Pixel& p) { return p.before != p.after; });
}

bool PaintCommand::mergeWith(const QUndoCommand* other) {
    const auto* later = dynamic_cast<const PaintCommand*>(other);
    // The cell is compared too, because the indices mean nothing without the cell they belong to.
    if (!later || later->stroke_ != stroke_ || later->cell_ != cell_) return false;
    // The pixels are copied, since QUndoStack deletes the later command once it has merged. Its
    // redo() has already painted them.
    add(later->pixels_);
    return true;
}

void PaintCommand::apply(bool after) {
    SpriteSheet& sheet = document_.sheet();
    // Undone after the selection moved on, the pixels are the cell's own.
    const bool selected = sheet.previousCell == cell_;
    CellBuffer& target = selected ? sheet.working : sheet.cells[static_cast<std::size_t>(cell_)];
    // Each index occurs once in the list, so undo needs no reverse order.
    for (const Pixel& p : pixels_) target[p.index] = after ? p.after : p.before;
    if (selected) document_.workingEdited(false);
    else document_.cellsEdited();
}

void PaintCommand::redo() { apply(true); }

void PaintCommand::undo() { apply(false); }

}  // namespace spriteedit
