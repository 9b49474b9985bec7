/*
 * Wraps fuzzer input as a span and gives seed programs their output directory and two ways to
 * write a file, from bytes or from text. seedDir creates the directory, so it is called before
 * writeSeed.
 */
#pragma once
// Shared by the fuzz targets and their seed programs.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "common/core/bytes.h"
#include "common/core/file_io.h"

namespace kitfuzz {

inline std::span<const std::uint8_t> bytes(const std::uint8_t* data, std::size_t size) {
    // For size 0 the pointer is not used at all, whatever it holds.
    return size == 0 ? std::span<const std::uint8_t>() : std::span<const std::uint8_t>(data, size);
}

// Seed programs: "<name>_seeds DIR" writes its files into DIR.
inline std::filesystem::path seedDir(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        // Ends the whole program, so callers need no check of their own.
        std::exit(2);
    }
    std::filesystem::create_directories(argv[1]);
    return argv[1];
}

inline void writeSeed(const std::filesystem::path& dir, const std::string& name, std::span<const std::uint8_t> data) {
    kit::saveFileAtomic(dir / name, kit::Bytes(data.begin(), data.end()));
}

inline void writeSeed(const std::filesystem::path& dir, const std::string& name, const std::string& text) {
    kit::saveFileAtomic(dir / name, kit::Bytes(text.begin(), text.end()));
}

}  // namespace kitfuzz
