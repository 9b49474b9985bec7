/*
 * Carries out and merges the editor's undo steps. Pushing a step on the stack calls redo(), which
 * hands the kept change to LevelDocument::apply(); undo() hands over the same change with the
 * direction reversed. Strokes and header fields also merge, so one drag or one typing session is
 * one step. Merging only rewrites the kept record, since the stack has already run the newer
 * step's redo() by then.
 */
#include "animed/levels/ui/level_commands.h"

#include <algorithm>
#include <utility>

namespace levels {

LevelCommand::LevelCommand(LevelDocument& document, const QString& text, LevelChange change)
    : QUndoCommand(text), document_(document), change_(std::move(change)) {}

void LevelCommand::undo() {
    // An undo ends a typing session: typing after it is a step of its own.
    document_.endTypingSession();
    document_.apply(change_, false);
}

void LevelCommand::redo() { document_.apply(change_, true); }

namespace {

// An empty change counts as unchanged too, since all_of is true for an empty list.
bool unchanged(const LevelChange& c) {
    return std::all_of(c.cells.begin(), c.cells.end(), [](const CellChange& x) { return x.before == x.after; }) &&
           std::all_of(c.header.begin(), c.header.end(), [](const HeaderByteChange& x) { return x.before == x.after; });
}

}  // namespace

StrokeCommand::StrokeCommand(LevelDocument& document, const QString& text, int stroke, LevelChange change)
    : LevelCommand(document, text, std::move(change)), stroke_(stroke) {}

bool StrokeCommand::mergeWith(const QUndoCommand* other) {
    // The stack offers only commands with an equal id(), and in this file's steps kStrokeStep
    // belongs to StrokeCommand alone, so the cast holds.
    const auto* o = static_cast<const StrokeCommand*>(other);
    if (o->stroke_ != stroke_ || o->text() != text() || o->change_.level != change_.level) return false;
    for (const CellChange& cell : o->change_.cells) {
        auto same = std::find_if(change_.cells.begin(), change_.cells.end(),
                                 [&](const CellChange& x) { return x.column == cell.column && x.row == cell.row; });
        if (same != change_.cells.end())
            same->after = cell.after;  // a cell met again keeps the value it had before the stroke
        else change_.cells.push_back(cell);
    }
    // The stack drops an obsolete step after the merge, so a stroke that ends where it began
    // leaves nothing to undo.
    setObsolete(unchanged(change_));
    return true;
}

MovePlayerCommand::MovePlayerCommand(LevelDocument& document, LevelChange change)
    : LevelCommand(document, QStringLiteral("Move VerevaRerivu"), std::move(change)) {}

ClearLevelCommand::ClearLevelCommand(LevelDocument& document, LevelChange change)
    : LevelCommand(document, QStringLiteral("Clear Level %1").arg(change.level), std::move(change)) {
    // Makes apply() announce the whole level instead of a list of cells.
    change_.wholeLevel = true;
}

YamCellCommand::YamCellCommand(LevelDocument& document, LevelChange change)
    : LevelCommand(document, QStringLiteral("Yam Contents"), std::move(change)) {}

HeaderFieldCommand::HeaderFieldCommand(LevelDocument& document, const QString& caption, LevelChange change, int session)
    : LevelCommand(document, QStringLiteral("Set ") + caption, std::move(change)), session_(session) {}

// Merges by header offset, keeping the oldest `before`. A byte typed from 5 to 1 and then to 12 is
// kept as 5 to 12, and one undo returns it to 5.
bool HeaderFieldCommand::mergeWith(const QUndoCommand* other) {
    const auto* o = static_cast<const HeaderFieldCommand*>(other);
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

LevelSizeCommand::LevelSizeCommand(LevelDocument& document, LevelChange change)
    : LevelCommand(document, QStringLiteral("Resize Level"), std::move(change)) {}

LevelEditCommand::LevelEditCommand(LevelDocument& document, const QString& text, LevelChange change)
    : LevelCommand(document, text, std::move(change)) {}

}  // namespace levels
