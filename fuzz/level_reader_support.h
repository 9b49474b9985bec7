#pragma once
// Shared by the fuzz targets of the foreign level readers and their seed programs.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "animed/importers/import_hooks.h"
#include "animed/importers/tile_codes.h"
#include "animed/levels/core/level_set.h"
#include "common/core/bytes.h"
#include "common/core/error.h"

namespace kitfuzz {

// Feeds the bytes to a reader `read(bytes, set, hooks)`: it may refuse them, but never reach
// outside its input or a level's grid, nor leave a level larger than the grid. The question
// whose number the last byte names is answered Yes, so both answers are tried.
template <class Read>
int fuzzLevelReader(const std::uint8_t* data, std::size_t size, Read read) {
    auto set = std::make_unique<levels::LevelSet>();
    const auto bytes = size == 0 ? std::span<const std::uint8_t>() : std::span<const std::uint8_t>(data, size);
    int question = 0;
    const int yesAt = size > 0 ? data[size - 1] % 8 : 0;
    importers::ImportHooks hooks;
    hooks.askUnknown = [&](const std::string&) { return question++ == yesAt; };
    try {
        read(bytes, *set, hooks);
    } catch (const kit::Error&) {
    }
    for (int n = 1; n <= levels::kLevelCount; ++n)
        if (set->header(n).width() > levels::kMaxWidth || set->header(n).height() > levels::kMaxHeight) std::abort();
    return 0;
}

// Seeds: files of whole records whose map bytes are codes the format's table knows, so
// fuzzing starts inside the map translation, not at its first check.

// The bytes a table translates to an object code, in byte order.
inline std::vector<std::uint8_t> knownBytes(const importers::ByteCodeTable& table) {
    std::vector<std::uint8_t> out;
    for (int b = 0; b < 256; ++b)
        if (table[static_cast<std::uint8_t>(b)] != importers::kUnknownMarker)
            out.push_back(static_cast<std::uint8_t>(b));
    return out;
}

// `count` records of `recordSize` bytes; the first `mapSize` bytes of each cycle through the
// known bytes (from a different start per record), the rest is `fill`.
inline kit::Bytes knownRecords(const importers::ByteCodeTable& table, int count, std::size_t recordSize,
                               std::size_t mapSize, std::uint8_t fill = 0) {
    const std::vector<std::uint8_t> known = knownBytes(table);
    kit::Bytes out(static_cast<std::size_t>(count) * recordSize, fill);
    for (int r = 0; r < count; ++r)
        for (std::size_t i = 0; i < mapSize && !known.empty(); ++i)
            out[static_cast<std::size_t>(r) * recordSize + i] =
                known[(i * 7 + static_cast<std::size_t>(r)) % known.size()];
    return out;
}

// Seed programs check what they wrote: reading `bytes` (every question answered No) asks a
// question exactly when `asks`; otherwise the program ends with status 1 naming the seed.
template <class Read>
void expectQuestion(const std::string& seed, std::span<const std::uint8_t> bytes, bool asks, Read read) {
    auto set = std::make_unique<levels::LevelSet>();
    int questions = 0;
    importers::ImportHooks hooks;
    hooks.askUnknown = [&](const std::string&) {
        ++questions;
        return false;
    };
    try {
        read(bytes, *set, hooks);
    } catch (const kit::Error&) {
    }
    if ((questions > 0) != asks) {
        std::fprintf(stderr, "seed %s %s\n", seed.c_str(),
                     asks ? "holds no code its reader does not know" : "holds a code its reader does not know");
        std::exit(1);
    }
}

}  // namespace kitfuzz
