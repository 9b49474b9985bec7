#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "animed/importers/import_hooks.h"
#include "animed/levels/core/level_set.h"

// Supaplex level files (".dat"): records of 1536 bytes, a map of 60 x 24 tile bytes first.
// The first 100 records become levels 1 to 100.
namespace importers {

constexpr std::size_t kSupaplexRecordSize = 1536;

// Throws kit::Error for an empty file, and for one that ends inside a record (naming it; the
// levels before stay, the record's level is not changed).
ImportResult ReadSupaplexLevel(std::span<const std::uint8_t> data, const std::string& name, levels::LevelSet& set,
                               const ImportHooks& hooks = {});

}  // namespace importers
