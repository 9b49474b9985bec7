#include "v6import/v6_graphics.h"

#include <cstring>

namespace v6import {

namespace {

// For every plane byte, its 8 pixel bits spread one to a byte in pixel order. Shifting the
// 64-bit word left by the plane number moves each bit inside its own byte (at most bit 5),
// so a row of 8 pixels is built with one lookup and one OR per plane.
struct SpreadTable {
    std::uint64_t word[256];
    SpreadTable() {
        for (int v = 0; v < 256; ++v) {
            std::uint8_t bytes[8];
            for (int k = 0; k < 8; ++k) bytes[k] = static_cast<std::uint8_t>((v >> (7 - k)) & 1);
            std::memcpy(&word[v], bytes, 8);
        }
    }
};

const SpreadTable& spread() {
    static const SpreadTable table;
    return table;
}

}  // namespace

void decodeSprite(std::span<const std::uint8_t> data, DecodeMode mode, int sprite,
                  std::uint8_t* out, std::ptrdiff_t stride) {
    const std::size_t size = spriteBytesOf(mode);
    const bool inside = sprite >= 0 && static_cast<std::size_t>(sprite) < data.size() / size;
    if (!inside) {
        for (int y = 0; y < kSpriteSize; ++y) std::memset(out + y * stride, 0, kSpriteSize);
        return;
    }
    const std::uint8_t* base = data.data() + static_cast<std::size_t>(sprite) * size;
    const int planes = planesOf(mode);
    const std::uint64_t* table = spread().word;
    for (int y = 0; y < kSpriteSize; ++y) {
        std::uint64_t left = 0, right = 0;
        for (int p = 0; p < planes; ++p) {
            const std::uint8_t* row = base + kPlaneBytes * static_cast<std::size_t>(p) + 2 * static_cast<std::size_t>(y);
            left |= table[row[0]] << p;
            right |= table[row[1]] << p;
        }
        std::uint8_t* line = out + y * stride;
        std::memcpy(line, &left, 8);
        std::memcpy(line + 8, &right, 8);
    }
}

SpritePixels decodeSprite(std::span<const std::uint8_t> data, DecodeMode mode, int sprite) {
    SpritePixels pixels{};
    decodeSprite(data, mode, sprite, pixels.data(), kSpriteSize);
    return pixels;
}

kit::Bytes encodeSprite(const SpritePixels& pixels, DecodeMode mode) {
    const int planes = planesOf(mode);
    kit::Bytes out(spriteBytesOf(mode), 0);
    for (int p = 0; p < planes; ++p) {
        for (int i = 0; i < static_cast<int>(kPlaneBytes); ++i) {
            std::uint8_t v = 0;
            for (int k = 0; k < 8; ++k)
                if ((pixels[static_cast<std::size_t>(8 * i + k)] >> p) & 1) v |= static_cast<std::uint8_t>(0x80 >> k);
            out[kPlaneBytes * static_cast<std::size_t>(p) + static_cast<std::size_t>(i)] = v;
        }
    }
    return out;
}

}  // namespace v6import
