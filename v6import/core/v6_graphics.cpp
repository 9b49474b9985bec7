/*
 * Turns sprites from planar file bytes into one colour index per pixel and back, leaving the bit
 * work to kit::bitplanes.
 */
#include "v6import/core/v6_graphics.h"

#include <cstring>

#include "common/core/bitplanes.h"

namespace v6import {

void decodeSprite(std::span<const std::uint8_t> data, DecodeMode mode, int sprite, std::uint8_t* out,
                  std::ptrdiff_t stride) {
    const std::size_t size = spriteBytesOf(mode);
    // The division drops an incomplete last sprite: 200 ECS bytes give 200 / 128 = 1, so only
    // sprite 0 is inside.
    const bool inside = sprite >= 0 && static_cast<std::size_t>(sprite) < data.size() / size;
    if (!inside) {
        // Clears row by row because `out` may be a cell of a wider picture, whose neighbouring
        // cells must keep their pixels.
        for (int y = 0; y < kSpriteSize; ++y) std::memset(out + y * stride, 0, kSpriteSize);
        return;
    }
    const std::uint8_t* base = data.data() + static_cast<std::size_t>(sprite) * size;
    kit::bitplanes::decode(base, planesOf(mode), out, stride);
}

SpritePixels decodeSprite(std::span<const std::uint8_t> data, DecodeMode mode, int sprite) {
    SpritePixels pixels{};
    decodeSprite(data, mode, sprite, pixels.data(), kSpriteSize);
    return pixels;
}

kit::Bytes encodeSprite(const SpritePixels& pixels, DecodeMode mode) {
    kit::Bytes out(spriteBytesOf(mode), 0);
    kit::bitplanes::encode(pixels.data(), planesOf(mode), out.data());
    return out;
}

}  // namespace v6import
