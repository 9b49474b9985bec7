#pragma once
// Bitmap files for tests, written the way common painting and conversion programs write
// 8-bit ones: a 40-, 108- or 124-byte information header, a colour table of the colours
// used, rows padded to 4 bytes, bottom-up unless the height is negative.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "animed/library/core/bitmap8.h"
#include "common/core/bytes.h"

namespace library::testing {

struct BmpLayout {
    int width = 0;
    int height = 0;  // negative: rows stored from the top down
    std::uint32_t headerSize = 40;
    std::uint16_t bitCount = 8;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;      // 0: 256 entries are written
    std::vector<RgbQuad> colors;       // the table written; missing entries are black
    std::vector<std::uint8_t> pixels;  // width x |height| values, top row first
    std::uint32_t gap = 0;             // bytes between the colour table and the pixels
};

inline RgbQuad rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return RgbQuad{b, g, r, 0}; }

inline kit::Bytes makeBmp(const BmpLayout& s) {
    const std::uint32_t entries = s.colorsUsed == 0 ? 256 : s.colorsUsed;
    const std::uint32_t rows = static_cast<std::uint32_t>(std::abs(s.height));
    const std::uint32_t stride = static_cast<std::uint32_t>(rowStride(s.width));
    const std::uint32_t offset = 14 + s.headerSize + entries * 4 + s.gap;
    kit::ByteWriter w;
    w.u8('B');
    w.u8('M');
    w.u32le(offset + stride * rows);
    w.u32le(0);
    w.u32le(offset);
    w.u32le(s.headerSize);
    w.i32le(s.width);
    w.i32le(s.height);
    w.u16le(1);
    w.u16le(s.bitCount);
    w.u32le(s.compression);
    w.u32le(stride * rows);
    w.i32le(2835);
    w.i32le(2835);
    w.u32le(s.colorsUsed);
    w.u32le(s.colorsUsed);
    if (s.headerSize >= 108) {
        w.zeros(16);          // channel masks, unused without bit fields
        w.u32le(0x73524742);  // colour space "sRGB"
        w.zeros(36 + 12);     // end points and gamma
        if (s.headerSize >= 124) {
            w.u32le(4);   // rendering intent: pictures
            w.zeros(12);  // no profile
        }
        w.zeros(s.headerSize - (s.headerSize >= 124 ? 124 : 108));
    } else if (s.headerSize > 40) {
        w.zeros(s.headerSize - 40);
    }
    for (std::uint32_t i = 0; i < entries; ++i) {
        const RgbQuad c = i < s.colors.size() ? s.colors[i] : RgbQuad{};
        w.u8(c.blue);
        w.u8(c.green);
        w.u8(c.red);
        w.u8(0);
    }
    for (std::uint32_t i = 0; i < s.gap; ++i) w.u8(0xEE);
    for (std::uint32_t k = 0; k < rows; ++k) {
        const std::uint32_t row = s.height > 0 ? rows - 1 - k : k;  // the file's k-th row
        for (int x = 0; x < s.width; ++x) {
            const std::size_t i =
                static_cast<std::size_t>(row) * static_cast<std::size_t>(s.width) + static_cast<std::size_t>(x);
            w.u8(i < s.pixels.size() ? s.pixels[i] : 0);
        }
        w.zeros(stride - static_cast<std::uint32_t>(s.width));
    }
    return w.take();
}

// 3 x 2 with values 0 5 5 / 5 2 0: entry 5 a red that is no system colour, entry 0 white.
inline kit::Bytes redBmp(std::uint32_t headerSize = 40) {
    BmpLayout s;
    s.width = 3;
    s.height = 2;
    s.headerSize = headerSize;
    s.colorsUsed = 6;
    s.colors = {rgb(255, 255, 255), rgb(1, 1, 1), rgb(0, 0, 128), rgb(3, 3, 3), rgb(4, 4, 4), rgb(250, 0, 0)};
    s.pixels = {0, 5, 5, 5, 2, 0};
    return makeBmp(s);
}

}  // namespace library::testing
