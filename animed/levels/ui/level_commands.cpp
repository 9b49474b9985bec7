/*
 * Holds a page's edits as lists of before and after values that can be put back either way. The
 * page makes an edit first and then pushes a step; QUndoStack calls redo() at once, which is
 * skipped, and then offers the step to the one before it through mergeWith() if their ids match.
 * Merging folds a stroke or a typing session into its first step, so a later undo() or redo()
 * hands applyChange() the joined change.
 */
#include "animed/levels/ui/level_commands.h"

#include <algorithm>
#include <utility>

#include "animed/levels/ui/level_page.h"

namespace levels {

// Compares the whole grid, not just the part inside the level's width and height, so a changed
// cell outside it is kept too. Equal levels give an empty change.
LevelChange diffLevels(int n, const Level& before, const Level& after) {
    LevelChange change;
    change.level = n;
    for (int c = 0; c < kGridColumns; ++c)
        for (int r = 0; r < kGridRows; ++r)
            if (before.grid.at(c, r) != after.grid.at(c, r))
                change.cells.push_back({static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(r),
                                        before.grid.at(c, r), after.grid.at(c, r)});
    for (std::size_t i = 0; i < kHeaderSize; ++i)
        if (before.header.bytes[i] != after.header.bytes[i])
            change.header.push_back({static_cast<std::uint16_t>(i), before.header.bytes[i], after.header.bytes[i]});
    return change;
}

LevelCommand::LevelCommand(LevelPage& page, const QString& text, LevelChange change)
    : QUndoCommand(text), page_(page), change_(std::move(change)) {}

void LevelCommand::undo() { page_.applyChange(change_, false); }

void LevelCommand::redo() {
    if (!std::exchange(pushed_, true)) return;  // the page made this change already
    page_.applyChange(change_, true);
}

namespace {

// Empty lists count as unchanged, since all_of is true for them.
bool unchanged(const LevelChange& c) {
    return std::all_of(c.cells.begin(), c.cells.end(), [](const CellChange& x) { return x.before == x.after; }) &&
           std::all_of(c.header.begin(), c.header.end(), [](const HeaderByteChange& x) { return x.before == x.after; });
}

}  // namespace

StrokeCommand::StrokeCommand(LevelPage& page, bool erase, int stroke, int level, CellChange cell)
    : LevelCommand(page, erase ? QStringLiteral("Erase") : QStringLiteral("Paint"),
                   LevelChange{level, {cell}, {}, false}),
      erase_(erase),
      stroke_(stroke) {}

bool StrokeCommand::mergeWith(const QUndoCommand* other) {
    // The cast holds because QUndoStack offers a command for merging only when its id() equals
    // this one's.
    const auto* o = static_cast<const StrokeCommand*>(other);
    if (o->stroke_ != stroke_ || o->erase_ != erase_ || o->change_.level != change_.level) return false;
    for (const CellChange& cell : o->change_.cells) {
        auto same = std::find_if(change_.cells.begin(), change_.cells.end(),
                                 [&](const CellChange& x) { return x.column == cell.column && x.row == cell.row; });
        if (same != change_.cells.end())
            same->after = cell.after;  // a cell met again keeps the value it had before the stroke
        else change_.cells.push_back(cell);
    }
    // A cell taken from 2 to 9 and then from 9 to 2 ends as before 2, after 2; if all entries are
    // like that, the stack drops the step.
    setObsolete(unchanged(change_));
    return true;
}

MoveFellowCommand::MoveFellowCommand(LevelPage& page, LevelChange change)
    : LevelCommand(page, QStringLiteral("Move VerevaRerivu"), std::move(change)) {}

// change.level may be read after the move into the base, as the arguments have no fixed order;
// moving copies an int, so the title still gets the right number.
ClearLevelCommand::ClearLevelCommand(LevelPage& page, LevelChange change)
    : LevelCommand(page, QStringLiteral("Clear Level %1").arg(change.level), std::move(change)) {
    change_.wholeLevel = true;
}

YamCellCommand::YamCellCommand(LevelPage& page, LevelChange change)
    : LevelCommand(page, QStringLiteral("Yam Contents"), std::move(change)) {}

HeaderFieldCommand::HeaderFieldCommand(LevelPage& page, const QString& caption, LevelChange change, int session)
    : LevelCommand(page, QStringLiteral("Set ") + caption, std::move(change)), session_(session) {}

bool HeaderFieldCommand::mergeWith(const QUndoCommand* other) {
    const auto* o = static_cast<const HeaderFieldCommand*>(other);
    // The text carries the field's caption, so two fields changed in one session stay two steps.
    if (o->session_ != session_ || o->text() != text() || o->change_.level != change_.level) return false;
    for (const HeaderByteChange& b : o->change_.header) {
        auto same = std::find_if(change_.header.begin(), change_.header.end(),
                                 [&](const HeaderByteChange& x) { return x.offset == b.offset; });
        if (same != change_.header.end()) same->after = b.after;
        else change_.header.push_back(b);
    }
    // Typed back to where it started: the step goes away.
    setObsolete(unchanged(change_));
    return true;
}

LevelSizeCommand::LevelSizeCommand(LevelPage& page, LevelChange change)
    : LevelCommand(page, QStringLiteral("Set Level Size"), std::move(change)) {}

LevelEditCommand::LevelEditCommand(LevelPage& page, const QString& text, LevelChange change)
    : LevelCommand(page, text, std::move(change)) {}

}  // namespace levels
