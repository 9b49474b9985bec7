#pragma once
#include "animed/render/core/library_drawing.h"

// A contact sheet of a library: every image in order, row by row, each in a place as large
// as the largest image (top-left aligned, pixel 0 black as the editor draws it), and the
// palette as 16 x 16 swatches beside the images.
namespace render {

constexpr int kSheetGap = 2;
constexpr int kSwatchSize = 8;
constexpr Rgb kSheetBackground{96, 96, 96};
constexpr int kDefaultSheetColumns = 16;

struct SheetLayout {
    int columns = 0, rows = 0;
    int placeWidth = 0, placeHeight = 0;
    int paletteLeft = 0;  // the swatch grid's left edge; its top is 0
    int width = 0, height = 0;
    int left(int index) const { return (index % columns) * (placeWidth + kSheetGap); }
    int top(int index) const { return (index / columns) * (placeHeight + kSheetGap); }
};

// columns must be at least 1. Throws kit::Error when the sheet would be too large.
SheetLayout sheetLayout(const imagelib::ImageLibrary& library, int columns);
RgbImage renderLibrarySheet(const imagelib::ImageLibrary& library, int columns);

}  // namespace render
