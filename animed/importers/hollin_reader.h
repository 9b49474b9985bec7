#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "animed/importers/import_hooks.h"
#include "animed/levels/core/level_set.h"

// Hollin Rivirav level files (".bdpc"): 368 bytes not looked at, then records of 2304 bytes
// (a map of 64 x 32 bytes, 4 yam patterns of 3 x 3 bytes row by row, 220 bytes not looked
// at), read into levels 1 to 80. The last record may stop after its yam bytes.
namespace importers {

constexpr std::size_t kHollinFirstRecord = 368;
constexpr std::size_t kHollinRecordSize = 2304;
constexpr std::size_t kHollinYamOffset = 2048;
constexpr std::size_t kHollinUsedSize = 2084;  // map and yam
constexpr int kHollinMaxLevels = 80;

// Where the hidden "Load Hollin" button reads from.
inline constexpr const char* kHollinFixedPath = "c:\\windows\\desktop\\boulderPC\\data\\levels.map";

// Throws kit::Error, changing nothing, for a file without a record; and for one whose last
// record ends before its yam bytes (naming it; the levels before stay, its level is not changed).
ImportResult ReadHollinLevel(std::span<const std::uint8_t> data, const std::string& name, levels::LevelSet& set,
                             const ImportHooks& hooks = {});

}  // namespace importers
