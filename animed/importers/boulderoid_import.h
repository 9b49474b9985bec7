#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "animed/levels/core/level_set.h"

// Boulderoid single-level text files (".map"): a few header lines, the width and height, the
// map lines and the level's timers and scores, one per line. Each file fills one level.
namespace importers {

// Reads one Boulderoid level from the file's bytes into level n of the set: its size, the
// cells its map lines cover, the player's place when the map has one, and the level
// time, diamonds to collect, diamond score, time score and amoeba growth. Nothing else of
// the level changes. A number line that is not a whole number throws kit::Error naming the
// file, the line and its text; what was stored before it stays.
//
// Lines end with CR LF, LF or a lone CR. Sizes above 64 x 32 are held at 64 and 32, negative
// ones count as 0, and 0 becomes 1; every map line the file's height announces is read, but
// characters and lines outside the 65 x 33 grid are dropped.
void importBoulderoidLevel(std::span<const std::uint8_t> data, const std::string& name, levels::LevelSet& set, int n);
void importBoulderoidLevel(const std::filesystem::path& file, levels::LevelSet& set, int n);

// Reads one file into the current level and moves on to the next level, unless the current
// one is level 100.
void ImportBoulderoid(const std::filesystem::path& file, levels::LevelSet& set);

struct BoulderoidImport {
    int imported = 0;                         // files read, in order
    std::vector<std::filesystem::path> left;  // files not read because level 100 was filled
};

// Several files into consecutive levels from the current one on, in the order given; the
// current level ends one past the last level filled (or at 100). Once level 100 has been
// filled the import stops and the remaining files are listed as left, so no file overwrites
// another's level. An error ends the import at the failing file (the current level is then
// that file's level) and the files after it are not read.
BoulderoidImport importBoulderoidFiles(const std::vector<std::filesystem::path>& files, levels::LevelSet& set);

// "Level 100 is the last level; these files were not imported: a.map, b.map"
std::string leftFilesMessage(const std::vector<std::filesystem::path>& left);

}  // namespace importers
