#pragma once
// Graphics files for the tests, made in code.
#include <cstddef>
#include <cstdint>

#include "common/core/bytes.h"
#include "v6import/core/v6_graphics.h"

namespace v6import::testing {

// A file of every sprite: sprite n has index (n + x + y) mod colours at (x, y).
inline kit::Bytes patternFile(DecodeMode mode) {
    kit::Bytes file;
    const int colours = 1 << planesOf(mode);
    for (int n = 0; n < kSpriteCount; ++n) {
        SpritePixels p{};
        for (int i = 0; i < kSpritePixelCount; ++i)
            p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((n + i % 16 + i / 16) % colours);
        const kit::Bytes s = encodeSprite(p, mode);
        file.insert(file.end(), s.begin(), s.end());
    }
    return file;
}

}  // namespace v6import::testing
