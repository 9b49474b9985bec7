#pragma once
#include <cstddef>
#include <cstdint>

#include "animed/levels/core/level_set.h"

// The four yam patterns of 3 x 3 contents as the foreign formats store them: pattern after
// pattern, each row by row. Entry i of that order is pattern 1 + i / 9, row 1 + i % 9 / 3,
// column 1 + i % 3.
namespace importers::detail {

constexpr int kYamPatterns = 4;
constexpr std::size_t kYamEntries = 9 * kYamPatterns;

// Sets every yam content of the header to `contentOf(i)` (one byte) for entry i.
template <class ContentOf>
void readYamPatterns(levels::LevelHeader& header, ContentOf contentOf) {
    for (std::size_t i = 0; i < kYamEntries; ++i) {
        const int p = 1 + static_cast<int>(i / 9), r = 1 + static_cast<int>(i % 9 / 3), c = 1 + static_cast<int>(i % 3);
        header.setYam(p, c, r, contentOf(i));
    }
}

// Calls `put(i, content)` for every entry i with the header's yam content there.
template <class Put>
void writeYamPatterns(const levels::LevelHeader& header, Put put) {
    for (std::size_t i = 0; i < kYamEntries; ++i) {
        const int p = 1 + static_cast<int>(i / 9), r = 1 + static_cast<int>(i % 9 / 3), c = 1 + static_cast<int>(i % 3);
        put(i, header.yam(p, c, r));
    }
}

}  // namespace importers::detail
