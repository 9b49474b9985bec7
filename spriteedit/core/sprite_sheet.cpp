/*
 * Keeps a sprite sheet in memory as 800 separate cell buffers and converts it from and to 8-bit
 * bitmap files. Reading runs in two stages: checkSheet validates the whole file and records where
 * its parts lie, then fillSheet copies palette and pixels without further checks. Editing happens
 * in a working copy tied to one cell by previousCell, so the editing methods must write it back
 * before they read or exchange cells. Writing joins the cells into one picture and encodes that.
 */
#include "spriteedit/core/sprite_sheet.h"

#include <algorithm>
#include <cstring>

#include "common/core/error.h"
#include "common/core/file_io.h"

namespace spriteedit {

namespace {

// The sizes follow from the pixel start at 1078: 1078 + 320 * 640 = 205878, and the top row,
// stored last, begins one row earlier at 205558. For the large sheet, 1078 + 640 * 1280 = 820278
// and 819638.
constexpr SheetGeometry kSmall{16, 320, 640, 205878, 205558};
constexpr SheetGeometry kLarge{32, 640, 1280, 820278, 819638};

// A comma goes in wherever the digits still to come are a multiple of three: 205878 gets one at i
// = 3 and becomes 205,878. The i > 0 test prevents a leading comma.
std::string withThousands(std::size_t n) {
    std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string pictureSize(const SheetGeometry& g) { return std::to_string(g.width) + " x " + std::to_string(g.height); }

}  // namespace

// Any size other than 32 gets the 16-pixel geometry.
const SheetGeometry& geometryFor(int cellSize) { return cellSize == 32 ? kLarge : kSmall; }

std::vector<std::uint8_t> SpriteSheet::picture() const {
    const int w = sheetWidth(), h = sheetHeight();
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int n = 0; n < kCellCount; ++n) {
        // With 16-pixel cells, cell 25 is column 5, row 1, so its top-left pixel lands at (80,
        // 16).
        const int x0 = (n % kColumns) * cellSize, y0 = (n / kColumns) * cellSize;
        // Source lines are kBufferSide bytes apart even when only 16 of them are used, while
        // target lines are a full sheet width apart.
        for (int l = 0; l < cellSize; ++l)
            std::memcpy(out.data() + static_cast<std::size_t>(y0 + l) * static_cast<std::size_t>(w) +
                            static_cast<std::size_t>(x0),
                        cells[static_cast<std::size_t>(n)].data() + l * kBufferSide,
                        static_cast<std::size_t>(cellSize));
    }
    return out;
}

bool SpriteSheet::select(int cell, SelectTrigger trigger) {
    if (!loaded || cell < 0 || cell >= kCellCount) return false;
    // The write-back must come before the load. Selecting the same cell again then keeps its
    // edits, whereas Revert skips this step and the load below discards them.
    if (previousCell && trigger != SelectTrigger::Revert) cells[static_cast<std::size_t>(*previousCell)] = working;
    working = cells[static_cast<std::size_t>(cell)];
    previousCell = cell;
    return true;
}

// Works on a full copy, so neither the cells nor the selection of this sheet change.
SpriteSheet SpriteSheet::shown() const {
    SpriteSheet copy = *this;
    if (copy.loaded && copy.previousCell) copy.cells[static_cast<std::size_t>(*copy.previousCell)] = copy.working;
    return copy;
}

// The selected cell keeps its old pixels until the working copy is next written back.
void SpriteSheet::clearWorking() {
    for (int y = 0; y < cellSize; ++y)
        for (int x = 0; x < cellSize; ++x) at(working, x, y) = 0;
}

// Exchanges the two cells, so nothing is lost from the target. The selection stays on its cell
// number: with cell 3 selected, moving 3 to 9 takes the pending edits to cell 9, and the working
// copy then shows what 9 held before.
void SpriteSheet::moveCell(int source, int target) {
    if (!loaded || source < 0 || source >= kCellCount || target < 0 || target >= kCellCount) return;
    if (previousCell) cells[static_cast<std::size_t>(*previousCell)] = working;
    swap = cells[static_cast<std::size_t>(source)];
    cells[static_cast<std::size_t>(source)] = cells[static_cast<std::size_t>(target)];
    cells[static_cast<std::size_t>(target)] = swap;
    if (previousCell) working = cells[static_cast<std::size_t>(*previousCell)];
}

void SpriteSheet::copyCell(int source, int target, bool transparent) {
    if (!loaded || source < 0 || source >= kCellCount || target < 0 || target >= kCellCount) return;
    // Without this, a copy from the selected cell would miss its pending edits, and the reload at
    // the end would throw them away.
    if (previousCell) cells[static_cast<std::size_t>(*previousCell)] = working;
    const CellBuffer& from = cells[static_cast<std::size_t>(source)];
    CellBuffer& to = cells[static_cast<std::size_t>(target)];
    if (transparent) {
        // Colour 0 counts as transparent: those source pixels leave the target's pixel as it is,
        // and the others overwrite it.
        for (int y = 0; y < cellSize; ++y)
            for (int x = 0; x < cellSize; ++x)
                if (const std::uint8_t v = at(from, x, y); v != 0) at(to, x, y) = v;
    } else if (source != target) {
        to = from;
    }
    if (previousCell) working = cells[static_cast<std::size_t>(*previousCell)];
}

namespace {

// Where and how a sheet file holds its picture, as its own header says.
struct SheetLayout {
    // Points at one of the two constants above, so it stays valid for the whole run.
    const SheetGeometry* geometry = nullptr;
    std::size_t paletteOffset = 0;
    std::size_t colours = 0;  // entries in the colour table, at most 256
    std::size_t pixelOffset = 0;
    bool topDown = false;         // rows top first (a negative height in the header)
    bool emptyLowerHalf = false;  // a 320 x 1280 picture whose lower 640 rows are colour 0
};

// Sizes in bytes. The colour table follows both headers, so with the smallest information header
// it begins at 14 + 40 = 54.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kMinInfoHeaderSize = 40;

// Serves only the error text; a value outside 1 to 5 is shown by its number.
std::string compressionName(std::uint32_t c) {
    switch (c) {
        case 1: return "RLE8";
        case 2: return "RLE4";
        case 3: return "bit fields";
        case 4: return "JPEG";
        case 5: return "PNG";
        default: return "compression type " + std::to_string(c);
    }
}

std::string sheetSizes() {
    return pictureSize(kSmall) + " (16-pixel cells) or " + pictureSize(kLarge) + " (32-pixel cells)";
}

// Here y counts from the picture's top. In a bottom-first file of 640 rows, y = 0 is stored row
// 639, which with pixels at 1078 and 320 bytes per row starts at 1078 + 639 * 320 = 205558. There
// is no bounds check, so checkSheet must have compared the file length first.
const std::uint8_t* rowAt(std::span<const std::uint8_t> data, const SheetLayout& l, int height, std::size_t bytesPerRow,
                          int y) {
    const int stored = l.topDown ? y : height - 1 - y;
    return data.data() + l.pixelOffset + static_cast<std::size_t>(stored) * bytesPerRow;
}

// Everything a sheet file must be before any of it is used.
SheetLayout checkSheet(std::span<const std::uint8_t> data, const std::string& name) {
    if (data.size() < 2 || data[0] != 'B' || data[1] != 'M')
        throw kit::Error(name + " is not a bitmap file: it does not begin with BM");
    kit::ByteReader r(data, name);
    // Covers all 54 bytes that the fixed positions below read from.
    r.require(kFileHeaderSize + kMinInfoHeaderSize, "its bitmap header");
    r.seek(10);
    const std::uint32_t pixelOffset = r.u32le();
    const std::uint32_t infoSize = r.u32le();
    const std::int32_t width = r.i32le();
    const std::int32_t storedHeight = r.i32le();
    r.u16le();  // planes
    const std::uint16_t bits = r.u16le();
    const std::uint32_t compression = r.u32le();
    // Skips the image size and the two resolution fields, which play no part in reading a sheet.
    r.seek(46);
    const std::uint32_t coloursUsed = r.u32le();

    if (infoSize < kMinInfoHeaderSize)
        throw kit::Error(name + " has a bitmap header of " + std::to_string(infoSize) +
                         " bytes; a sprite sheet needs a Windows bitmap header of 40 bytes or more");
    if (bits != 8)
        throw kit::Error(name + " is not an 8-bit (256-colour) bitmap: it has " + std::to_string(bits) +
                         " bits per pixel");
    if (compression != 0)
        throw kit::Error(name + " is compressed (" + compressionName(compression) +
                         "); a sprite sheet must be an uncompressed bitmap");
    if (coloursUsed > 256)
        throw kit::Error(name + " lists " + std::to_string(coloursUsed) + " colours; an 8-bit bitmap has at most 256");

    SheetLayout l;
    l.topDown = storedHeight < 0;
    // Widened to 64 bits before the sign is turned, because the lowest 32-bit value has no
    // positive counterpart in 32 bits.
    const std::int64_t height = l.topDown ? -static_cast<std::int64_t>(storedHeight) : storedHeight;
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    const bool tall = width == kSmall.width && height == 2 * kSmall.height;
    const bool small = width == kSmall.width && height == kSmall.height;
    if (small || tall) l.geometry = &kSmall;
    else if (width == kLarge.width && height == kLarge.height) l.geometry = &kLarge;
    else throw kit::Error(name + " is a " + size + " picture; a sprite sheet is " + sheetSizes());

    l.paletteOffset = kFileHeaderSize + infoSize;
    // In a bitmap header, 0 colours used means the full table for the bit depth, here 256.
    l.colours = coloursUsed == 0 ? 256 : coloursUsed;
    if (static_cast<std::uint64_t>(l.paletteOffset) + 4 * l.colours > data.size())
        throw kit::Error(name + " ends before its colour table is complete");
    // A gap between the table and the pixels is accepted; only an overlap is refused. With a
    // 40-byte information header and 256 colours the earliest start is 54 + 1024 = 1078.
    if (pixelOffset < l.paletteOffset + 4 * l.colours)
        throw kit::Error(name + " puts its pixel data at byte " + withThousands(pixelOffset) +
                         ", inside its own header and colour table");
    // Bitmap rows are padded to a multiple of four bytes. Both accepted widths, 320 and 640,
    // already are one, which is why fillSheet can use the width itself as the row length.
    const std::uint64_t bytesPerRow = (static_cast<std::uint64_t>(width) + 3) / 4 * 4;
    const std::uint64_t needed =
        static_cast<std::uint64_t>(pixelOffset) + bytesPerRow * static_cast<std::uint64_t>(height);
    if (needed > data.size())
        throw kit::Error(name + " is too short for its pixel data: its header puts " + size + " pixels at byte " +
                         withThousands(pixelOffset) + ", which takes " + withThousands(needed) +
                         " bytes, but the file has " + withThousands(data.size()));
    l.pixelOffset = pixelOffset;

    if (tall) {
        // The importers' 320 x 1280 sheet: its sprites fill the top half, the rest is colour 0.
        const int h = static_cast<int>(height);
        bool lowerHalfEmpty = true;
        // Runs only after the length check, so rows 640 to 1279 are known to lie within the data.
        // It stops at the first row holding another colour.
        for (int y = kSmall.height; y < h && lowerHalfEmpty; ++y) {
            const std::uint8_t* row = rowAt(data, l, h, bytesPerRow, y);
            lowerHalfEmpty = std::all_of(row, row + kSmall.width, [](std::uint8_t p) { return p == 0; });
        }
        if (!lowerHalfEmpty)
            throw kit::Error(name + " is a " + size + " picture with pixels in its lower " +
                             std::to_string(h - kSmall.height) + " rows; a sprite sheet is " + sheetSizes());
        l.emptyLowerHalf = true;
    }
    return l;
}

template <int CS>
void copyRows(std::span<const std::uint8_t> data, const SheetLayout& l, int height, std::size_t bytesPerRow,
              std::vector<CellBuffer>& cells) {
    for (int b = 0; b < kRows; ++b)
        for (int line = 0; line < CS; ++line) {
            const std::uint8_t* row = rowAt(data, l, height, bytesPerRow, b * CS + line);
            for (int c = 0; c < kColumns; ++c)
                std::memcpy(cells[static_cast<std::size_t>(b * kColumns + c)].data() + line * kBufferSide, row + c * CS,
                            CS);
        }
}

// The palette and the rows where the header puts them; colours the table does not list are black.
void fillSheet(std::span<const std::uint8_t> data, const SheetLayout& l, SpriteSheet& sheet) {
    const SheetGeometry& g = *l.geometry;
    // A small sheet leaves most of each buffer unused; it only holds something if a large
    // sheet was there before.
    if (g.cellSize < kBufferSide && sheet.cellSize == kBufferSide)
        for (CellBuffer& cell : sheet.cells) cell.fill(0);
    // Must follow the clearing above, which still needs the previous sheet's cell size.
    sheet.cellSize = g.cellSize;
    for (std::size_t i = 0; i < 256; ++i) {
        if (i >= l.colours) {
            // Set explicitly, since a reused sheet would otherwise keep its old colour here.
            sheet.palette[i] = kit::Rgb{};
            continue;
        }
        const std::uint8_t* e = data.data() + l.paletteOffset + 4 * i;
        // The file stores blue, green, red and a fourth byte that is not used.
        sheet.palette[i] = kit::Rgb{e[2], e[1], e[0]};
    }
    sheet.cells.resize(kCellCount);
    // Bottom-first rows are counted from the full stored height, so a tall picture needs 1280 here
    // although copyRows takes only the top 640 rows. With 640 it would fetch the lower half.
    const int height = l.emptyLowerHalf ? 2 * g.height : g.height;
    const auto bytesPerRow = static_cast<std::size_t>(g.width);
    if (g.cellSize == 32) copyRows<32>(data, l, height, bytesPerRow, sheet.cells);
    else copyRows<16>(data, l, height, bytesPerRow, sheet.cells);
    sheet.working.fill(0);
    sheet.swap.fill(0);
    // A cell number left from the previous sheet would make the next select write the blank
    // working copy into a cell of the new one.
    sheet.previousCell.reset();
    sheet.loaded = true;
}

std::string noteOf(const SheetLayout& l) {
    if (!l.emptyLowerHalf) return {};
    return "320 x 1280 picture read as a sheet of 16-pixel cells; its empty lower 640 rows are left out";
}

}  // namespace

SpriteSheet readSheet(std::span<const std::uint8_t> data, const std::string& name, std::string* note) {
    const SheetLayout l = checkSheet(data, name);
    SpriteSheet sheet;
    fillSheet(data, l, sheet);
    // Reached only when the file was accepted, so a throw leaves the caller's note as it was.
    if (note) *note = noteOf(l);
    return sheet;
}

SpriteSheet loadSheet(const std::string& path, std::string* note) {
    const kit::Bytes data = kit::readFile(path);
    return readSheet(data, path, note);
}

void readSheetInto(std::span<const std::uint8_t> data, const std::string& name, SpriteSheet& sheet, std::string* note) {
    // Throws before fillSheet touches the sheet; moving any check into fillSheet would lose that
    // guarantee.
    const SheetLayout l = checkSheet(data, name);
    fillSheet(data, l, sheet);
    if (note) *note = noteOf(l);
}

void loadSheetInto(const std::string& path, SpriteSheet& sheet, std::string* note) {
    const kit::Bytes data = kit::readFile(path);
    readSheetInto(data, path, sheet, note);
}

kit::Bytes encodeSheet(const SpriteSheet& sheet) {
    // Joins the stored cells only, so an edit still in the working copy is absent unless the
    // caller passes the result of shown().
    const std::vector<std::uint8_t> pic = sheet.picture();
    return kit::encodeBmp8(sheet.sheetWidth(), sheet.sheetHeight(), sheet.palette, pic.data());
}

void saveSheet(const std::string& path, const SpriteSheet& sheet) { kit::saveFileAtomic(path, encodeSheet(sheet)); }

}  // namespace spriteedit
