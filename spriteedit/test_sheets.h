#pragma once
// Sheets for the tests, made in code.
#include "spriteedit/sprite_sheet.h"

namespace spriteedit::testing {

// A loaded sheet whose every pixel tells where it is, with a palette of distinct colours.
inline SpriteSheet patternSheet(int cellSize) {
    SpriteSheet s;
    s.cellSize = cellSize;
    for (int n = 0; n < kCellCount; ++n)
        for (int y = 0; y < cellSize; ++y)
            for (int x = 0; x < cellSize; ++x)
                at(s.cells[static_cast<std::size_t>(n)], x, y) = static_cast<std::uint8_t>((n * 7 + x * 3 + y * 5) % 251 + 1);
    for (int i = 0; i < 256; ++i)
        s.palette[static_cast<std::size_t>(i)] = kit::Rgb{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                                                          static_cast<std::uint8_t>(i * 3)};
    s.loaded = true;
    return s;
}

inline void fillCell(SpriteSheet& s, int cell, std::uint8_t v) {
    for (int y = 0; y < s.cellSize; ++y)
        for (int x = 0; x < s.cellSize; ++x) at(s.cells[static_cast<std::size_t>(cell)], x, y) = v;
}

}  // namespace spriteedit::testing
