#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "common/core/bytes.h"

namespace kit {

// The whole file; throws kit::Error "Cannot open NAME: reason" naming the path as given.
Bytes readFile(const std::filesystem::path& path);
// At most the file's first `limit` bytes (all of a shorter file); errors as readFile.
Bytes readFilePrefix(const std::filesystem::path& path, std::size_t limit);

// Writes to a temporary file beside the target and renames it over the target once
// everything is on disk, so a failed save leaves the previous file whole.
// Throws kit::Error "Cannot save NAME: reason; the previous file is unchanged".
void saveFileAtomic(const std::filesystem::path& path, const Bytes& data);

namespace testing {
// When set, a save whose target path makes it return true fails part way, as a full disk would.
extern std::function<bool(const std::filesystem::path&)> failSave;
}  // namespace testing

}  // namespace kit
