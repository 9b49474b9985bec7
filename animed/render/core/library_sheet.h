#pragma once
#include <vector>

#include "animed/render/core/library_drawing.h"

// A contact sheet of a library: every image in order, in a flow of rows, and the palette as
// 16 x 16 swatches beside the images. Each image keeps its own size (pixel 0 black as the
// editor draws it); a row is as high as its tallest image, so small sprites stay readable
// beside the wide interface pieces. A row takes at most `columns` images and is at most as
// wide as `columns` images of the library's most common width (or its widest image, when
// that is wider).
namespace render {

constexpr int kSheetGap = 2;
constexpr int kSwatchSize = 8;
constexpr Rgb kSheetBackground{96, 96, 96};
constexpr int kDefaultSheetColumns = 32;

struct SheetPlace {
    int left = 0, top = 0;
};

struct SheetLayout {
    std::vector<SheetPlace> places;  // one per image, in the library's order
    int rows = 0;
    int rowLimit = 0;     // the widest a row may be
    int paletteLeft = 0;  // the swatch grid's left edge; its top is 0
    int width = 0, height = 0;
    int left(int index) const { return places[static_cast<std::size_t>(index)].left; }
    int top(int index) const { return places[static_cast<std::size_t>(index)].top; }
};

// columns must be at least 1. Throws kit::Error when the sheet would be too large.
SheetLayout sheetLayout(const imagelib::ImageLibrary& library, int columns);
RgbImage renderLibrarySheet(const imagelib::ImageLibrary& library, int columns);

}  // namespace render
