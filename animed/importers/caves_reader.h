#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "animed/importers/import_hooks.h"
#include "animed/levels/core/level_set.h"

// Amiga Rivirav Dash caves files, and the Boulderoid and CaveToMap text maps that share their
// layout: levels introduced by "mapstart", with their width and height as two digits each at
// fixed places on the two lines before the marker. At most 25 levels, into levels 1 to 25.
namespace importers {

// Caves files end their lines with LF, the Boulderoid and CaveToMap maps with CR LF.
enum class CavesLineMode { Lf, Crlf };

// Throws kit::Error naming the file and the level where the file falls short; the levels read
// before stay, the failing level is not changed.
ImportResult ReadABDLevel(std::span<const std::uint8_t> data, const std::string& name, CavesLineMode mode,
                          levels::LevelSet& set, const ImportHooks& hooks = {});

}  // namespace importers
