#pragma once
// The undo steps of the level page. Each step is pushed after the page has made its
// change through its usual handlers, so the first redo() that QUndoStack runs on a push does
// nothing; later undos and redos put back the values the step kept. A step keeps only what
// it changed: the cells it touched and the header bytes it set, each with its value before
// and after.
#include <QString>
#include <QUndoCommand>
#include <cstdint>
#include <vector>

#include "animed/levels/core/level_set.h"

class LevelPage;

namespace levels {

struct CellChange {
    std::uint8_t column = 0, row = 0;
    std::int32_t before = 0, after = 0;
};

struct HeaderByteChange {
    std::uint16_t offset = 0;
    std::uint8_t before = 0, after = 0;
};

// What one step changed in one level.
struct LevelChange {
    int level = 1;
    std::vector<CellChange> cells;
    std::vector<HeaderByteChange> header;
    bool wholeLevel = false;  // so many cells that the view is drawn again as a whole

    bool empty() const { return cells.empty() && header.empty(); }
};

// The cells and header bytes in which two states of level `n` differ.
LevelChange diffLevels(int n, const Level& before, const Level& after);

// Ids for QUndoCommand::mergeWith.
enum LevelStepId { kStrokeStep = 101, kHeaderFieldStep = 102 };

// Applies a kept change through the page and says nothing on the push.
class LevelCommand : public QUndoCommand {
public:
    void undo() final;
    void redo() final;
    const LevelChange& change() const { return change_; }

protected:
    LevelCommand(LevelPage& page, const QString& text, LevelChange change);

    LevelPage& page_;
    LevelChange change_;

private:
    bool pushed_ = false;
};

// "Paint" or "Erase": every cell one stroke changed, from the press to the release. The
// page pushes one command per changed cell; those of the same stroke merge into the first.
class StrokeCommand : public LevelCommand {
public:
    StrokeCommand(LevelPage& page, bool erase, int stroke, int level, CellChange cell);
    int id() const override { return kStrokeStep; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    bool erase_;
    int stroke_;
};

// "Move VerevaRerivu": the new place, the old place emptied, and the header's position.
class MoveFellowCommand : public LevelCommand {
public:
    MoveFellowCommand(LevelPage& page, LevelChange change);
};

// "Clear Level N": the cells that were not empty.
class ClearLevelCommand : public LevelCommand {
public:
    ClearLevelCommand(LevelPage& page, LevelChange change);
};

// "Yam Contents": one cell of a yam pattern, clicked in its box.
class YamCellCommand : public LevelCommand {
public:
    YamCellCommand(LevelPage& page, LevelChange change);
};

// "Set Key Score", "Set Level Time", "Set Diamonds to Collect", ...: one header field
// typed or stepped in its box. Changes of the same field in one typing session merge.
class HeaderFieldCommand : public LevelCommand {
public:
    HeaderFieldCommand(LevelPage& page, const QString& caption, LevelChange change, int session);
    int id() const override { return kHeaderFieldStep; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    int session_;
};

// "Set Level Size": Apply of the properties panel's width and height.
class LevelSizeCommand : public LevelCommand {
public:
    LevelSizeCommand(LevelPage& page, LevelChange change);
};

// Any other change the page made to a level, such as the wall filling of a BD4 export.
class LevelEditCommand : public LevelCommand {
public:
    LevelEditCommand(LevelPage& page, const QString& text, LevelChange change);
};

}  // namespace levels
