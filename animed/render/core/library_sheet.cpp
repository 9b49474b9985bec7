#include "animed/render/core/library_sheet.h"

#include <algorithm>

#include "common/core/error.h"

namespace render {

namespace {
constexpr int kPaletteSide = 16;
constexpr int kPaletteBlock = kPaletteSide * kSwatchSize + (kPaletteSide - 1) * kSheetGap;
// Between the images and the palette: wider than the gaps between images.
constexpr int kPaletteMargin = 4 * kSheetGap;

int checkedSide(long long pixels) {
    if (pixels > (1LL << 24))
        throw kit::Error("The picture would be " + std::to_string(pixels) + " pixels across, too large");
    return static_cast<int>(pixels);
}
}  // namespace

SheetLayout sheetLayout(const imagelib::ImageLibrary& library, int columns) {
    if (columns < 1) throw kit::Error("The number of columns must be at least 1");
    SheetLayout l;
    for (const auto& image : library.images) {
        l.placeWidth = std::max(l.placeWidth, image.width());
        l.placeHeight = std::max(l.placeHeight, image.height());
    }
    const int count = library.count();
    l.columns = std::max(1, std::min(columns, count));
    l.rows = (count + l.columns - 1) / l.columns;
    long long gridWidth = 0, gridHeight = 0;
    if (count > 0) {
        gridWidth =
            static_cast<long long>(l.columns) * l.placeWidth + static_cast<long long>(l.columns - 1) * kSheetGap;
        gridHeight = static_cast<long long>(l.rows) * l.placeHeight + static_cast<long long>(l.rows - 1) * kSheetGap;
    }
    l.paletteLeft = checkedSide(gridWidth > 0 ? gridWidth + kPaletteMargin : 0);
    l.width = checkedSide(static_cast<long long>(l.paletteLeft) + kPaletteBlock);
    l.height = checkedSide(std::max<long long>(gridHeight, kPaletteBlock));
    return l;
}

RgbImage renderLibrarySheet(const imagelib::ImageLibrary& library, int columns) {
    const SheetLayout l = sheetLayout(library, columns);
    RgbImage out(l.width, l.height, kSheetBackground);
    const ColourTable drawing = drawingColours(library.header.palette);
    for (int i = 0; i < library.count(); ++i) {
        out.fillRect(l.left(i), l.top(i), l.placeWidth, l.placeHeight, {0, 0, 0});
        drawImage(out, l.left(i), l.top(i), library, i, drawing);
    }
    // The palette as the library stores it, colour 0 included, row by row.
    const ColourTable stored = storedColours(library.header.palette);
    for (int i = 0; i < 256; ++i)
        out.fillRect(l.paletteLeft + (i % kPaletteSide) * (kSwatchSize + kSheetGap),
                     (i / kPaletteSide) * (kSwatchSize + kSheetGap), kSwatchSize, kSwatchSize,
                     stored[static_cast<std::size_t>(i)]);
    return out;
}

}  // namespace render
