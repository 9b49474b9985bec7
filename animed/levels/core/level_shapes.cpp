/*
 * Works out which cells a drawing tool touches, without changing the level. The shape functions
 * return positions, and allowedWrites reduces a list of wished writes to those that may be made.
 * Filling and filtering both stay within the used width and height, while rectangles and lines are
 * not clipped, so their cells may lie outside the level.
 */
#include "animed/levels/core/level_shapes.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace levels {

std::vector<CellPos> rectangleCells(CellPos a, CellPos b, bool outline) {
    const int left = std::min(a.column, b.column), right = std::max(a.column, b.column);
    const int top = std::min(a.row, b.row), bottom = std::max(a.row, b.row);
    std::vector<CellPos> out;
    // Room for the full area, even for an outline: 4 x 3 reserves 12 and an outline fills 10.
    out.reserve(static_cast<std::size_t>(right - left + 1) * static_cast<std::size_t>(bottom - top + 1));
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            if (!outline || r == top || r == bottom || c == left || c == right) out.push_back({c, r});
    return out;
}

std::vector<CellPos> lineCells(CellPos a, CellPos b) {
    // dy is kept negative, so `err` balances both directions in one sum. From (0,0) to (3,1), dx
    // is 3, dy is -1 and err starts at 2; the cells are (0,0), (1,0), (2,1), (3,1).
    const int dx = std::abs(b.column - a.column), dy = -std::abs(b.row - a.row);
    const int sx = a.column < b.column ? 1 : -1, sy = a.row < b.row ? 1 : -1;
    std::vector<CellPos> out;
    out.reserve(static_cast<std::size_t>(std::max(dx, -dy)) + 1);
    int err = dx + dy;
    CellPos p = a;
    for (;;) {
        out.push_back(p);
        if (p == b) break;
        // Taken once, before `err` changes, so both tests judge the same value; when both hold,
        // the step is diagonal.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            p.column += sx;
        }
        if (e2 <= dx) {
            err += dx;
            p.row += sy;
        }
    }
    return out;
}

// Works with a list of cells still to visit instead of recursion, so a large region cannot exhaust
// the call stack. The result is in visiting order, not row by row.
std::vector<CellPos> fillRegion(const Level& level, CellPos start) {
    const int w = usedWidth(level.header), h = usedHeight(level.header);
    std::vector<CellPos> out;
    if (start.column < 0 || start.row < 0 || start.column >= w || start.row >= h) return out;
    const std::int32_t value = level.grid.at(start.column, start.row);
    std::array<bool, kGridColumns * kGridRows> seen{};
    // Marks a cell when it is queued, not when it is visited, so no cell enters the list twice.
    auto mark = [&](int c, int r) -> bool {
        auto& s = seen[static_cast<std::size_t>(c * kGridRows + r)];
        if (s || level.grid.at(c, r) != value) return false;
        s = true;
        return true;
    };
    std::vector<CellPos> todo{start};
    mark(start.column, start.row);
    while (!todo.empty()) {
        const CellPos p = todo.back();
        todo.pop_back();
        out.push_back(p);
        // The border test must come before mark, which reads the grid unchecked.
        if (p.column > 0 && mark(p.column - 1, p.row)) todo.push_back({p.column - 1, p.row});
        if (p.column + 1 < w && mark(p.column + 1, p.row)) todo.push_back({p.column + 1, p.row});
        if (p.row > 0 && mark(p.column, p.row - 1)) todo.push_back({p.column, p.row - 1});
        if (p.row + 1 < h && mark(p.column, p.row + 1)) todo.push_back({p.column, p.row + 1});
    }
    return out;
}

std::vector<CellWrite> allowedWrites(const Level& level, const std::vector<CellWrite>& wished) {
    const int w = usedWidth(level.header), h = usedHeight(level.header);
    // Later wishes for a cell win: the index of the last wish per cell.
    std::array<int, kGridColumns * kGridRows> last{};
    // -1 means no wish; 0 would be the first wish.
    last.fill(-1);
    for (std::size_t i = 0; i < wished.size(); ++i) {
        const CellWrite& x = wished[i];
        if (x.column < 0 || x.row < 0 || x.column >= w || x.row >= h) continue;
        last[static_cast<std::size_t>(x.column * kGridRows + x.row)] = static_cast<int>(i);
    }
    std::vector<CellWrite> out;
    out.reserve(wished.size());
    for (std::size_t i = 0; i < wished.size(); ++i) {
        const CellWrite& x = wished[i];
        if (x.column < 0 || x.row < 0 || x.column >= w || x.row >= h) continue;
        // The last wish is chosen before its value is judged. If a cell holds 1 and the wishes are
        // 5, then 1, the 5 is dropped here and the 1 below as no change, so nothing is written.
        if (last[static_cast<std::size_t>(x.column * kGridRows + x.row)] != static_cast<int>(i)) continue;
        const std::int32_t now = level.grid.at(x.column, x.row);
        if (now == kVerevaRerivu || x.value == kVerevaRerivu || now == x.value) continue;
        out.push_back(x);
    }
    return out;
}

}  // namespace levels
