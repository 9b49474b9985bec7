/*
 * Turns BD4 binary records into levels. The record layout, the limits and the map code table go to
 * the shared readRecords, and the lambda passed with them fills in what follows the map: yam
 * patterns, then scores and times, then the player's position in both header and grid.
 */
#include "animed/importers/bd4_reader.h"

#include "animed/importers/record_file.h"
#include "animed/importers/tile_codes.h"
#include "animed/importers/yam_patterns.h"

namespace importers {

namespace {

constexpr int kColumns = 64, kRows = 32;

// High byte first: bytes 1 and 2 give 258. The caller must make sure that at + 1 still lies inside
// p.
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
    // The last value of the block: offset 20 takes bytes 20 and 21 of its 22.
    h.setU16(f::wheelTime, be16(block, wheelTime));
}

}  // namespace

ImportResult ReadBD4Level(std::span<const std::uint8_t> data, const std::string& name, levels::LevelSet& set,
                          const ImportHooks& hooks) {
    const detail::RecordFormat format{0, kBd4RecordSize, kBd4RecordSize, kBd4MaxLevels, kColumns, kRows, Bd4MapCodes};
    return detail::readRecords(data, name, set, hooks, format, [](auto record, levels::Level& level, const auto&) {
        levels::LevelHeader& h = level.header;
        // Yam and parameters are read also for the level in which the user chose to stop.
        detail::readYamPatterns(h, [&](std::size_t i) { return yamByte(Bd4YamCodes[record[kBd4YamOffset + i]]); });
        const auto block = record.subspan(kBd4ParameterOffset);
        readParameters(block, h);
        const int word = be16(block, bd4param::playerPosition);
        // The word counts cells row by row, so 130 gives column 2, row 2. The mask holds the row
        // to 0 to 255: 16384 would be row 256 and becomes row 0.
        const int column = word % kColumns, row = (word / kColumns) & 0xFF;
        h.setPlayer(column, row);
        // A row beyond the level is kept in the header as the file says, but has no cell.
        if (row < kRows) level.grid.at(column, row) = levels::kPlayer;
    });
}

}  // namespace importers
