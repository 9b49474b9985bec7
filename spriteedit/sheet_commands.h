#pragma once
#include <QUndoCommand>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "common/core/grid_shapes.h"
#include "spriteedit/sprite_sheet.h"

// The undoable edits of a sprite sheet. Each keeps only the cells it changed. A cell's
// contents are what its buffer holds, or, while it is the selected cell, the working copy:
// selecting another cell writes the working copy back and so never changes what any cell
// contains, which lets a step be undone after the selection has moved on.
namespace spriteedit {

// Told after a step was undone or redone; workingChanged says whether the working copy moved.
using SheetChanged = std::function<void(bool workingChanged)>;

// One cell as a step found or left it: its buffer, and the working copy where the cell was the
// selected one and the copy differed from the buffer.
struct CellState {
    int cell = 0;
    CellBuffer stored{};
    std::optional<CellBuffer> working;
};

// Steps that change whole cells (Clear, Revert, Move, Copy): the touched cells before and after.
class CellsCommand : public QUndoCommand {
public:
    void undo() override;
    void redo() override;

protected:
    // `cells` are every cell the edit may change; `edit` runs the edit through the sheet's own
    // operations the first time the step is done.
    CellsCommand(const QString& name, SpriteSheet& sheet, std::vector<int> cells, std::function<void()> edit,
                 SheetChanged changed);

private:
    std::vector<CellState> capture() const;
    void restore(const std::vector<CellState>& states);

    SpriteSheet& sheet_;
    std::vector<int> cells_;
    std::function<void()> edit_;
    SheetChanged changed_;
    std::vector<CellState> before_, after_;
    bool done_ = false;
};

// "Clear": the working copy of the selected cell cleared to 0.
class ClearCommand : public CellsCommand {
public:
    ClearCommand(SpriteSheet& sheet, SheetChanged changed);
};

// "Revert": the selected cell's pending edits dropped.
class RevertCommand : public CellsCommand {
public:
    RevertCommand(SpriteSheet& sheet, SheetChanged changed);
};

// "Move": two cells exchanged on the sprite map.
class MoveCellsCommand : public CellsCommand {
public:
    MoveCellsCommand(SpriteSheet& sheet, int source, int target, SheetChanged changed);
};

// "Copy": one cell copied onto another, with or without its colour-0 pixels.
class CopyCellsCommand : public CellsCommand {
public:
    CopyCellsCommand(SpriteSheet& sheet, int source, int target, bool transparent, SheetChanged changed);
};

// A tool's pixels of the selected cell ("Pencil", "Line", "Flip Horizontally"), each with its
// value before and after; pushing the command paints them. The parts of one pencil stroke are
// pushed as commands of one stroke number and merge into one step.
class PaintStrokeCommand : public QUndoCommand {
public:
    // The writes are pixels of the selected cell; those outside the buffer are left out.
    PaintStrokeCommand(SpriteSheet& sheet, const QString& name, const std::vector<kit::grid::Write>& writes, int stroke,
                       SheetChanged changed);

    // Whether any pixel ends the step other than it began.
    bool changesAnything() const;
    int cell() const { return cell_; }

    void undo() override;
    void redo() override;
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    struct Pixel {
        std::uint16_t index;  // y * 32 + x in the cell buffer
        std::uint8_t before, after;
    };
    void add(const std::vector<Pixel>& painted);
    void apply(bool after);

    SpriteSheet& sheet_;
    int cell_;
    int stroke_;
    SheetChanged changed_;
    std::vector<Pixel> pixels_;
};

}  // namespace spriteedit
