#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "animed/importers/import_hooks.h"
#include "animed/importers/tile_codes.h"
#include "animed/levels/core/level_set.h"

// Turning a map of foreign bytes, stored row by row, into a level's grid, which is stored
// column by column. The cells are written a column at a time, so the grid is filled in
// memory order; questions and the player's place are found by looking along the rows, the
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
    const int all = map.columns * map.rows;
    if (limit >= all) {
        std::int32_t unknown = 0;  // the marker is the only negative code
        std::int32_t* cells = grid.cells.data();
        int x = 0;
        // Four columns at a time: one row's four bytes go to four neighbouring columns.
        for (; x + 4 <= map.columns; x += 4) {
            std::int32_t* column = cells + x * levels::kGridRows;
            const std::uint8_t* p = map.bytes + x;
            for (int y = 0; y < map.rows; ++y, p += map.rowStride) {
                const std::int32_t a = table[p[0]], b = table[p[1]], c = table[p[2]], d = table[p[3]];
                column[y] = a;
                column[y + levels::kGridRows] = b;
                column[y + 2 * levels::kGridRows] = c;
                column[y + 3 * levels::kGridRows] = d;
                unknown |= a | b | c | d;
            }
        }
        for (; x < map.columns; ++x) {
            std::int32_t* column = cells + x * levels::kGridRows;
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

// True when the map holds a byte the table does not know.
inline bool anyUnknown(const MapView& map, const ByteCodeTable& table) {
    std::int32_t any = 0;  // the marker is the only negative code
    for (int y = 0; y < map.rows; ++y) {
        const std::uint8_t* row = map.bytes + static_cast<std::size_t>(y) * map.rowStride;
        std::int32_t a = 0, b = 0;
        int x = 0;
        for (; x + 4 <= map.columns; x += 4) {
            a |= table[row[x]] | table[row[x + 1]];
            b |= table[row[x + 2]] | table[row[x + 3]];
        }
        for (; x < map.columns; ++x) a |= table[row[x]];
        any |= a | b;
    }
    return any < 0;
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
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t pattern = 0x0101010101010101ULL * b;
    std::size_t count = 0, i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        w ^= pattern;  // a zero byte where b stood
        // The high bit of each byte that is zero, exactly (no carry between bytes).
        const std::uint64_t zero = ~(((w & low7) + low7) | w | low7);
        // One bit a byte summed into the top byte; at most 8, so nothing carries out of it.
        count += static_cast<std::size_t>(((zero >> 7) * 0x0101010101010101ULL) >> 56);
    }
    for (; i < n; ++i) count += p[i] == b;
    return count;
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
