/*
 * Flips, turns and wrap-around shifts of a cell all go through remap, which asks for each target
 * pixel which source pixel it comes from. The turns get that source from the shared grid code, the
 * shift from its own sums. An invalid size returns before anything is written.
 */
#include "spriteedit/core/cell_pixels.h"

#include <utility>

#include "common/core/grid_shapes.h"

namespace spriteedit {

namespace {

bool validSize(int cellSize) { return cellSize >= 1 && cellSize <= kBufferSide; }

// The square's pixels rearranged: out(x, y) = in(source(x, y)).
template <class Source>
void remap(CellBuffer& cell, int cellSize, Source source) {
    if (!validSize(cellSize)) return;
    // Sources are read from a copy, since a pixel may be overwritten before it is needed.
    const CellBuffer in = cell;
    for (int y = 0; y < cellSize; ++y)
        for (int x = 0; x < cellSize; ++x) {
            const auto [sx, sy] = source(x, y);
            at(cell, x, y) = at(in, sx, sy);
        }
}

void turn(CellBuffer& cell, int cellSize, kit::grid::Turn how) {
    remap(cell, cellSize, [cellSize, how](int x, int y) {
        const kit::grid::Point from = kit::grid::turnedSource(how, {cellSize, cellSize}, {x, y});
        return std::pair{from.x, from.y};
    });
}

}  // namespace

void flipHorizontally(CellBuffer& cell, int cellSize) { turn(cell, cellSize, kit::grid::Turn::FlipHorizontally); }
void flipVertically(CellBuffer& cell, int cellSize) { turn(cell, cellSize, kit::grid::Turn::FlipVertically); }
void rotateClockwise(CellBuffer& cell, int cellSize) { turn(cell, cellSize, kit::grid::Turn::RotateClockwise); }
void rotateCounterClockwise(CellBuffer& cell, int cellSize) {
    turn(cell, cellSize, kit::grid::Turn::RotateCounterClockwise);
}

void shiftCell(CellBuffer& cell, int cellSize, int dx, int dy) {
    if (!validSize(cellSize)) return;
    // The offsets point back to the source and are never negative: size 4 with dx -1 gives 5 % 4 =
    // 1, so x reads x + 1.
    const int ox = (cellSize - dx % cellSize) % cellSize, oy = (cellSize - dy % cellSize) % cellSize;
    remap(cell, cellSize, [=](int x, int y) { return std::pair{(x + ox) % cellSize, (y + oy) % cellSize}; });
}

}  // namespace spriteedit
