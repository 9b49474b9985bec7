#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "animed/levels/core/level_set.h"
#include "common/core/bytes.h"

// The export of one level into an installed BoulderDash 4's level file, as its level record
// 82, so that the level can be played there at once.
namespace importers {

namespace bd4export {
constexpr int kRecordNumber = 82;                                         // counted from 1
constexpr std::size_t kRecordSize = 2106;                                 // map 2048, yam 36, parameters 22
constexpr std::size_t kRecordOffset = (kRecordNumber - 1) * kRecordSize;  // 170586
constexpr std::size_t kYamOffset = 2048;
constexpr std::size_t kPlayerOffset = 2084 + 12;  // big-endian 64 x row + column
// The game wants these two map bytes (column 63 of rows 30 and 31) to hold 116.
constexpr std::size_t kMarkOffsets[] = {1983, 2047};
constexpr std::uint8_t kMarkByte = 116;
constexpr int kColumns = 64, kRows = 32;
constexpr int kSolidWall = 6;
}  // namespace bd4export

inline constexpr const char* kBd4SizeMessage = "BD4 has a maximum level size of 64x32. ";
inline constexpr const char* kBd4LevelFileName = "bd4.lev";
inline constexpr const char* kBd4ProgramName = "BD4.exe";

// Cells outside the level become Solid Wall: columns width..64 of rows 0..31 when the level
// is narrower than 64, rows height..32 of columns 0..63 when it is lower than 32. The size
// stays. The export does this to the level in memory before it writes.
void fillBd4Walls(levels::Level& level);

// The level fits a BD4 record: at most 64 x 32.
bool fitsBd4(const levels::LevelHeader& header);

// Writes the level's map, its yam patterns 1 to 4, the two marks and the player's position
// into a record; every other byte of the record keeps what it holds.
void writeBd4Record(const levels::Level& level, std::span<std::uint8_t, bd4export::kRecordSize> record);

// The level file with record 82 written from the level; a file that ends before the record
// is complete grows, zero bytes filling any gap.
kit::Bytes exportIntoBd4File(kit::Bytes file, const levels::Level& level);

// A file the export may write into: one the BD4 reader reads, which, when it ends before record
// 82, ends where one of its records ends (such a file is completed to the record). A file of
// another kind chosen by mistake must not be grown and overwritten.
bool isBd4LevelFile(std::span<const std::uint8_t> data);

// "NAME is not a BoulderDash 4 level file; nothing was written."
std::string notBd4LevelFileText(const std::filesystem::path& target);

// The level file `target` as the export finds it. Throws kit::Error naming it when it cannot
// be read, and "NAME is not a BoulderDash 4 level file; nothing was written." when it is not
// such a file.
kit::Bytes readBd4Target(const std::filesystem::path& target);

// The whole export of level n into the level file `target`: the wall filling, then the size
// check (kit::Error with the size message; nothing written), then the target is read as
// readBd4Target reads it, changed in memory and saved atomically, so a failed write leaves the
// old file whole.
void ExportBD4(levels::LevelSet& set, int n, const std::filesystem::path& target);

}  // namespace importers
