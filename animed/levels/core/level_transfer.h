#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "animed/levels/core/level_set.h"
#include "common/core/bytes.h"

// Whole levels: copied, exchanged, and passed through the clipboard.
namespace levels {

// The MIME type of a whole level on the system clipboard.
inline constexpr const char* kLevelMimeType = "application/x-rivirav-level";

// True when no cell of the level's width x height holds anything (0 or nothing at all).
bool levelIsEmpty(const Level& level);

// Level `from` (header and cells) replaces level `to`.
void copyLevel(LevelSet& set, int from, int to);
void exchangeLevels(LevelSet& set, int a, int b);

// Clipboard form: "RDLEVEL1", the 358 header bytes, then all 65 x 33 cells column by column
// as signed 32-bit little-endian values -1..255.
kit::Bytes encodeLevel(const Level& level);
// Throws kit::Error naming `name` for anything but that form, or for a size beyond 64 x 32.
Level decodeLevel(std::span<const std::uint8_t> data, const std::string& name);

}  // namespace levels
