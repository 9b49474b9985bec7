/*
 * Turns a level into one fixed-size BD4 record and puts it into an existing level file. ExportBD4
 * runs the steps: fill, size check, reading the target, patching, saving. The record writer takes
 * 64 x 32 cells whatever size the header gives, so the filling has to come before it.
 */
#include "animed/importers/bd4_export.h"

#include <algorithm>

#include "animed/importers/bd4_reader.h"
#include "animed/importers/tile_codes.h"
#include "animed/importers/yam_patterns.h"
#include "common/core/error.h"
#include "common/core/file_io.h"

namespace importers {

using namespace bd4export;

void fillBd4Walls(levels::Level& level) {
    const int w = level.header.width();
    const int h = level.header.height();
    // The upper bounds are inclusive, so the grid must have 65 columns and 33 rows; a 40 x 20
    // level gets columns 40 to 64, then rows 20 to 32.
    if (w < kColumns)
        for (int c = w; c <= kColumns; ++c)
            for (int r = 0; r < kRows; ++r) level.grid.at(c, r) = kSolidWall;
    if (h < kRows)
        for (int r = h; r <= kRows; ++r)
            for (int c = 0; c < kColumns; ++c) level.grid.at(c, r) = kSolidWall;
}

bool fitsBd4(const levels::LevelHeader& header) { return header.width() <= kColumns && header.height() <= kRows; }

void writeBd4Record(const levels::Level& level, std::span<std::uint8_t, kRecordSize> record) {
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            record[static_cast<std::size_t>(kColumns * r + c)] = Bd4ExportMapCodes[level.grid.at(c, r)];
    detail::writeYamPatterns(
        level.header, [&](std::size_t i, std::uint8_t code) { record[kYamOffset + i] = Bd4ExportYamCodes[code]; });
    // These offsets lie inside the map bytes, so writing the map after the marks would replace
    // them.
    for (std::size_t mark : kMarkOffsets) record[mark] = kMarkByte;
    // Column 5, row 4 gives 64 x 4 + 5 = 261, or 0x0105: bytes 1 and 5.
    const unsigned position =
        64u * static_cast<unsigned>(level.header.playerRow()) + static_cast<unsigned>(level.header.playerColumn());
    record[kPlayerOffset] = static_cast<std::uint8_t>(position >> 8);
    record[kPlayerOffset + 1] = static_cast<std::uint8_t>(position);
}

kit::Bytes exportIntoBd4File(kit::Bytes file, const levels::Level& level) {
    // Must precede the span below, since growing can move the buffer.
    if (file.size() < kRecordOffset + kRecordSize) file.resize(kRecordOffset + kRecordSize, 0);
    writeBd4Record(level, std::span<std::uint8_t, kRecordSize>(file.data() + kRecordOffset, kRecordSize));
    return file;
}

bool isBd4LevelFile(std::span<const std::uint8_t> data) {
    // Ten whole records go on to the reader, 80 records plus 1000 bytes do not; an empty file
    // passes here and is left for the reader to refuse.
    if (data.size() < kRecordOffset + kRecordSize && data.size() % kRecordSize != 0) return false;
    try {
        levels::LevelSet scratch;
        ReadBD4Level(data, "", scratch);
    } catch (const kit::Error&) {
        return false;
    }
    return true;
}

std::string notBd4LevelFileText(const std::filesystem::path& target) {
    return target.string() + " is not a BoulderDash 4 level file; nothing was written.";
}

kit::Bytes readBd4Target(const std::filesystem::path& target) {
    kit::Bytes file = kit::readFile(target);
    if (!isBd4LevelFile(file)) throw kit::Error(notBd4LevelFileText(target));
    return file;
}

void ExportBD4(levels::LevelSet& set, int n, const std::filesystem::path& target) {
    levels::Level& level = set.level(n);
    fillBd4Walls(level);
    if (!fitsBd4(level.header)) throw kit::Error(kBd4SizeMessage);
    kit::Bytes file = readBd4Target(target);
    kit::saveFileAtomic(target, exportIntoBd4File(std::move(file), level));
}

}  // namespace importers
