/*
 * Checks a sheet file, unpacks it into cell buffers, edits those and packs them back into a
 * bitmap. Loading runs checkSheet, which throws without touching a sheet, then fillSheet, which
 * copies from fixed offsets and relies on those checks. Edits wait in the working copy: select
 * (except on Revert), moveCell and copyCell write it back to the cell in previousCell before they
 * read or change cells. Saving joins the cells through picture(), so edits still waiting are not
 * in the file.
 */
#include "spriteedit/sprite_sheet.h"

#include <cstring>

#include "common/core/error.h"
#include "common/core/file_io.h"

namespace spriteedit {

namespace {

// fileSize is 1078 bytes of header and palette plus one byte a pixel: 1078 + 320 * 640 = 205878.
// The top row is stored last, so it begins one row width before the end, at 205878 - 320 = 205558.
constexpr SheetGeometry kSmall{16, 320, 640, 205878, 205558};
constexpr SheetGeometry kLarge{32, 640, 1280, 820278, 819638};

std::string withThousands(std::size_t n) {
    std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string pictureSize(const SheetGeometry& g) {
    return std::to_string(g.width) + " x " + std::to_string(g.height);
}

}  // namespace

const SheetGeometry& geometryFor(int cellSize) { return cellSize == 32 ? kLarge : kSmall; }

std::vector<std::uint8_t> SpriteSheet::picture() const {
    const int w = sheetWidth(), h = sheetHeight();
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int n = 0; n < kCellCount; ++n) {
        // Cells are numbered along the rows: with 16-pixel cells, cell 21 is column 1 of row 1 and
        // starts at (16, 16).
        const int x0 = (n % kColumns) * cellSize, y0 = (n / kColumns) * cellSize;
        for (int l = 0; l < cellSize; ++l)
            std::memcpy(out.data() + static_cast<std::size_t>(y0 + l) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x0),
                        cells[static_cast<std::size_t>(n)].data() + l * kBufferSide, static_cast<std::size_t>(cellSize));
    }
    return out;
}

bool SpriteSheet::select(int cell, SelectTrigger trigger) {
    if (!loaded || cell < 0 || cell >= kCellCount) return false;
    // Written back before the load below; in the other order the edits would be lost. Choosing the
    // current cell again thus commits its edits, while Revert on it drops them.
    if (previousCell && trigger != SelectTrigger::Revert) cells[static_cast<std::size_t>(*previousCell)] = working;
    working = cells[static_cast<std::size_t>(cell)];
    previousCell = cell;
    return true;
}

// The cell in the sheet keeps its pixels until the next write-back, so a Revert can still bring
// them back.
void SpriteSheet::clearWorking() {
    for (int y = 0; y < cellSize; ++y)
        for (int x = 0; x < cellSize; ++x) at(working, x, y) = 0;
}

void SpriteSheet::moveCell(int source, int target) {
    if (!loaded || source < 0 || source >= kCellCount || target < 0 || target >= kCellCount) return;
    // Without this write-back, edits pending for either cell would miss the exchange and be lost
    // in the reload at the end.
    if (previousCell) cells[static_cast<std::size_t>(*previousCell)] = working;
    swap = cells[static_cast<std::size_t>(source)];
    cells[static_cast<std::size_t>(source)] = cells[static_cast<std::size_t>(target)];
    cells[static_cast<std::size_t>(target)] = swap;
    if (previousCell) working = cells[static_cast<std::size_t>(*previousCell)];
}

void SpriteSheet::copyCell(int source, int target, bool transparent) {
    if (!loaded || source < 0 || source >= kCellCount || target < 0 || target >= kCellCount) return;
    if (previousCell) cells[static_cast<std::size_t>(*previousCell)] = working;
    const CellBuffer& from = cells[static_cast<std::size_t>(source)];
    CellBuffer& to = cells[static_cast<std::size_t>(target)];
    // Index 0 counts as transparent: over a target pixel of 7, a source 0 leaves the 7 and a
    // source 5 gives 5.
    if (transparent) {
        for (int y = 0; y < cellSize; ++y)
            for (int x = 0; x < cellSize; ++x)
                if (const std::uint8_t v = at(from, x, y); v != 0) at(to, x, y) = v;
    } else if (source != target) {
        to = from;
    }
    if (previousCell) working = cells[static_cast<std::size_t>(*previousCell)];
}

