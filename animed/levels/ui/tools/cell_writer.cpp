/*
 * Applies a tool's wished writes to the current level and records them as one undo step. Writing
 * and previewing both go through allowedWrites on the same level, so a preview shows the cells a
 * write would change.
 */
#include "animed/levels/ui/tools/cell_writer.h"

#include <QUndoStack>

#include "animed/levels/ui/level_commands.h"
#include "animed/levels/ui/level_page.h"
#include "animed/levels/ui/level_view.h"

namespace levels {

int writeCells(LevelPage& page, const QString& step, const std::vector<CellWrite>& wished) {
    LevelSet& set = page.levelSet();
    const int n = set.currentLevel();
    const std::vector<CellWrite> writes = allowedWrites(set.level(n), wished);
    if (writes.empty()) return 0;
    LevelChange change;
    change.level = n;
    change.cells.reserve(writes.size());
    for (const CellWrite& w : writes) {
        std::int32_t& cell = set.cell(n, w.column, w.row);
        // The old value is taken through the reference before the next line overwrites it; undo
        // needs both.
        change.cells.push_back({static_cast<std::uint8_t>(w.column), static_cast<std::uint8_t>(w.row), cell, w.value});
        cell = w.value;
        if (page.viewReady()) page.view()->drawCell(w.column, w.row, w.value);
    }
    // QUndoStack::push calls the command's redo() at once, when the cells already hold their new
    // values.
    page.undoStack()->push(new LevelEditCommand(page, step, std::move(change)));
    return static_cast<int>(writes.size());
}

std::vector<CellWrite> previewWrites(const LevelPage& page, const std::vector<CellWrite>& wished) {
    const LevelSet& set = page.levelSet();
    return allowedWrites(set.level(set.currentLevel()), wished);
}

}  // namespace levels
