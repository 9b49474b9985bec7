#pragma once
#include <cstdint>
#include <filesystem>
#include <span>

#include "animed/importers/import_hooks.h"
#include "animed/levels/core/level_set.h"

namespace levels {

// Which reader the open sequence chose for a file.
enum class LevelFileReader { None, Native, Caves, Supaplex, Bd4Binary, Bd4Text, Hollin };

// Reads a level file into the set as the open sequence does: the reader is chosen by the
// file name's extension, in any letter case (".caves", ".lev", ".bd4", ".bdpc", ".map",
// ".dat"); a ".map" goes to the native reader when its first 12 bytes say so, to the caves
// reader when they are "# Boulderoid" or "# CaveToMap ". An empty file, a ".map" of 12
// bytes or more with neither and any other extension read nothing: None. The foreign readers
// ask and show their progress through `hooks`; what they report comes back in `result`.
// Throws kit::Error from the reader.
LevelFileReader readLevelFile(const std::filesystem::path& file, LevelSet& set,
                              const importers::ImportHooks& hooks = {}, importers::ImportResult* result = nullptr);

// The same over the bytes of a file already read; `file` gives the name and extension.
LevelFileReader readLevelData(std::span<const std::uint8_t> data, const std::filesystem::path& file, LevelSet& set,
                              const importers::ImportHooks& hooks = {}, importers::ImportResult* result = nullptr);

// True when the file name's extension, in any letter case, is one a level reader takes.
bool namesLevelFormat(const std::filesystem::path& file);

// "native map", "caves", ... for messages.
const char* readerName(LevelFileReader reader);

}  // namespace levels
