#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace levels {

// The names of the object codes: entry i names code i+1.
// The list built into the program, used when objectlist.txt cannot be read:
// "1 :Dirt" ... "228:Hatch".
const std::vector<std::string>& builtinObjectNames();

// Reads the object list file (one line per code from 0) and drops its first line.
// Throws kit::Error when the file cannot be read.
std::vector<std::string> readObjectList(const std::filesystem::path& path);
// The same over the file's bytes.
std::vector<std::string> parseObjectList(std::span<const std::uint8_t> data);

}  // namespace levels
