/*
 * Resizes a level by copying it whole and then laying the old cells over the copy, moved by an
 * offset worked out from the anchor for each axis.
 */
#include "animed/levels/core/level_resize.h"

#include <algorithm>

namespace levels {

namespace {

// How far the old level's cells move along one axis for an anchor at 0 (start), 1 (middle)
// or 2 (end) of it.
int shift(int place, int before, int after) {
    if (place == 0) return 0;
    // Integer division drops the odd half towards zero: 3 to 5 moves by 1, 3 to 4 and 3 to 2 by 0.
    if (place == 1) return (after - before) / 2;
    return after - before;
}

}  // namespace

Level resizedLevel(const Level& level, int width, int height, Anchor anchor) {
    width = std::clamp(width, 1, kMaxWidth);
    height = std::clamp(height, 1, kMaxHeight);
    const int oldWidth = std::clamp(level.header.width(), 0, kMaxWidth);
    const int oldHeight = std::clamp(level.header.height(), 0, kMaxHeight);
    const int a = static_cast<int>(anchor);
    // Relies on the row by row order of Anchor: Right is 5, so 5 % 3 = 2 is the end column and 5 /
    // 3 = 1 the middle row.
    const int dx = shift(a % 3, oldWidth, width), dy = shift(a / 3, oldHeight, height);
    Level out = level;
    out.header.setWidth(width);
    out.header.setHeight(height);
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r) {
            // Reads from the untouched original, so a cell already overwritten in the copy is
            // never picked up again.
            const int fromColumn = c - dx, fromRow = r - dy;
            if (fromColumn >= 0 && fromRow >= 0 && fromColumn < oldWidth && fromRow < oldHeight)
                out.grid.at(c, r) = level.grid.at(fromColumn, fromRow);
        }
    const int pc = level.header.playerColumn(), pr = level.header.playerRow();
    if (pc < oldWidth && pr < oldHeight) {
        const int nc = pc + dx, nr = pr + dy;
        // If the moved position falls outside the new level, the header keeps the old one.
        if (nc >= 0 && nr >= 0 && nc < width && nr < height) out.header.setPlayer(nc, nr);
    }
    return out;
}

}  // namespace levels
