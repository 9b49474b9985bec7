#pragma once
// The largest level set there is: 100 levels of 64 x 32, every header byte after the
// signature and every cell set, for the benchmarks that read, write or copy a whole set.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "animed/levels/core/level_set.h"

namespace bench {

inline std::unique_ptr<levels::LevelSet> fullLevelSet() {
    auto set = std::make_unique<levels::LevelSet>();
    for (int n = 1; n <= levels::kLevelCount; ++n) {
        levels::LevelHeader& h = set->header(n);
        for (std::size_t i = 2; i < levels::kHeaderSize; ++i) h.bytes[i] = static_cast<std::uint8_t>(i * 7 + n);
        h.setWidth(levels::kMaxWidth);
        h.setHeight(levels::kMaxHeight);
        for (int c = 0; c < levels::kMaxWidth; ++c)
            for (int r = 0; r < levels::kMaxHeight; ++r) set->cell(n, c, r) = (c * 5 + r * 3 + n) % 256;
    }
    return set;
}

}  // namespace bench
