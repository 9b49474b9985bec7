#pragma once
#include <string>
#include <vector>

#include "imagelib/image_library.h"
#include "spriteedit/core/sprite_sheet.h"

// "Save Imagelib": the first N cells of a sheet as square sprites, then 56 images of fixed
// names cut from the interface graphics in the sheet's bottom rows.
namespace spriteedit {

constexpr int kFixedImageCount = 56;
constexpr int kMaxSprites = kCellCount;
constexpr int kDefaultSprites = 500;

// One strip of the sheet placed into a fixed image at column destX.
struct SheetStrip {
    int x, y, width, height;
    int destX = 0;
};

struct FixedImage {
    std::string name;
    int width, height;
    std::vector<SheetStrip> strips;  // one, except "Score" on a 16-pixel sheet
};

// The 56 fixed images in library order for a cell size of 16 or 32.
const std::vector<FixedImage>& fixedImageLayout(int cellSize);

// N held within 0..800.
int clampSprites(int n);

// Sprite names: "image0", "image1", ... on 16-pixel sheets, "0", "1", ... on 32-pixel ones.
std::string spriteName(int cellSize, int index);

// The library exactly as "Save Imagelib" writes it: N (held within 0..800) sprites taken from
// the 800 cells (not the working copy), the 56 fixed images, and the sheet's palette with every
// used flag 1 when allColorsUsed, else 0.
imagelib::ImageLibrary exportLibrary(const SpriteSheet& sheet, int sprites, bool allColorsUsed);

// The file length exportLibrary's result has when written.
std::size_t exportedSize(int cellSize, int sprites);

}  // namespace spriteedit
