/*
 * Builds an image library from a sprite sheet: first the sprites, one image per cell, then a fixed
 * set of interface images cut from set places on the sheet. The layout tables give those places
 * for 16 and 32 pixel cells, and both exportLibrary and exportedSize read them. The two functions
 * share the sprite limit as well, so the size can be told without building the library.
 */
#include "spriteedit/core/library_export.h"

#include <algorithm>

namespace spriteedit {

namespace {

std::vector<FixedImage> makeLayout(int cellSize) {
    const bool big = cellSize == 32;
    // Makes an image that is a single strip of the sheet, copied whole to its left edge.
    auto one = [](std::string name, int x, int y, int w, int h) {
        return FixedImage{std::move(name), w, h, {SheetStrip{x, y, w, h, 0}}};
    };
    std::vector<FixedImage> out;
    if (big) {
        out.push_back(one("SplitTop", 544, 1184, 32, 16));
        out.push_back(one("SplitLef", 512, 1184, 16, 32));
        out.push_back(one("SplitRig", 528, 1184, 16, 32));
        out.push_back(one("Split", 512, 1184, 32, 32));
    } else {
        out.push_back(one("SplitTop", 288, 512, 16, 8));
        out.push_back(one("SplitLef", 304, 512, 8, 16));
        out.push_back(one("SplitRig", 312, 512, 8, 16));
        out.push_back(one("Split", 304, 512, 16, 16));
    }
    // 44 glyphs in four lines of 11, 9 pixels apart across and 11 down, each 8 x 10.
    const int glyphTop = big ? 1184 : 576;
    for (int g = 0; g < 44; ++g) out.push_back(one("Font", 9 * (g % 11), glyphTop + 11 * (g / 11), 8, 10));
    if (big) {
        out.push_back(one("LoadSS", 256, 1184, 120, 16));
        out.push_back(one("Exit", 376, 1184, 60, 16));
        out.push_back(one("Left", 436, 1184, 4, 16));
        out.push_back(one("Right", 440, 1184, 4, 16));
        out.push_back(one("Middle", 444, 1184, 64, 16));
        out.push_back(one("ObjHelp", 128, 1184, 128, 32));
        out.push_back(one("Score2", 0, 1264, 320, 16));
        out.push_back(one("Score", 0, 1248, 640, 16));
    } else {
        out.push_back(one("LoadSS", 0, 512, 120, 16));
        out.push_back(one("Exit", 120, 512, 60, 16));
        out.push_back(one("Left", 180, 512, 4, 16));
        out.push_back(one("Right", 184, 512, 4, 16));
        out.push_back(one("Middle", 188, 512, 64, 16));
        out.push_back(one("ObjHelp", 128, 576, 128, 32));
        out.push_back(one("Score2", 0, 528, 320, 16));
        // A 16-pixel sheet is too narrow for the 640-pixel score bar: its halves lie in two strips.
        out.push_back(FixedImage{"Score", 640, 16, {SheetStrip{0, 544, 320, 16, 0}, SheetStrip{0, 560, 320, 16, 320}}});
    }
    return out;
}

}  // namespace

// Each table is built once and lives as long as the program, so the reference may be kept. Any
// size but 32 gets the small layout.
const std::vector<FixedImage>& fixedImageLayout(int cellSize) {
    static const std::vector<FixedImage> small = makeLayout(16);
    static const std::vector<FixedImage> large = makeLayout(32);
    return cellSize == 32 ? large : small;
}

// A negative count becomes 0, so callers can use the result as a size or loop bound.
int clampSprites(int n) { return std::clamp(n, 0, kMaxSprites); }

// Sprite 5 is "5" at cell size 32 and "image5" otherwise.
std::string spriteName(int cellSize, int index) {
    return cellSize == 32 ? std::to_string(index) : "image" + std::to_string(index);
}

imagelib::ImageLibrary exportLibrary(const SpriteSheet& sheet, int sprites, bool allColorsUsed) {
    const int n = clampSprites(sprites);
    const int cs = sheet.cellSize;
    imagelib::ImageLibrary lib;
    for (std::size_t i = 0; i < 256; ++i)
        lib.header.palette[i] = imagelib::PaletteEntry{sheet.palette[i].r, sheet.palette[i].g, sheet.palette[i].b,
                                                       static_cast<std::uint8_t>(allColorsUsed ? 1 : 0)};
    const auto& layout = fixedImageLayout(cs);
    lib.images.reserve(static_cast<std::size_t>(n) + layout.size());

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(cs * cs));
    for (int i = 0; i < n; ++i) {
        const CellBuffer& cell = sheet.cells[static_cast<std::size_t>(i)];
        // Rows lie kBufferSide apart in a cell but cs apart in the image, so the copy goes row by
        // row.
        for (int y = 0; y < cs; ++y) std::copy_n(cell.begin() + y * kBufferSide, cs, pixels.begin() + y * cs);
        lib.images.push_back(imagelib::makeImage(cs, cs, spriteName(cs, i), pixels));
    }
    for (const FixedImage& f : layout) {
        // The buffer is resized for each image, and pixels that no strip covers stay 0. For the
        // small sheet's Score, the second strip's destX of 320 puts it right of the first in the
        // same rows.
        pixels.assign(static_cast<std::size_t>(f.width * f.height), 0);
        for (const SheetStrip& s : f.strips)
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x)
                    pixels[static_cast<std::size_t>(y * f.width + s.destX + x)] = sheet.pixel(s.x + x, s.y + y);
        lib.images.push_back(imagelib::makeImage(f.width, f.height, f.name, pixels));
    }
    // Counted after both loops: 100 sprites and the 56 fixed images make 156.
    lib.header.imageCount = static_cast<std::int32_t>(lib.images.size());
    return lib;
}

// Must follow exportLibrary: an image added there has to be counted here too. Fixed images are
// counted by rowStride, not by their plain width.
std::size_t exportedSize(int cellSize, int sprites) {
    std::size_t total =
        imagelib::kLibraryHeaderSize + static_cast<std::size_t>(clampSprites(sprites)) *
                                           (imagelib::kImageHeaderSize + static_cast<std::size_t>(cellSize * cellSize));
    for (const FixedImage& f : fixedImageLayout(cellSize))
        total += imagelib::kImageHeaderSize + static_cast<std::size_t>(imagelib::rowStride(f.width) * f.height);
    return total;
}

}  // namespace spriteedit
