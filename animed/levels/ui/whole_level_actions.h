#pragma once
#include <QUndoCommand>
#include <vector>

#include "animed/levels/ui/level_commands.h"

class LevelPage;
class QMenu;

namespace levels {

// The Level menu's whole-level items: "Copy Level", "Paste Level", "Exchange With Level...".
void addWholeLevelItems(QMenu* menu, LevelPage& page);

// The current level onto the system clipboard, header and cells.
void CopyLevel(const LevelPage& page);
// The clipboard's level replaces the current one, header and cells, as one step; when the
// current level holds anything, only after a Yes.
void PasteLevel(LevelPage& page);
// Asks for a level 1..100 and exchanges it with the current one, as one step.
void ExchangeWithLevel(LevelPage& page);

// The questions these ask.
QString pasteLevelQuestion(int level);
QString exchangeQuestion(int level);

// A step over whole levels: each change is put into the set as it stands, the last one
// through the page (it is the level shown when the step was made), which draws it.
class WholeLevelsCommand : public QUndoCommand {
public:
    WholeLevelsCommand(LevelPage& page, const QString& text, std::vector<LevelChange> changes);
    void undo() override { apply(false); }
    void redo() override { apply(true); }

private:
    void apply(bool after);

    LevelPage& page_;
    std::vector<LevelChange> changes_;
};

}  // namespace levels