namespace {

// Everything a sheet file must be before any of it is used; returns its geometry.
const SheetGeometry& checkSheet(std::span<const std::uint8_t> data, const std::string& name) {
    kit::ByteReader r(data, name);
    if (data.size() < 2 || data[0] != 'B' || data[1] != 'M')
        throw kit::Error(name + " is not a bitmap file: it does not begin with BM");
    r.require(kPaletteOffset, "its bitmap header");
    // Width is at byte 18, height at 22. A negative height, which in a BMP marks rows stored top
    // first, matches neither geometry and is refused below.
    r.seek(18);
    const std::int32_t width = r.i32le();
    const std::int32_t height = r.i32le();
    r.seek(28);
    const std::uint16_t bits = r.u16le();
    if (bits != 8)
        throw kit::Error(name + " is not an 8-bit (256-colour) bitmap: it has " + std::to_string(bits) + " bits per pixel");

    const SheetGeometry& g = geometryFor(data.size() >= kLargeSheetThreshold ? 32 : 16);
    // The length picks the cell size and the header must agree: a 640 x 1280 picture cut to 300000
    // bytes is taken for 16-pixel cells, matches this other geometry and gets the message about
    // its length.
    const SheetGeometry& other = geometryFor(g.cellSize == 32 ? 16 : 32);
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (width == other.width && height == other.height)
        throw kit::Error(name + " holds a " + size + " picture, but its length of " + withThousands(data.size()) +
                         " bytes is that of a sheet of " + std::to_string(g.cellSize) + "-pixel cells (" +
                         withThousands(g.fileSize) + " bytes)");
    if (width != g.width || height != g.height)
        throw kit::Error(name + " is a " + size + " picture; a sprite sheet is " + pictureSize(kSmall) +
                         " (16-pixel cells) or " + pictureSize(kLarge) + " (32-pixel cells), bottom row first");
    // From the start again, so that the whole file length is demanded; fillSheet and copyRows do
    // no bounds checks of their own.
    r.seek(0);
    r.require(g.fileSize, "its pixel data");
    return g;
}

template <int CS>
void copyRows(const std::uint8_t* top, std::size_t bytesPerRow, std::vector<CellBuffer>& cells) {
    for (int b = 0; b < kRows; ++b)
        for (int l = 0; l < CS; ++l) {
            // Picture row b * CS + l lies that many rows before the top one. In a small sheet the
            // last, row 639, is at 205558 - 639 * 320 = 1078, where the pixels begin.
            const std::uint8_t* row = top - static_cast<std::size_t>(b * CS + l) * bytesPerRow;
            for (int c = 0; c < kColumns; ++c)
                std::memcpy(cells[static_cast<std::size_t>(b * kColumns + c)].data() + l * kBufferSide, row + c * CS, CS);
        }
}

// The palette from bytes 54..1077 and the rows from their fixed places, top row last in the file.
void fillSheet(std::span<const std::uint8_t> data, const SheetGeometry& g, SpriteSheet& sheet) {
    // A small sheet leaves most of each buffer unused; it only holds something if a large
    // sheet was there before.
    if (g.cellSize < kBufferSide && sheet.cellSize == kBufferSide)
        for (CellBuffer& cell : sheet.cells) cell.fill(0);
    sheet.cellSize = g.cellSize;
    for (std::size_t i = 0; i < 256; ++i) {
        const std::uint8_t* e = data.data() + kPaletteOffset + 4 * i;
        sheet.palette[i] = kit::Rgb{e[2], e[1], e[0]};
    }
    sheet.cells.resize(kCellCount);
    const std::uint8_t* top = data.data() + g.topRowOffset;
    if (g.cellSize == 32) copyRows<32>(top, static_cast<std::size_t>(g.width), sheet.cells);
    else copyRows<16>(top, static_cast<std::size_t>(g.width), sheet.cells);
    sheet.working.fill(0);
    sheet.swap.fill(0);
    // With a previous cell kept, the next select would write the blank working copy over that
    // cell.
    sheet.previousCell.reset();
    sheet.loaded = true;
}

}  // namespace

SpriteSheet readSheet(std::span<const std::uint8_t> data, const std::string& name) {
    const SheetGeometry& g = checkSheet(data, name);
    SpriteSheet sheet;
    fillSheet(data, g, sheet);
    return sheet;
}

SpriteSheet loadSheet(const std::string& path) {
    const kit::Bytes data = kit::readFile(path);
    return readSheet(data, path);
}

void readSheetInto(std::span<const std::uint8_t> data, const std::string& name, SpriteSheet& sheet) {
    // checkSheet is evaluated as an argument, so it throws before fillSheet starts.
    fillSheet(data, checkSheet(data, name), sheet);
}

void loadSheetInto(const std::string& path, SpriteSheet& sheet) {
    const kit::Bytes data = kit::readFile(path);
    readSheetInto(data, path, sheet);
}

kit::Bytes encodeSheet(const SpriteSheet& sheet) {
    const std::vector<std::uint8_t> pic = sheet.picture();
    return kit::encodeBmp8(sheet.sheetWidth(), sheet.sheetHeight(), sheet.palette, pic.data());
}

void saveSheet(const std::string& path, const SpriteSheet& sheet) { kit::saveFileAtomic(path, encodeSheet(sheet)); }

}  // namespace spriteedit
