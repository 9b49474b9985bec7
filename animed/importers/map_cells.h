#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

#include "animed/importers/import_hooks.h"
#include "animed/importers/tile_codes.h"
#include "animed/levels/level_set.h"

// Turning a map of foreign bytes, stored row by row, into a level's grid, which is stored
// column by column. The cells are written a column at a time, so the grid is filled in
// memory order; questions and the player's place are found by looking along the rows, the
// order in which the formats define them.
namespace importers::detail {

struct MapView {
    const std::uint8_t* bytes;
    std::size_t rowStride;  // bytes from one row to the next
    int columns, rows;
    std::uint8_t at(int x, int y) const { return bytes[static_cast<std::size_t>(y) * rowStride + static_cast<std::size_t>(x)]; }
};

// Translates the cells of `map` that come before row-order position `limit` (all when limit
// is columns x rows). True when a whole map held a byte the table does not know.
inline bool translate(const MapView& map, const ByteCodeTable& table, levels::LevelGrid& grid, int limit) {
    const int all = map.columns * map.rows;
    if (limit >= all) {
        std::int32_t unknown = 0;  // the marker is the only negative code
        for (int x = 0; x < map.columns; ++x) {
            std::int32_t* column = &grid.at(x, 0);
            const std::uint8_t* p = map.bytes + x;
            for (int y = 0; y < map.rows; ++y, p += map.rowStride) {
                const std::int32_t code = table[*p];
                column[y] = code;
                unknown |= code;
            }
        }
        return unknown < 0;
    }
    for (int i = 0; i < limit; ++i) {
        const int x = i % map.columns, y = i / map.columns;
        grid.at(x, y) = table[map.at(x, y)];
    }
    return false;
}

// The row-order position of the first byte the table does not know, or -1.
inline int firstUnknown(const MapView& map, const ByteCodeTable& table, int from = 0) {
    if (map.columns <= 0) return -1;
    for (int y = from / map.columns; y < map.rows; ++y) {
        const std::uint8_t* row = map.bytes + static_cast<std::size_t>(y) * map.rowStride;
        const int first = y == from / map.columns ? from % map.columns : 0;
        // The marker is the only negative code: a row without one is passed over in one go.
        std::int32_t any = 0;
        for (int x = first; x < map.columns; ++x) any |= table[row[x]];
        if (any >= 0) continue;
        for (int x = first; x < map.columns; ++x)
            if (table[row[x]] == kUnknownMarker) return y * map.columns + x;
    }
    return -1;
}

// The map of a format that asks once per file: at the first unknown byte, unless `asked`.
// On Yes the cells after it keep what they held and true is returned; the number of cells
// written, in row order, is left in `written`.
inline bool translateAskingOnce(const MapView& map, const ByteCodeTable& table, levels::LevelGrid& grid, bool& asked,
                                const ReaderSession& session, int& written) {
    written = map.columns * map.rows;
    bool stop = false;
    if (!asked) {
        const int u = firstUnknown(map, table);
        if (u >= 0) {
            if (session.ask(std::to_string(map.at(u % map.columns, u / map.columns)))) {
                written = u + 1;
                stop = true;
            } else {
                asked = true;
            }
        }
    }
    translate(map, table, grid, written);
    return stop;
}

// The last cell holding `b` among the first `limit` in row order; false when there is none.
inline bool lastCellHolding(const MapView& map, std::uint8_t b, int limit, int& column, int& row) {
    if (map.columns <= 0 || limit <= 0) return false;
    const int lastRow = (limit - 1) / map.columns;
    for (int y = lastRow; y >= 0; --y) {
        const std::uint8_t* r = map.bytes + static_cast<std::size_t>(y) * map.rowStride;
        for (int x = y == lastRow ? (limit - 1) % map.columns : map.columns - 1; x >= 0; --x)
            if (r[x] == b) {
                column = x;
                row = y;
                return true;
            }
    }
    return false;
}

}  // namespace importers::detail
