#pragma once
// Sheets for the tests, made in code.
#include <vector>

#include "spriteedit/core/sprite_sheet.h"

namespace spriteedit::testing {

// A loaded sheet whose every pixel tells where it is, with a palette of distinct colours.
inline SpriteSheet patternSheet(int cellSize) {
    SpriteSheet s;
    s.cellSize = cellSize;
    for (int n = 0; n < kCellCount; ++n)
        for (int y = 0; y < cellSize; ++y)
            for (int x = 0; x < cellSize; ++x)
                at(s.cells[static_cast<std::size_t>(n)], x, y) =
                    static_cast<std::uint8_t>((n * 7 + x * 3 + y * 5) % 251 + 1);
    for (int i = 0; i < 256; ++i)
        s.palette[static_cast<std::size_t>(i)] = kit::Rgb{
            static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i * 3)};
    s.loaded = true;
    return s;
}

inline void fillCell(SpriteSheet& s, int cell, std::uint8_t v) {
    for (int y = 0; y < s.cellSize; ++y)
        for (int x = 0; x < s.cellSize; ++x) at(s.cells[static_cast<std::size_t>(cell)], x, y) = v;
}

// How a bitmap file other than Save Bmp's may be laid out.
struct BmpForm {
    std::uint32_t infoSize = 40;  // 124 is what many painting programs write
    std::uint32_t colours = 256;  // entries written; the header says 0 for 256 when zeroForAll
    bool zeroForAll = false;
    bool topDown = false;  // a negative height, rows top first
    std::uint16_t bits = 8;
    std::uint32_t compression = 0;  // the field only; the rows are written plain
    std::uint32_t gap = 0;          // bytes between the colour table and the pixels
};

// A bitmap file of width x height pixels (top row first, rows back to back) in the given form.
inline kit::Bytes writeBmp(int width, int height, const kit::Palette256& palette,
                           const std::vector<std::uint8_t>& pixels, const BmpForm& form) {
    const std::size_t stride = (static_cast<std::size_t>(width) + 3) / 4 * 4;
    const std::size_t offset = 14 + form.infoSize + 4 * form.colours + form.gap;
    kit::Bytes b(offset + stride * static_cast<std::size_t>(height), 0);
    auto put = [&](std::size_t at, std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, static_cast<std::uint32_t>(b.size()), 4);
    put(10, static_cast<std::uint32_t>(offset), 4);
    put(14, form.infoSize, 4);
    put(18, static_cast<std::uint32_t>(width), 4);
    put(22, static_cast<std::uint32_t>(form.topDown ? -height : height), 4);
    put(26, 1, 2);
    put(28, form.bits, 2);
    put(30, form.compression, 4);
    put(34, static_cast<std::uint32_t>(stride * static_cast<std::size_t>(height)), 4);
    put(46, form.zeroForAll ? 0 : form.colours, 4);
    for (std::size_t i = 0; i < form.colours; ++i) {
        b[14 + form.infoSize + 4 * i] = palette[i].b;
        b[14 + form.infoSize + 4 * i + 1] = palette[i].g;
        b[14 + form.infoSize + 4 * i + 2] = palette[i].r;
    }
    for (int y = 0; y < height; ++y) {
        const int stored = form.topDown ? y : height - 1 - y;
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                    b.begin() + static_cast<std::ptrdiff_t>(offset + stride * static_cast<std::size_t>(stored)));
    }
    return b;
}

inline kit::Bytes writeBmp(const SpriteSheet& sheet, const BmpForm& form) {
    return writeBmp(sheet.sheetWidth(), sheet.sheetHeight(), sheet.palette, sheet.picture(), form);
}

}  // namespace spriteedit::testing
