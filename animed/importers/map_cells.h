#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "animed/importers/import_hooks.h"
#include "animed/importers/tile_codes.h"
#include "animed/levels/core/level_set.h"

// Turning a map of foreign bytes, stored row by row, into a level's grid, which is stored
// column by column. Cells, questions and the player's place are all taken along the rows, the
// order in which the formats define them.
namespace importers::detail {

struct MapView {
    const std::uint8_t* bytes;
    std::size_t rowStride;  // bytes from one row to the next
    int columns, rows;
    std::uint8_t at(int x, int y) const {
        return bytes[static_cast<std::size_t>(y) * rowStride + static_cast<std::size_t>(x)];
    }
};

// Translates the cells of `map` that come before row-order position `limit` (all when limit
// is columns x rows). True when a whole map held a byte the table does not know.
inline bool translate(const MapView& map, const ByteCodeTable& table, levels::LevelGrid& grid, int limit) {
    const int all = map.columns * map.rows, n = std::min(limit, all);
    bool unknown = false;
    for (int y = 0; y * map.columns < n; ++y)
        for (int x = 0; x < map.columns && y * map.columns + x < n; ++x) {
            const std::int32_t code = table[map.at(x, y)];
            grid.at(x, y) = code;
            unknown = unknown || code == kUnknownMarker;
        }
    return limit >= all && unknown;
}

// What a whole map does when it holds a byte the table does not know.
enum class Unknowns {
    Write,   // every cell is written, unknown bytes as the marker
    Refuse,  // nothing is written
};

// What a translation also finds among the map's bytes, in the same pass: how often byte
// `counted` stands in the map and the row-order position of the last cell holding byte
// `sought` (-1 when none). Each is looked for only when set to a byte (0..255).
struct MapSearch {
    int counted = -1, sought = -1;
    std::size_t count = 0;
    int last = -1;
};

// The player's place in the header: the last cell that held the byte sought, when the
// map held it; otherwise the header keeps the place it had.
inline void placePlayer(const MapSearch& found, int columns, levels::LevelHeader& header) {
    if (found.last >= 0) header.setPlayer(found.last % columns, found.last / columns);
}

// Every cell of `map` (at most 64 x 32) into the grid, column by column; true when the map
// holds a byte the table does not know. With `search`, its results cover the whole map, also
// when nothing is written.
bool translateMap(const ByteCodeTable& table, const MapView& map, levels::LevelGrid& grid, Unknowns mode,
                  MapSearch* search = nullptr);

// How often byte `b` stands among the first `n` bytes at `p`.
inline std::size_t countByte(const std::uint8_t* p, std::size_t n, std::uint8_t b) {
    return static_cast<std::size_t>(std::count(p, p + n, b));
}

// The row-order position of the first byte the table does not know, or -1.
inline int firstUnknown(const MapView& map, const ByteCodeTable& table, int from = 0) {
    if (map.columns <= 0 || map.rows <= 0) return -1;
    from = std::max(from, 0);
    for (int y = from / map.columns; y < map.rows; ++y)
        for (int x = y == from / map.columns ? from % map.columns : 0; x < map.columns; ++x)
            if (table[map.at(x, y)] == kUnknownMarker) return y * map.columns + x;
    return -1;
}

// True when the map holds a byte the table does not know.
inline bool anyUnknown(const MapView& map, const ByteCodeTable& table) { return firstUnknown(map, table) >= 0; }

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

// The portable search over the first `limit` cells in row order.
inline void searchMap(const MapView& map, int limit, MapSearch& search) {
    search.count = 0;
    search.last = -1;
    if (map.columns <= 0 || limit <= 0) return;
    for (int y = 0; search.counted >= 0 && y * map.columns < limit; ++y) {
        const int n = std::min(map.columns, limit - y * map.columns);
        search.count += countByte(map.bytes + static_cast<std::size_t>(y) * map.rowStride, static_cast<std::size_t>(n),
                                  static_cast<std::uint8_t>(search.counted));
    }
    int column = 0, row = 0;
    if (search.sought >= 0 && lastCellHolding(map, static_cast<std::uint8_t>(search.sought), limit, column, row))
        search.last = row * map.columns + column;
}

// The map of a format that asks once per file: at the first unknown byte, unless `asked`.
// On Yes the cells after it keep what they held and true is returned; the number of cells
// written, in row order, is left in `written`. With `search`, its results cover those cells.
inline bool translateAskingOnce(const MapView& map, const ByteCodeTable& table, levels::LevelGrid& grid, bool& asked,
                                const ReaderSession& session, int& written, MapSearch* search = nullptr) {
    written = map.columns * map.rows;
    if (asked) {
        translateMap(table, map, grid, Unknowns::Write, search);
        return false;
    }
    // Nothing is written while a question may still keep part of the map as it was.
    if (!translateMap(table, map, grid, Unknowns::Refuse, search)) return false;
    const int u = firstUnknown(map, table);
    if (session.ask(std::to_string(map.at(u % map.columns, u / map.columns)))) {
        written = u + 1;
        translate(map, table, grid, written);
        if (search) searchMap(map, written, *search);
        return true;
    }
    asked = true;
    translateMap(table, map, grid, Unknowns::Write);
    return false;
}

// The map of a fixed-size record format: `columns` x `rows` bytes at the record's start become
// the whole level, which takes that size; translated asking once, as translateAskingOnce does.
// Returns whether the user chose to stop.
inline bool readRecordMap(std::span<const std::uint8_t> record, int columns, int rows, const ByteCodeTable& table,
                          levels::Level& level, bool& asked, const ReaderSession& session,
                          MapSearch* search = nullptr) {
    level.header.setWidth(columns);
    level.header.setHeight(rows);
    const MapView map{record.data(), static_cast<std::size_t>(columns), columns, rows};
    int written = 0;
    return translateAskingOnce(map, table, level.grid, asked, session, written, search);
}

}  // namespace importers::detail
