#include "animed/importers/supaplex_reader.h"

#include <algorithm>

#include "animed/importers/map_cells.h"
#include "animed/importers/record_file.h"
#include "animed/importers/tile_codes.h"

namespace importers {

namespace {
constexpr int kMaxLevels = 100;
constexpr int kColumns = 60, kRows = 24;
constexpr std::size_t kInfotronsNeeded = 1470;
constexpr std::uint8_t kPlayer = 3, kInfotron = 4;
}  // namespace

ImportResult ReadSupaplexLevel(std::span<const std::uint8_t> data, const std::string& name, levels::LevelSet& set,
                               const ImportHooks& hooks) {
    if (data.empty()) detail::throwNoLevel(name);
    ImportResult result;
    set.setCurrentLevel(1);
    const detail::ReaderSession session(hooks, true);
    static const detail::MapTable table(SupaplexCodes);
    bool asked = false;
    for (int i = 1; i <= kMaxLevels && !result.stopped; ++i) {
        const std::uint64_t offset = static_cast<std::uint64_t>(i - 1) * kSupaplexRecordSize;
        const auto record = detail::wholeRecord(data, name, offset, kSupaplexRecordSize, i);
        if (record.empty()) break;
        levels::Level& level = set.level(i);
        levels::LevelHeader& h = level.header;
        detail::MapSearch found;
        found.counted = kInfotron;
        found.sought = kPlayer;
        result.stopped = detail::readRecordMap(record, kColumns, kRows, table, level, asked, session, &found);
        if (found.last >= 0) h.setFellow(found.last % kColumns, found.last / kColumns);
        const auto infotrons = found.count;
        const std::uint8_t needed = record[kInfotronsNeeded];
        h.setU8(levels::field::diamondsToCollect, needed != 0 ? needed : static_cast<std::uint8_t>(infotrons));
        h.setU8(levels::field::levelTime, 200);
        h.setU8(levels::field::emeraldScore, 3);
        set.setSourceOffset(i, static_cast<std::int32_t>(offset));
        session.advance(1);
    }
    set.normaliseSizes();
    return result;
}

}  // namespace importers
