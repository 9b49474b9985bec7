#include "animed/library/core/palette_tools.h"

#include <gtest/gtest.h>

using library::ColorMatch;
using library::findOrAddColor;

namespace {

imagelib::PaletteEntry entry(int r, int g, int b, int used = 1) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
            static_cast<std::uint8_t>(used)};
}

}  // namespace

TEST(FindOrAddColor, FindsAddsAndFallsBackToTheNearest) {
    imagelib::Palette p{};
    for (int i = 1; i <= 9; ++i) p[static_cast<std::size_t>(i)] = entry(i * 20, i, 0);
    p[0] = entry(70, 7, 0);        // entry 0 is never found, even with the same colour
    p[12] = entry(99, 99, 99, 0);  // free entries are not searched
    EXPECT_EQ(findOrAddColor(p, 140, 7, 0), (ColorMatch{7, library::kColorFound}));
    EXPECT_EQ(findOrAddColor(p, 99, 99, 99), (ColorMatch{10, library::kColorAdded}));
    EXPECT_EQ(p[10], entry(99, 99, 99, 1));
    EXPECT_EQ(findOrAddColor(p, 99, 99, 99), (ColorMatch{10, library::kColorFound}));

    // Full: a colour at distance 3 from both entry 40 and entry 12 takes 12, and nothing changes.
    imagelib::Palette full{};
    for (int i = 1; i < 256; ++i) full[static_cast<std::size_t>(i)] = entry(200, 200, 200);
    full[40] = entry(10, 10, 13);
    full[12] = entry(13, 10, 10);
    const imagelib::Palette before = full;
    EXPECT_EQ(findOrAddColor(full, 10, 10, 10), (ColorMatch{12, library::kColorNearest}));
    EXPECT_EQ(full, before);
}

TEST(ResetPalette, ClearsOrSetsTheSystemColours) {
    imagelib::Palette p{};
    p.fill(entry(1, 2, 3, 1));
    library::resetPalette(p, false);
    EXPECT_EQ(p, imagelib::Palette{});

    library::resetPalette(p, true);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(p[static_cast<std::size_t>(i)].used, (i <= 9 || i >= 246) ? 1 : 0) << i;
    EXPECT_EQ(p[1], entry(128, 0, 0));
    EXPECT_EQ(p[8], entry(192, 220, 192));
    EXPECT_EQ(p[9], entry(166, 202, 240));
    EXPECT_EQ(p[246], entry(255, 251, 240));
    EXPECT_EQ(p[249], entry(255, 0, 0));
    EXPECT_EQ(p[255], entry(255, 255, 255));
    // Pure red is one of them; a red that is not takes the first free entry.
    EXPECT_EQ(findOrAddColor(p, 255, 0, 0), (ColorMatch{249, library::kColorFound}));
    EXPECT_EQ(findOrAddColor(p, 250, 0, 0), (ColorMatch{10, library::kColorAdded}));
}
