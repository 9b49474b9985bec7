/*
 * Reads the fixed-size records through the shared readRecords, giving it the layout and a function
 * that sets each level's fixed values and yam contents.
 */
#include "animed/importers/hollin_reader.h"

#include "animed/importers/record_file.h"
#include "animed/importers/tile_codes.h"
#include "animed/importers/yam_patterns.h"

namespace importers {

namespace {
constexpr int kColumns = 64, kRows = 32;
constexpr std::uint8_t kPlayer = 3;
}  // namespace

ImportResult ReadHollinLevel(std::span<const std::uint8_t> data, const std::string& name, levels::LevelSet& set,
                             const ImportHooks& hooks) {
    detail::RecordFormat format{
        kHollinFirstRecord, kHollinRecordSize, kHollinUsedSize, kHollinMaxLevels, kColumns, kRows, HollinByteCodes};
    format.sought = kPlayer;
    // The last yam byte is at 2048 + 4 x 9 - 1 = 2083, so `record` must hold at least the 2084
    // bytes of kHollinUsedSize.
    return detail::readRecords(data, name, set, hooks, format, [](auto record, levels::Level& level, const auto&) {
        levels::LevelHeader& h = level.header;
        h.setU8(levels::field::diamondsToCollect, 0);
        h.setU8(levels::field::levelTime, 200);
        h.setU8(levels::field::emeraldScore, 3);
        // After a Yes too, the yam contents come from their place in the record.
        detail::readYamPatterns(h,
                                [&](std::size_t i) { return yamByte(HollinByteCodes[record[kHollinYamOffset + i]]); });
    });
}

}  // namespace importers
