/*
 * Limits the level tools to the used part of a level. The fill hands the shared grid algorithm a
 * test for equal cells, and the write filter reduces a list of wishes to those that may be made;
 * neither changes the level.
 */
#include "animed/levels/core/level_shapes.h"

#include <algorithm>
#include <array>

namespace levels {

std::vector<CellPos> fillRegion(const Level& level, CellPos start) {
    const kit::grid::Size bounds = usedSize(level.header);
    // The grid's at() checks nothing, so a start outside the level must leave before the read
    // below.
    if (!bounds.contains(start)) return {};
    const std::int32_t value = level.grid.at(start.x, start.y);
    return kit::grid::fillRegion(bounds, start, [&](CellPos p) { return level.grid.at(p.x, p.y) == value; });
}

std::vector<CellWrite> allowedWrites(const Level& level, const std::vector<CellWrite>& wished) {
    const int w = usedWidth(level.header), h = usedHeight(level.header);
    // Later wishes for a cell win: the index of the last wish per cell.
    std::array<int, kGridColumns * kGridRows> last{};
    // 0 is a valid wish index, so -1 stands for no wish.
    last.fill(-1);
    for (std::size_t i = 0; i < wished.size(); ++i) {
        const CellWrite& x = wished[i];
        if (x.x < 0 || x.y < 0 || x.x >= w || x.y >= h) continue;
        last[static_cast<std::size_t>(x.x * kGridRows + x.y)] = static_cast<int>(i);
    }
    std::vector<CellWrite> out;
    out.reserve(wished.size());
    for (std::size_t i = 0; i < wished.size(); ++i) {
        const CellWrite& x = wished[i];
        if (x.x < 0 || x.y < 0 || x.x >= w || x.y >= h) continue;
        // The last wish counts even if it is then refused: 4 followed by kPlayer for one cell
        // writes nothing.
        if (last[static_cast<std::size_t>(x.x * kGridRows + x.y)] != static_cast<int>(i)) continue;
        const std::int32_t now = level.grid.at(x.x, x.y);
        if (now == kPlayer || x.value == kPlayer || now == x.value) continue;
        out.push_back(x);
    }
    return out;
}

}  // namespace levels
