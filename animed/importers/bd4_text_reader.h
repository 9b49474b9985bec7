#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "animed/importers/import_hooks.h"
#include "animed/levels/core/level_set.h"

// BoulderDash 4 text levels (".bd4"): one level of 64 x 32 two-character codes after 108
// leading bytes, then 4 yam patterns of 3 lines of 3 codes; read into level 1.
namespace importers {

constexpr std::size_t kBd4TextMapOffset = 108;
constexpr std::size_t kBd4TextLineSize = 129;  // 64 codes and one byte not looked at
constexpr std::size_t kBd4TextYamOffset = 4236;
constexpr std::size_t kBd4TextYamLineSize = 7;  // 3 codes and one byte not looked at
constexpr std::size_t kBd4TextSize = 4320;

// Throws kit::Error, before level 1 changes, for a file shorter than 4320 bytes.
ImportResult ReadBD4V2Level(std::span<const std::uint8_t> data, const std::string& name, levels::LevelSet& set,
                            const ImportHooks& hooks = {});

}  // namespace importers
