#pragma once
#include <QUndoCommand>
#include <vector>

#include "animed/levels/ui/level_commands.h"

class LevelDocument;
class QMenu;
class QWidget;
namespace kit {
class Prompts;
}

namespace levels {

// The Level menu's whole-level items: "New Level...", "Copy Level", "Paste Level",
// "Exchange With Level...".
// The items act while `owner` (the page) holds the focus.
void addWholeLevelItems(QMenu* menu, LevelDocument& document, kit::Prompts& prompts, QObject* owner);

// The current level onto the system clipboard, header and cells.
void copyLevel(const LevelDocument& document);
// The clipboard's level replaces the current one, header and cells, as one step; when the
// current level holds anything, only after a Yes.
void pasteLevel(LevelDocument& document, kit::Prompts& prompts);
// Asks for a level 1..100 and exchanges it with the current one, as one step.
void exchangeWithLevel(LevelDocument& document, kit::Prompts& prompts);
// Asks a width (1..64) and a height (1..32), and, when the current level holds anything,
// whether to replace it; then the level has that size and only empty cells, as one step
// "New Level".
void newLevel(LevelDocument& document, kit::Prompts& prompts);
QString newLevelQuestion(int level);
// After a Yes, every cell of the current level becomes empty, as one step.
void clearLevel(LevelDocument& document, kit::Prompts& prompts);

// The questions these ask.
QString pasteLevelQuestion(int level);
QString exchangeQuestion(int level);

// A step over whole levels: each change is put into the set as it stands, the last one
// through the document (it is the level shown when the step was made), which draws it.
class WholeLevelsCommand : public QUndoCommand {
public:
    WholeLevelsCommand(LevelDocument& document, const QString& text, std::vector<LevelChange> changes);
    void undo() override { apply(false); }
    void redo() override { apply(true); }

private:
    void apply(bool after);

    LevelDocument& document_;
    std::vector<LevelChange> changes_;
};

}  // namespace levels
