/*
 * Imports Supaplex levels by describing the record layout to the shared record reader, together
 * with a callback that fills header fields from the record's own bytes and from what the map
 * search found.
 */
#include "animed/importers/supaplex_reader.h"

#include "animed/importers/record_file.h"
#include "animed/importers/tile_codes.h"

namespace importers {

namespace {
constexpr int kMaxLevels = 100;
constexpr int kColumns = 60, kRows = 24;
// Offset inside the record, beyond the map's 60 * 24 = 1440 tile bytes.
constexpr std::size_t kInfotronsNeeded = 1470;
constexpr std::uint8_t kPlayer = 3, kInfotron = 4;
}  // namespace

ImportResult ReadSupaplexLevel(std::span<const std::uint8_t> data, const std::string& name, levels::LevelSet& set,
                               const ImportHooks& hooks) {
    detail::RecordFormat format{0,     kSupaplexRecordSize, kSupaplexRecordSize, kMaxLevels, kColumns,
                                kRows, SupaplexCodes};
    format.counted = kInfotron;
    format.sought = kPlayer;
    return detail::readRecords(
        data, name, set, hooks, format, [](auto record, levels::Level& level, const detail::MapSearch& found) {
            levels::LevelHeader& h = level.header;
            // A stored 0 falls back to the number counted in the map: 0 with 30 counted gives 30,
            // while a stored 12 stays 12 whatever the count.
            const std::uint8_t needed = record[kInfotronsNeeded];
            h.setU8(levels::field::diamondsToCollect, needed != 0 ? needed : static_cast<std::uint8_t>(found.count));
            h.setU8(levels::field::levelTime, 200);
            h.setU8(levels::field::emeraldScore, 3);
        });
}

}  // namespace importers
