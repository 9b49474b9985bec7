#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "animed/levels/core/level_set.h"
#include "common/core/bytes.h"

// The native level map file: "MirkBoulderMap", 0x0A, 0x0A, then level records of a
// 358-byte header and width x height cell bytes, row by row.
namespace levels {

// True when the first 12 bytes are exactly "MirkBoulderM".
bool isNativeMap(std::span<const std::uint8_t> first12);

// True when the bytes are a native map of exactly one level record, as a test run writes
// test.tmp.
bool isTestLevel(std::span<const std::uint8_t> data);
// Reads such a file's one level; throws kit::Error naming the file and what is wrong. A width
// or height of 0 becomes 1, as in a set.
void readTestLevel(std::span<const std::uint8_t> data, const std::string& name, Level& level);

// Reads a whole native file into the set (see the file layout); throws kit::Error.
void readNativeMap(std::span<const std::uint8_t> data, const std::string& name, LevelSet& set);
void readNativeMap(const std::filesystem::path& file, LevelSet& set);

// All 100 levels; every 14 (Yam Random) in the yam contents becomes 89 (Yam Up) in the set
// itself. Atomic save.
void Writelevel(const std::filesystem::path& file, LevelSet& set);
kit::Bytes encodeLevelSet(LevelSet& set);
// The current level alone, yam contents unchanged. Atomic save.
void WriteTestLevel(const std::filesystem::path& file, const LevelSet& set);
kit::Bytes encodeTestLevel(const LevelSet& set);

}  // namespace levels
