#pragma once
// Finding and adding colours in a library palette, and resetting it.
#include <array>
#include <cstdint>

#include "imagelib/image_library.h"

namespace library {

enum ColorStatus : int { kColorFound = 0, kColorAdded = 1, kColorNearest = 2 };

struct ColorMatch {
    int index = 0;  // 1..255
    int status = kColorFound;
    bool operator==(const ColorMatch&) const = default;
};

// An equal colour among the used entries 1..255, else the first free entry (which takes
// the colour and is marked used), else the nearest used entry by the sum of the three
// channel differences, the lowest index among equals. Entry 0 is never searched.
ColorMatch findOrAddColor(imagelib::Palette& palette, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

struct SystemColor {
    int index;
    std::uint8_t red, green, blue;
};
// The 20 fixed colours of the classic 256-colour display palette: entries 0..9 and 246..255.
extern const std::array<SystemColor, 20> kSystemColors;

// All 1024 bytes zero; with system colours, entries 0..9 and 246..255 take them, used.
void resetPalette(imagelib::Palette& palette, bool withSystemColors);

}  // namespace library
