#pragma once
#include <array>
#include <cstdint>

#include "common/core/bytes.h"

namespace kit {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

using Palette256 = std::array<Rgb, 256>;

// An uncompressed 8-bit Windows bitmap: 54-byte header (colours used and important 256,
// resolution 0), 256 palette entries blue-green-red-0, rows bottom first padded to 4 bytes.
// pixels: width x height indices, top row first, rows back to back.
Bytes encodeBmp8(int width, int height, const Palette256& palette, const std::uint8_t* pixels);

}  // namespace kit
