/*
 * Edits the top-left cellSize square of a buffer kBufferSide wide, in place. The flips, turns and
 * shifts only supply a mapping from target to source pixel and leave the copying to remap; the
 * fill and the shapes write pixels themselves, limited to the square.
 */
#include "spriteedit/core/cell_pixels.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace spriteedit {

namespace {

bool validSize(int cellSize) { return cellSize >= 1 && cellSize <= kBufferSide; }
bool inside(int cellSize, std::int64_t x, std::int64_t y) { return x >= 0 && y >= 0 && x < cellSize && y < cellSize; }

// The square's pixels rearranged: out(x, y) = in(source(x, y)).
template <class Source>
void remap(CellBuffer& cell, int cellSize, Source source) {
    if (!validSize(cellSize)) return;
    // Reads come from a copy, because a flip in place would read pixels it had already replaced.
    const CellBuffer in = cell;
    for (int y = 0; y < cellSize; ++y)
        for (int x = 0; x < cellSize; ++x) {
            const auto [sx, sy] = source(x, y);
            at(cell, x, y) = at(in, sx, sy);
        }
}

// With ends within 2^29 a difference is at most 2^30 and a product at most 2^60, so the doubling
// in roundedQuotient still fits.
constexpr std::int64_t kFarthest = std::int64_t{1} << 29;
std::int64_t clampEnd(int v) { return std::clamp<std::int64_t>(v, -kFarthest, kFarthest); }

// n / d rounded half away from zero; d is not 0.
std::int64_t roundedQuotient(std::int64_t n, std::int64_t d) {
    if (d < 0) {
        // The sign moves to n: 3 / -2 becomes -3 / 2, giving -((6 + 2) / 4) = -2.
        n = -n;
        d = -d;
    }
    return n >= 0 ? (2 * n + d) / (2 * d) : -((-2 * n + d) / (2 * d));
}

}  // namespace

void fillRegion(CellBuffer& cell, int cellSize, int x, int y, std::uint8_t colour) {
    if (!validSize(cellSize) || !inside(cellSize, x, y)) return;
    const std::uint8_t from = at(cell, x, y);
    // Without this return a filled pixel would still equal from and be pushed again without end.
    if (from == colour) return;
    std::vector<int> pending{y * kBufferSide + x};
    at(cell, x, y) = colour;
    while (!pending.empty()) {
        const int p = pending.back();
        pending.pop_back();
        const int px = p % kBufferSide, py = p / kBufferSide;
        const int next[4][2] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
        for (const auto& n : next) {
            if (!inside(cellSize, n[0], n[1]) || at(cell, n[0], n[1]) != from) continue;
            // Coloured when pushed, not when popped, so no pixel enters pending twice.
            at(cell, n[0], n[1]) = colour;
            pending.push_back(n[1] * kBufferSide + n[0]);
        }
    }
}

void drawLine(CellBuffer& cell, int cellSize, int x0, int y0, int x1, int y1, std::uint8_t colour) {
    if (!validSize(cellSize)) return;
    // The ends are mouse positions, perhaps far outside the cell: brought into a range where
    // the products below fit 64 bits, and only the steps inside the square are visited.
    const std::int64_t ax = clampEnd(x0), ay = clampEnd(y0), bx = clampEnd(x1), by = clampEnd(y1);
    const std::int64_t dx = bx - ax, dy = by - ay;
    if (dx == 0 && dy == 0) {
        if (inside(cellSize, ax, ay)) at(cell, static_cast<int>(ax), static_cast<int>(ay)) = colour;
        return;
    }
    // The longer axis has a nonzero difference, since equal ends returned above, so
    // roundedQuotient never gets d = 0.
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    // One pixel for each step along the longer axis; the other coordinate rounded half away from 0.
    const std::int64_t from = alongX ? std::min(ax, bx) : std::min(ay, by);
    const std::int64_t to = alongX ? std::max(ax, bx) : std::max(ay, by);
    for (std::int64_t m = std::max<std::int64_t>(from, 0); m <= std::min<std::int64_t>(to, cellSize - 1); ++m) {
        // From (0, 0) to (3, 1), m = 0..3 gives y = 0/3, 1/3, 2/3, 3/3, rounded to 0, 0, 1, 1.
        const std::int64_t x = alongX ? m : ax + roundedQuotient((m - ay) * dx, dy);
        const std::int64_t y = alongX ? ay + roundedQuotient((m - ax) * dy, dx) : m;
        if (inside(cellSize, x, y)) at(cell, static_cast<int>(x), static_cast<int>(y)) = colour;
    }
}

void drawRectangle(CellBuffer& cell, int cellSize, int x0, int y0, int x1, int y1, std::uint8_t colour, bool filled) {
    if (!validSize(cellSize)) return;
    const int left = std::min(x0, x1), right = std::max(x0, x1);
    const int top = std::min(y0, y1), bottom = std::max(y0, y1);
    // Only the part inside the square is visited.
    const int fromX = std::max(left, 0), toX = std::min(right, cellSize - 1);
    const int fromY = std::max(top, 0), toY = std::min(bottom, cellSize - 1);
    // The edges are compared unclipped, so a side lying outside the square is not drawn along the
    // square's border.
    for (int y = fromY; y <= toY; ++y)
        for (int x = fromX; x <= toX; ++x)
            if (filled || x == left || x == right || y == top || y == bottom) at(cell, x, y) = colour;
}

void flipHorizontally(CellBuffer& cell, int cellSize) {
    remap(cell, cellSize, [cellSize](int x, int y) { return std::pair{cellSize - 1 - x, y}; });
}

void flipVertically(CellBuffer& cell, int cellSize) {
    remap(cell, cellSize, [cellSize](int x, int y) { return std::pair{x, cellSize - 1 - y}; });
}

void rotateClockwise(CellBuffer& cell, int cellSize) {
    // With size 4 the target (0, 0) reads (0, 3): the bottom left comes to the top left.
    remap(cell, cellSize, [cellSize](int x, int y) { return std::pair{y, cellSize - 1 - x}; });
}

void rotateCounterClockwise(CellBuffer& cell, int cellSize) {
    remap(cell, cellSize, [cellSize](int x, int y) { return std::pair{cellSize - 1 - y, x}; });
}

void shiftCell(CellBuffer& cell, int cellSize, int dx, int dy) {
    // Needed before remap's own check, because a size of 0 would divide by zero in the next line.
    if (!validSize(cellSize)) return;
    // Offsets lead back to the source and stay in 0..cellSize - 1 for negative shifts too: size 4
    // and dx = -1 give (4 + 1) % 4 = 1, so x = 0 reads x = 1.
    const int ox = (cellSize - dx % cellSize) % cellSize, oy = (cellSize - dy % cellSize) % cellSize;
    remap(cell, cellSize, [=](int x, int y) { return std::pair{(x + ox) % cellSize, (y + oy) % cellSize}; });
}

}  // namespace spriteedit
