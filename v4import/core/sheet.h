#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "common/core/bytes.h"
#include "v4import/core/object_file.h"

// The 320 x 640 sprite sheet of the V4 objects: 20 cells of 16 x 16 per row, object n at
// (16 * (n mod 20), 16 * (n div 20)), the interface picture over rows 511..639. Its pixels are
// indices into sheetPalette(), so it is saved as an 8-bit bitmap that the sprite editor opens
// as a 16-pixel sheet.
namespace v4 {

inline constexpr int kSheetWidth = 320;
inline constexpr int kSheetHeight = 640;
inline constexpr int kSheetColumns = 20;
// Highest object number the sheet's controls select.
inline constexpr int kLastSelectable = 527;

struct Sheet {
    // A black sheet.
    Sheet() : pixels(kSheetWidth * kSheetHeight, 0) {}

    std::vector<std::uint8_t> pixels;

    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * kSheetWidth + x)]; }
};

// Draws one decoded object (colour indices 0..15) into its cell in its palette's sheet colours.
// Cells below the sheet (objects 800 on) are left out.
void drawObjectCell(Sheet& sheet, int n, std::span<const std::uint8_t, kObjectPixels> pixels);

// The whole sheet: black, objects 0..objectCount in their cells, then the interface picture at
// (0, 511) (its first row covers the last pixel row of cell row 31).
Sheet buildSheet(const ObjectStore& objects);

// The object under sheet point (x, y): 20 * (y div 16) + x div 16, held within 0..527.
int objectAt(int x, int y);

// The sheet as an 8-bit bitmap: 205,878 bytes, palette at 54, bottom row first.
kit::Bytes encodeSheet(const Sheet& sheet);
void saveSheet(const Sheet& sheet, const std::filesystem::path& name);

// 16 lines of 8 bytes as upper-case hex, each byte followed by a blank, lines joined by '\n'.
std::string hexDump(std::span<const std::uint8_t, kObjectBytes> raw);

// "Sprite: " + n + " " + name line n.
std::string spriteLabel(int n);

}  // namespace v4
