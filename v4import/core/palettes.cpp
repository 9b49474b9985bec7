/*
 * Merges two 16-colour tables into one 256-entry palette and translates an object's colour index
 * into it. The merged palette and the translation table are built together on first use and only
 * read afterwards. The object number alone decides which source palette applies.
 */
#include "v4import/core/palettes.h"

namespace v4 {

namespace {

constexpr Palette16 kPaletteA{{
    {0, 0, 0},
    {255, 255, 255},
    {0, 255, 0},
    {0, 170, 0},
    {192, 192, 192},
    {204, 68, 0},
    {255, 255, 68},
    {255, 204, 0},
    {128, 128, 128},
    {0, 136, 0},
    {102, 102, 102},
    {255, 0, 0},
    {204, 0, 0},
    {0, 255, 255},
    {0, 0, 255},
    {0, 0, 128},
}};

constexpr Palette16 kPaletteB{{
    {0, 0, 0},
    {221, 221, 221},
    {255, 0, 0},
    {191, 0, 0},
    {221, 221, 221},
    {204, 68, 0},
    {0, 136, 255},
    {0, 0, 207},
    {128, 128, 128},
    {0, 136, 0},
    {255, 255, 255},
    {255, 255, 0},
    {204, 0, 0},
    {0, 255, 255},
    {0, 0, 255},
    {239, 160, 80},
}};

struct SheetTables {
    kit::Palette256 palette{};
    std::array<std::uint8_t, 16> fromB{};
};

SheetTables makeTables() {
    SheetTables t;
    int used = 0;
    // Returns the position of a colour already placed, or appends it, so shared and repeated
    // colours take one entry.
    auto indexOf = [&](const kit::Rgb& c) {
        for (int i = 0; i < used; ++i)
            if (t.palette[static_cast<std::size_t>(i)] == c) return static_cast<std::uint8_t>(i);
        t.palette[static_cast<std::size_t>(used)] = c;
        return static_cast<std::uint8_t>(used++);
    };
    // paletteA must go in first: its 16 colours all differ, so each keeps its own index, and
    // sheetIndex relies on that when it returns the index unchanged.
    for (const kit::Rgb& c : kPaletteA) indexOf(c);
    // Entry 1 of paletteB is new and gets 16, entry 2 is found at 11, and entry 4 repeats entry 1
    // and gets 16 again.
    for (std::size_t i = 0; i < 16; ++i) t.fromB[i] = indexOf(kPaletteB[i]);
    return t;
}

const SheetTables& tables() {
    static const SheetTables t = makeTables();
    return t;
}

}  // namespace

const Palette16& paletteA() { return kPaletteA; }
const Palette16& paletteB() { return kPaletteB; }

bool usesPaletteB(int n) { return (n >= 79 && n <= 111) || n >= 524; }

const Palette16& paletteFor(int n) { return usesPaletteB(n) ? kPaletteB : kPaletteA; }

const kit::Palette256& sheetPalette() { return tables().palette; }

std::uint8_t sheetIndex(int n, std::uint8_t index) {
    index &= 15;
    return usesPaletteB(n) ? tables().fromB[index] : index;
}

}  // namespace v4
