#pragma once
// The undo steps of the level editor. Each step keeps only what it changes (the cells it
// touches and the header bytes it sets, each with its value before and after) and makes its
// change in redo(), through the document: pushing a step makes the edit, and undoing and
// redoing go through the same code as the first doing.
#include <QString>
#include <QUndoCommand>

#include "animed/levels/ui/level_document.h"

namespace levels {

// Ids for QUndoCommand::mergeWith.
enum LevelStepId { kStrokeStep = 101, kHeaderFieldStep = 102 };

// Puts a kept change into the document's set.
class LevelCommand : public QUndoCommand {
public:
    void undo() final;
    void redo() final;
    const LevelChange& change() const { return change_; }

protected:
    LevelCommand(LevelDocument& document, const QString& text, LevelChange change);

    LevelDocument& document_;
    LevelChange change_;
};

// "Paint" or "Erase": every cell one stroke changed, from the press to the release. The
// paint tool pushes a command for each stretch of the stroke; those of the same stroke merge
// into the first.
class StrokeCommand : public LevelCommand {
public:
    StrokeCommand(LevelDocument& document, const QString& text, int stroke, LevelChange change);
    int id() const override { return kStrokeStep; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    int stroke_;
};

// "Move VerevaRerivu": the player's new place, the old place emptied, and the header's position.
class MovePlayerCommand : public LevelCommand {
public:
    MovePlayerCommand(LevelDocument& document, LevelChange change);
};

// "Clear Level N": the cells that were not empty.
class ClearLevelCommand : public LevelCommand {
public:
    ClearLevelCommand(LevelDocument& document, LevelChange change);
};

// "Yam Contents": one cell of a yam pattern, clicked in its box.
class YamCellCommand : public LevelCommand {
public:
    YamCellCommand(LevelDocument& document, LevelChange change);
};

// "Set Key Score", "Set Level Time", "Set Diamonds to Collect", ...: one header field
// typed or stepped in its box. Changes of the same field in one typing session merge.
class HeaderFieldCommand : public LevelCommand {
public:
    HeaderFieldCommand(LevelDocument& document, const QString& caption, LevelChange change, int session);
    int id() const override { return kHeaderFieldStep; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    int session_;
};

// "Resize Level": Apply of the properties panel's width, height and anchor.
class LevelSizeCommand : public LevelCommand {
public:
    LevelSizeCommand(LevelDocument& document, LevelChange change);
};

// Any other change of a level, such as a tool's cells or the wall filling of a BD4 export.
class LevelEditCommand : public LevelCommand {
public:
    LevelEditCommand(LevelDocument& document, const QString& text, LevelChange change);
};

}  // namespace levels
