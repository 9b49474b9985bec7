#pragma once
#include <cstdint>

#include "common/core/bmp8.h"

namespace v6import {

// The importer's own random number generator: a 32-bit linear congruential one, so a given
// seed gives the same colours on every machine and every run.
class PaletteRandom {
public:
    explicit PaletteRandom(std::uint32_t seed) : state_(seed) {}
    // A number 0 .. n-1 from the generator's high bits.
    std::uint32_t below(std::uint32_t n);

private:
    std::uint32_t state_;
};

// The seed the importer starts with; the start-up colours 16..255 always come from it.
constexpr std::uint32_t kStartupSeed = 0;

// The colours of indices 0..15 the sprites are drawn in.
const kit::Palette256& fixedColours();

// The start-up palette: 256 colours drawn from kStartupSeed, then 0..15 set to the fixed colours.
kit::Palette256 startupPalette();

// The palette of the "AGA" option: 256 colours drawn from `seed`, then 0 black, 1 white and
// 6 a light grey (204, 204, 204); all the others keep their drawn colours.
kit::Palette256 agaOptionPalette(std::uint32_t seed);

}  // namespace v6import
