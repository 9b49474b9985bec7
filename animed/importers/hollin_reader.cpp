#include "animed/importers/hollin_reader.h"

#include "animed/importers/map_cells.h"
#include "animed/importers/record_file.h"
#include "animed/importers/tile_codes.h"

namespace importers {

namespace {
constexpr int kColumns = 64, kRows = 32;
constexpr std::uint8_t kPlayer = 3;
}  // namespace

ImportResult ReadHollinLevel(std::span<const std::uint8_t> data, const std::string& name, levels::LevelSet& set,
                             const ImportHooks& hooks) {
    if (data.size() <= kHollinFirstRecord) detail::throwNoLevel(name);
    ImportResult result;
    set.setCurrentLevel(1);
    const detail::ReaderSession session(hooks, true);
    static const detail::MapTable table(HollinByteCodes);
    bool asked = false;
    for (int i = 1; i <= kHollinMaxLevels && !result.stopped; ++i) {
        const std::uint64_t offset = kHollinFirstRecord + static_cast<std::uint64_t>(i - 1) * kHollinRecordSize;
        const auto record = detail::wholeRecord(data, name, offset, kHollinRecordSize, i, kHollinUsedSize);
        if (record.empty()) break;
        levels::Level& level = set.level(i);
        levels::LevelHeader& h = level.header;
        detail::MapSearch found;
        found.sought = kPlayer;
        result.stopped = detail::readRecordMap(record, kColumns, kRows, table, level, asked, session, &found);
        if (found.last >= 0) h.setFellow(found.last % kColumns, found.last / kColumns);
        h.setU8(levels::field::diamondsToCollect, 0);
        h.setU8(levels::field::levelTime, 200);
        h.setU8(levels::field::emeraldScore, 3);
        // After a Yes too, the yam contents come from their place in the record.
        for (int p = 1; p <= 4; ++p)
            for (int r = 1; r <= 3; ++r)
                for (int c = 1; c <= 3; ++c)
                    h.setYam(
                        p, c, r,
                        yamByte(HollinByteCodes[record[kHollinYamOffset + static_cast<std::size_t>(
                                                                              9 * (p - 1) + 3 * (r - 1) + (c - 1))]]));
        set.setSourceOffset(i, static_cast<std::int32_t>(offset));
        session.advance(1);
    }
    set.normaliseSizes();
    return result;
}

}  // namespace importers
