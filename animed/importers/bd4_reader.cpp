#include "animed/importers/bd4_reader.h"

#include "animed/importers/map_cells.h"
#include "animed/importers/record_file.h"
#include "animed/importers/tile_codes.h"

namespace importers {

namespace {

constexpr int kColumns = 64, kRows = 32;

std::uint16_t be16(std::span<const std::uint8_t> p, std::size_t at) {
    return static_cast<std::uint16_t>(p[at] << 8 | p[at + 1]);
}

void readParameters(std::span<const std::uint8_t> block, levels::LevelHeader& h) {
    namespace f = levels::field;
    using namespace bd4param;
    const struct {
        int from, to;
    } bytes[] = {
        {emeraldScore, f::emeraldScore}, {diamondScore, f::diamondScore},   {robotScore, f::robotScore},
        {shipScore, f::shipScore},       {bugScore, f::bugScore},           {yamScore, f::yamScore},
        {nutScore, f::nutScore},         {dynamiteScore, f::dynamiteScore}, {keyScore, f::keyScore},
        {timeScore, f::timeScore},       {levelTime, f::levelTime},         {diamondsToCollect, f::diamondsToCollect}};
    for (const auto& b : bytes) h.setU8(b.to, block[static_cast<std::size_t>(b.from)]);
    h.setU16(f::amoebaGrowth, block[amoebaGrowth]);
    h.setU16(f::magicTime, be16(block, magicTime));
    h.setU16(f::wheelTime, be16(block, wheelTime));
}

}  // namespace

ImportResult ReadBD4Level(std::span<const std::uint8_t> data, const std::string& name, levels::LevelSet& set,
                          const ImportHooks& hooks) {
    if (data.empty()) detail::throwNoLevel(name);
    ImportResult result;
    set.setCurrentLevel(1);
    const detail::ReaderSession session(hooks, true);
    static const detail::MapTable table(Bd4MapCodes);
    bool asked = false;
    for (int i = 1; i <= kBd4MaxLevels && !result.stopped; ++i) {
        const std::uint64_t offset = static_cast<std::uint64_t>(i - 1) * kBd4RecordSize;
        const auto record = detail::wholeRecord(data, name, offset, kBd4RecordSize, i);
        if (record.empty()) break;
        levels::Level& level = set.level(i);
        levels::LevelHeader& h = level.header;
        result.stopped = detail::readRecordMap(record, kColumns, kRows, table, level, asked, session);
        // Yam and parameters are read also for the level in which the user chose to stop.
        for (int p = 1; p <= 4; ++p)
            for (int r = 1; r <= 3; ++r)
                for (int c = 1; c <= 3; ++c)
                    h.setYam(p, c, r,
                             static_cast<std::uint8_t>(
                                 Bd4YamCodes[record[kBd4YamOffset +
                                                    static_cast<std::size_t>(9 * (p - 1) + 3 * (r - 1) + (c - 1))]]));
        const auto block = record.subspan(kBd4ParameterOffset);
        readParameters(block, h);
        const int word = be16(block, bd4param::playerPosition);
        const int column = word % kColumns, row = (word / kColumns) & 0xFF;
        h.setFellow(column, row);
        // A row beyond the level is kept in the header as the file says, but has no cell.
        if (row < kRows) level.grid.at(column, row) = levels::kVerevaRerivu;
        set.setSourceOffset(i, static_cast<std::int32_t>(offset));
        session.advance(1);
    }
    set.normaliseSizes();
    return result;
}

}  // namespace importers
