/*
 * Maps a colour to an index of a 256-entry palette and fills a palette with fixed colours. The
 * search makes one pass for an equal colour while noting the first free entry, and a second pass
 * by distance only when no entry is free. Of its three outcomes, only adding writes to the
 * palette.
 */
#include "animed/library/core/palette_tools.h"

#include <cstdlib>

namespace library {

const std::array<SystemColor, 20> kSystemColors{{
    {0, 0, 0, 0},         {1, 128, 0, 0},       {2, 0, 128, 0},       {3, 128, 128, 0},   {4, 0, 0, 128},
    {5, 128, 0, 128},     {6, 0, 128, 128},     {7, 192, 192, 192},   {8, 192, 220, 192}, {9, 166, 202, 240},
    {246, 255, 251, 240}, {247, 160, 160, 164}, {248, 128, 128, 128}, {249, 255, 0, 0},   {250, 0, 255, 0},
    {251, 255, 255, 0},   {252, 0, 0, 255},     {253, 255, 0, 255},   {254, 0, 255, 255}, {255, 255, 255, 255},
}};

ColorMatch findOrAddColor(imagelib::Palette& palette, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    int firstFree = 0;
    for (int i = 1; i < 256; ++i) {
        const auto& e = palette[static_cast<std::size_t>(i)];
        if (e.used == 0) {
            // 0 stands for no free entry yet, which works because the loop starts at 1.
            if (firstFree == 0) firstFree = i;
        } else if (e.red == red && e.green == green && e.blue == blue) {
            return {i, kColorFound};
        }
    }
    if (firstFree != 0) {
        palette[static_cast<std::size_t>(firstFree)] = {red, green, blue, 1};
        return {firstFree, kColorAdded};
    }
    int best = 1;
    // More than the largest possible distance, 3 * 255 = 765, so entry 1 is taken first and later
    // ones must be strictly nearer.
    int bestDistance = 1 << 30;
    for (int i = 1; i < 256; ++i) {
        const auto& e = palette[static_cast<std::size_t>(i)];
        const int d = std::abs(int{red} - e.red) + std::abs(int{green} - e.green) + std::abs(int{blue} - e.blue);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return {best, kColorNearest};
}

void resetPalette(imagelib::Palette& palette, bool withSystemColors) {
    palette.fill(imagelib::PaletteEntry{});
    if (!withSystemColors) return;
    for (const SystemColor& c : kSystemColors) palette[static_cast<std::size_t>(c.index)] = {c.red, c.green, c.blue, 1};
}

}  // namespace library
