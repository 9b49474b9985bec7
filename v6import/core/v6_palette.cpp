/*
 * Makes the importer's palettes: a seeded generator draws all 256 colours, then a few entries are
 * overwritten with set ones. The same seed therefore gives the same palette again.
 */
#include "v6import/core/v6_palette.h"

namespace v6import {

std::uint32_t PaletteRandom::below(std::uint32_t n) {
    state_ = state_ * 1664525u + 1013904223u;
    // The upper half of the 64-bit product scales the state to 0 .. n-1. From seed 0 the first
    // state is 1013904223, and below(256) returns its top 8 bits, 60.
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(state_) * n) >> 32);
}

namespace {

kit::Palette256 randomPalette(std::uint32_t seed) {
    PaletteRandom random(seed);
    kit::Palette256 palette{};
    for (kit::Rgb& c : palette) {
        // Red, green and blue are separate statements because the order of the draws decides the
        // colours a seed gives.
        c.r = static_cast<std::uint8_t>(random.below(256));
        c.g = static_cast<std::uint8_t>(random.below(256));
        c.b = static_cast<std::uint8_t>(random.below(256));
    }
    return palette;
}

}  // namespace

const kit::Palette256& fixedColours() {
    static const kit::Palette256 colours = [] {
        kit::Palette256 p{};
        const kit::Rgb fixed[16] = {
            {0, 0, 0},     {255, 255, 255}, {0, 255, 0},     {0, 207, 0}, {159, 159, 159}, {175, 87, 0},
            {223, 136, 0}, {255, 207, 0},   {207, 207, 207}, {0, 152, 0}, {100, 100, 100}, {255, 0, 0},
            {207, 0, 0},   {0, 240, 255},   {0, 136, 255},   {0, 0, 207},
        };
        for (int i = 0; i < 16; ++i) p[static_cast<std::size_t>(i)] = fixed[i];
        return p;
    }();
    return colours;
}

kit::Palette256 startupPalette() {
    kit::Palette256 palette = randomPalette(kStartupSeed);
    // Set after all 256 colours are drawn, so the fixed ones do not shift the random sequence
    // behind 16..255.
    for (std::size_t i = 0; i < 16; ++i) palette[i] = fixedColours()[i];
    return palette;
}

kit::Palette256 agaOptionPalette(std::uint32_t seed) {
    kit::Palette256 palette = randomPalette(seed);
    palette[0] = {0, 0, 0};
    palette[1] = {255, 255, 255};
    palette[6] = {204, 204, 204};
    return palette;
}

}  // namespace v6import
