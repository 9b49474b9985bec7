#pragma once
#include <array>
#include <cstdint>

#include "common/core/bmp8.h"

// The two fixed 16-colour palettes of the V4 objects and the sheet palette that holds both.
namespace v4 {

using Palette16 = std::array<kit::Rgb, 16>;

const Palette16& paletteA();
const Palette16& paletteB();

// paletteB for objects 79..111 and 524 on, paletteA for every other object.
bool usesPaletteB(int objectNumber);
const Palette16& paletteFor(int objectNumber);

// Number of distinct colours of paletteA and paletteB together.
inline constexpr int kSheetColourCount = 22;

// The sheet's 256 entries: paletteA at 0..15, then the colours of paletteB that paletteA lacks,
// in paletteB's order, at 16..21; the rest black. Black stays at index 0 for both palettes, so the
// sprite editor's "index 0 is transparent" holds for every object.
const kit::Palette256& sheetPalette();

// Sheet index of colour `index` of the palette object n is drawn with.
std::uint8_t sheetIndex(int objectNumber, std::uint8_t index);

}  // namespace v4
