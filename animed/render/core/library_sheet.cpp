/*
 * Lays out a library's images in rows with the palette beside them, and paints the result as one
 * picture. sheetLayout settles every position and the canvas size without touching a pixel;
 * renderLibrarySheet makes the canvas from that layout and fills it, images first and swatches
 * last. Sums are kept in long long and checked against a limit before they become int, so a sheet
 * with too long a side ends in an error before a canvas exists.
 */
#include "animed/render/core/library_sheet.h"

#include <algorithm>
#include <map>

#include "common/core/error.h"

namespace render {

namespace {
constexpr int kPaletteSide = 16;
// 16 swatches of 8 pixels and 15 gaps of 2: 158 pixels, both across and down.
constexpr int kPaletteBlock = kPaletteSide * kSwatchSize + (kPaletteSide - 1) * kSheetGap;
// Between the images and the palette: wider than the gaps between images.
constexpr int kPaletteMargin = 4 * kSheetGap;
constexpr long long kLargestSide = 1LL << 24;

int checkedSide(long long pixels) {
    if (pixels > kLargestSide)
        throw kit::Error("The picture would be " + std::to_string(pixels) + " pixels across, too large");
    return static_cast<int>(pixels);
}

// The width most images have; of equally common widths the smallest.
long long commonWidth(const imagelib::ImageLibrary& library) {
    // The map runs from the smallest width up and only a strictly higher count replaces the best,
    // so widths 32, 32, 16, 16 give 16. An empty library gives 0.
    std::map<int, int> counts;
    for (const auto& image : library.images) ++counts[image.width()];
    long long best = 0;
    int bestCount = 0;
    for (const auto& [width, count] : counts) {
        if (width < 0) continue;
        if (count > bestCount) {
            best = width;
            bestCount = count;
        }
    }
    return best;
}
}  // namespace

SheetLayout sheetLayout(const imagelib::ImageLibrary& library, int columns) {
    if (columns < 1) throw kit::Error("The number of columns must be at least 1");
    SheetLayout l;
    long long widest = 0;
    for (const auto& image : library.images) {
        widest = std::max<long long>(widest, image.width());
    }
    // Each column but the last brings a gap: 3 columns of common width 32 allow 3 * 34 - 2 = 100
    // pixels. Taking the widest image into account means that any image fits in a row of its own.
    const long long limit =
        std::max(widest, static_cast<long long>(columns) * (commonWidth(library) + kSheetGap) - kSheetGap);
    l.rowLimit = checkedSide(limit);

    long long x = 0, y = 0, rowHeight = 0, gridWidth = 0;
    int inRow = 0;
    l.places.reserve(library.images.size());
    for (const auto& image : library.images) {
        const long long w = std::max(image.width(), 0), h = std::max(image.height(), 0);
        // A row's first image never wraps, so no row is left empty. With a limit of 100, two
        // images of width 32 end at x = 66; a third of 32 ends at exactly 100 and stays, while one
        // of 33 starts a new row.
        if (inRow > 0 && (inRow == columns || x + kSheetGap + w > limit)) {
            y += rowHeight + kSheetGap;
            x = 0;
            rowHeight = 0;
            inRow = 0;
        }
        if (inRow > 0) x += kSheetGap;
        if (inRow == 0) ++l.rows;
        l.places.push_back({static_cast<int>(x), checkedSide(y)});
        x += w;
        rowHeight = std::max(rowHeight, h);
        gridWidth = std::max(gridWidth, x);
        ++inRow;
    }
    const long long gridHeight = l.rows > 0 ? y + rowHeight : 0;
    // With nothing to show on the left, the palette moves to the edge and the margin is dropped.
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
        const auto& image = library.images[static_cast<std::size_t>(i)];
        // The black box marks the image's place even when drawImage skips it because its pixel
        // data is too short.
        out.fillRect(l.left(i), l.top(i), image.width(), image.height(), {0, 0, 0});
        drawImage(out, l.left(i), l.top(i), library, i, drawing);
    }
    // The palette as the library stores it, colour 0 included, row by row.
    const ColourTable stored = storedColours(library.header.palette);
    // Swatch 17 is column 1 of row 1, so it lies 10 pixels right of paletteLeft and 10 down.
    for (int i = 0; i < 256; ++i)
        out.fillRect(l.paletteLeft + (i % kPaletteSide) * (kSwatchSize + kSheetGap),
                     (i / kPaletteSide) * (kSwatchSize + kSheetGap), kSwatchSize, kSwatchSize,
                     stored[static_cast<std::size_t>(i)]);
    return out;
}

}  // namespace render
