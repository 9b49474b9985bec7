#pragma once
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "animed/importers/import_hooks.h"
#include "animed/importers/map_cells.h"
#include "animed/levels/core/level_set.h"
#include "common/core/error.h"

// Files of fixed-size level records with nothing after the last: a file may hold fewer
// records than a reader takes, but a record that the file cuts off is an error.
namespace importers::detail {

// The bytes of record i (1..) starting at `offset`, or an empty span when the file ends
// exactly there. Throws kit::Error naming the record when the file ends inside it.
inline std::span<const std::uint8_t> wholeRecord(std::span<const std::uint8_t> data, const std::string& name,
                                                 std::uint64_t offset, std::size_t recordSize, int i,
                                                 std::size_t needed = 0) {
    if (needed == 0) needed = recordSize;
    if (offset >= data.size()) return {};
    const std::uint64_t left = data.size() - offset;
    if (left < needed)
        throw kit::Error(name + " ends inside level record " + std::to_string(i) + ": it holds " +
                         std::to_string(left) + " of the record's " + std::to_string(needed) + " bytes");
    return data.subspan(static_cast<std::size_t>(offset), std::min<std::uint64_t>(left, recordSize));
}

[[noreturn]] inline void throwNoLevel(const std::string& name) { throw kit::Error(name + " holds no level"); }

// How a format lays out its records: record 1 at `first`, each `size` bytes of which the first
// `needed` must be there, at most `maxLevels` of them; each begins with a map of `columns` x
// `rows` bytes translated by `table`. `counted` and `sought` are the map search's bytes (-1:
// none); the player goes to the last cell that held `sought`.
struct RecordFormat {
    std::uint64_t first;
    std::size_t size, needed;
    int maxLevels;
    int columns, rows;
    const ByteCodeTable& table;
    int counted = -1, sought = -1;
};

// Reads the records one after another into levels 1, 2, ...: each level's map asking once per
// file about unknown bytes, then `rest(record, level, search)` for what else the record holds,
// also in the level where the user chose to stop, which is the last read. A file that holds no
// byte of a record is an error; the progress panel is shown while the records are read.
template <class Rest>
ImportResult readRecords(std::span<const std::uint8_t> data, const std::string& name, levels::LevelSet& set,
                         const ImportHooks& hooks, const RecordFormat& format, Rest rest) {
    if (data.size() <= format.first) throwNoLevel(name);
    ImportResult result;
    set.setCurrentLevel(1);
    const ReaderSession session(hooks, true);
    bool asked = false;
    for (int i = 1; i <= format.maxLevels && !result.stopped; ++i) {
        const std::uint64_t offset = format.first + static_cast<std::uint64_t>(i - 1) * format.size;
        const auto record = wholeRecord(data, name, offset, format.size, i, format.needed);
        if (record.empty()) break;
        levels::Level& level = set.level(i);
        MapSearch found;
        found.counted = format.counted;
        found.sought = format.sought;
        result.stopped =
            readRecordMap(record, format.columns, format.rows, format.table, level, asked, session, &found);
        placePlayer(found, format.columns, level.header);
        rest(record, level, static_cast<const MapSearch&>(found));
        set.setSourceOffset(i, static_cast<std::int32_t>(offset));
        session.advance(1);
    }
    set.normaliseSizes();
    return result;
}

}  // namespace importers::detail
