#pragma once
// Shared by the fuzz targets and their seed programs.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <unistd.h>

#include "common/core/bytes.h"
#include "common/core/file_io.h"

namespace kitfuzz {

inline std::span<const std::uint8_t> bytes(const std::uint8_t* data, std::size_t size) {
    return size == 0 ? std::span<const std::uint8_t>() : std::span<const std::uint8_t>(data, size);
}

// For readers that only take a file name: the input written to a file of this process's own
// temporary folder, under the given name.
inline std::filesystem::path asFile(const std::uint8_t* data, std::size_t size, const std::string& name) {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("kit_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    const auto path = dir / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

// Seed programs: "<name>_seeds DIR" writes its files into DIR.
inline std::filesystem::path seedDir(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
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
