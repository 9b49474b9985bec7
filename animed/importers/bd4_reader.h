#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "animed/importers/import_hooks.h"
#include "animed/levels/core/level_set.h"

// BoulderDash 4 binary level files (".lev"): records of 2106 bytes, read into levels 1 to 80.
// A record is a map of 64 x 32 bytes, 4 yam patterns of 3 x 3 bytes (row by row) and a block
// of parameters; the BD4 export writes the same record.
namespace importers {

constexpr std::size_t kBd4MapSize = 2048;
constexpr std::size_t kBd4YamOffset = 2048;
constexpr std::size_t kBd4ParameterOffset = 2084;
constexpr std::size_t kBd4RecordSize = 2106;
constexpr int kBd4MaxLevels = 80;

// Offsets in the parameter block (multi-byte values big-endian).
namespace bd4param {
constexpr int emeraldScore = 0, diamondScore = 1, robotScore = 2, shipScore = 3, bugScore = 4, yamScore = 5,
              nutScore = 6, dynamiteScore = 7, keyScore = 8, timeScore = 9, levelTime = 10, diamondsToCollect = 11,
              playerPosition = 12, amoebaGrowth = 17, magicTime = 18, wheelTime = 20;
}  // namespace bd4param

// Throws kit::Error for an empty file, and for one that ends inside a record (naming it; the
// levels before stay, the record's level is not changed).
ImportResult ReadBD4Level(std::span<const std::uint8_t> data, const std::string& name, levels::LevelSet& set,
                          const ImportHooks& hooks = {});

}  // namespace importers
