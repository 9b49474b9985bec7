#pragma once
#include <QUndoCommand>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "common/core/grid_shapes.h"
#include "spriteedit/core/sprite_sheet.h"

// The undoable edits of a sprite sheet, each on its document and each making its change in
// redo(), so that pushing a command does the edit. Each keeps only the cells it changed. A
// cell's contents are what its buffer holds, or, while it is the selected cell, the working
// copy: selecting another cell writes the working copy back and so never changes what any cell
// contains, which lets a step be undone after the selection has moved on.
namespace spriteedit {

class SheetDocument;

// One cell as a step found or left it: its buffer, and the working copy where the cell was the
// selected one and the copy differed from the buffer.
struct CellState {
    int cell = 0;
    CellBuffer stored{};
    std::optional<CellBuffer> working;
};

// Steps that change whole cells (Clear, Revert, Move, Copy): the touched cells before and
// after. The first redo runs the edit through the sheet's own operations and keeps the cells
// it left; every redo after an undo puts those back, wherever the selection has gone since.
class CellsCommand : public QUndoCommand {
public:
    void undo() override;
    void redo() override;

protected:
    // `cells` are every cell the edit may change.
    CellsCommand(const QString& name, SheetDocument& document, std::vector<int> cells, std::function<void()> edit);

private:
    std::vector<CellState> capture() const;
    void restore(const std::vector<CellState>& states);
    void told(const CellBuffer& workingBefore);

    SheetDocument& document_;
    SpriteSheet& sheet_;
    std::vector<int> cells_;
    std::function<void()> edit_;
    std::vector<CellState> before_, after_;
    bool done_ = false;
};

// "Clear": the working copy of the selected cell cleared to 0.
class ClearCommand : public CellsCommand {
public:
    explicit ClearCommand(SheetDocument& document);
};

// "Revert": the selected cell's pending edits dropped.
class RevertCommand : public CellsCommand {
public:
    explicit RevertCommand(SheetDocument& document);
};

// "Move": two cells exchanged on the sprite map.
class MoveCellsCommand : public CellsCommand {
public:
    MoveCellsCommand(SheetDocument& document, int source, int target);
};

// "Copy": one cell copied onto another, with or without its colour-0 pixels.
class CopyCellsCommand : public CellsCommand {
public:
    CopyCellsCommand(SheetDocument& document, int source, int target, bool transparent);
};

// A tool's pixels of the selected cell ("Paint", "Line", "Flip Horizontally"), each with its
// value before and after. The parts of one pencil stroke are pushed as commands of one stroke
// number and merge into one step.
class PaintCommand : public QUndoCommand {
public:
    // The writes are pixels of the selected cell; those outside the buffer are left out.
    PaintCommand(SheetDocument& document, const QString& name, const std::vector<kit::grid::Write>& writes, int stroke);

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

    SheetDocument& document_;
    int cell_;
    int stroke_;
    std::vector<Pixel> pixels_;
};

}  // namespace spriteedit
