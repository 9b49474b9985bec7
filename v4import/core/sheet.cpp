/*
 * Composes object pixels and the interface picture into one indexed image and encodes it as a
 * bitmap. buildSheet draws the cells first and the interface last, because later writes replace
 * earlier ones. Everything on the sheet uses the numbering of sheetPalette(), so the interface's
 * own colours are converted once and kept for later calls. Small helpers turn a point back into an
 * object number and format an object's bytes and label as text.
 */
#include "v4import/core/sheet.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "common/core/bmp8.h"
#include "common/core/file_io.h"
#include "v4import/core/interface_picture.h"
#include "v4import/core/name_lines.h"
#include "v4import/core/palettes.h"

namespace v4 {

namespace {

// The interface picture with its colours already turned into sheet indices.
const std::vector<std::uint8_t>& interfaceSheetPixels() {
    static const std::vector<std::uint8_t> pixels = [] {
        InterfacePicture picture = interfacePicture();
        const kit::Palette256& palette = sheetPalette();
        std::array<std::uint8_t, 256> toSheet{};
        for (std::size_t i = 0; i < picture.colours.size() && i < 256; ++i) {
            // Only the 22 colours in use are searched; a picture colour that is not among them
            // becomes index 0, black.
            const auto it = std::find(palette.begin(), palette.begin() + kSheetColourCount, picture.colours[i]);
            toSheet[i] =
                it == palette.begin() + kSheetColourCount ? 0 : static_cast<std::uint8_t>(it - palette.begin());
        }
        for (std::uint8_t& v : picture.pixels) v = toSheet[v];
        return picture.pixels;
    }();
    return pixels;
}

// Sheet indices of the 16 colour indices of object n's palette.
std::array<std::uint8_t, 16> sheetColours(int n) {
    std::array<std::uint8_t, 16> c{};
    for (int i = 0; i < 16; ++i) c[static_cast<std::size_t>(i)] = sheetIndex(n, static_cast<std::uint8_t>(i));
    return c;
}

}  // namespace

void drawObjectCell(Sheet& sheet, int n, std::span<const std::uint8_t, kObjectPixels> pixels) {
    if (n < 0) return;
    // Object 79 has 79 mod 20 = 19 and 79 div 20 = 3, so its cell starts at (304, 48).
    const int cx = kObjectSide * (n % kSheetColumns);
    const int cy = kObjectSide * (n / kSheetColumns);
    // Object 799 ends at 624 + 16 = 640 and still fits; object 800 would end at 656, past the
    // pixel buffer.
    if (cy + kObjectSide > kSheetHeight) return;
    std::uint8_t* cell = sheet.pixels.data() + static_cast<std::size_t>(cy * kSheetWidth + cx);
    if (!usesPaletteB(n)) {
        // paletteA is the sheet palette's start: the indices stand as they are.
        for (int y = 0; y < kObjectSide; ++y)
            std::memcpy(cell + y * kSheetWidth, pixels.data() + kObjectSide * y, kObjectSide);
        return;
    }
    // Number 79 stands for every paletteB object: sheetIndex uses the number only to choose the
    // palette, so one table serves them all.
    static const std::array<std::uint8_t, 16> colour = sheetColours(79);
    for (int y = 0; y < kObjectSide; ++y) {
        std::uint8_t* row = cell + y * kSheetWidth;
        const std::uint8_t* src = pixels.data() + kObjectSide * y;
        for (int x = 0; x < kObjectSide; ++x) row[x] = colour[src[x] & 15];
    }
}

Sheet buildSheet(const ObjectStore& objects) {
    // Black, objects 0..objectCount in their cells (the store keeps every object's pixels,
    // decoded or not), then the interface picture over the cells below row 511.
    Sheet sheet;
    for (int n = 0; n <= objects.objectCount(); ++n) drawObjectCell(sheet, n, objects.pixels(n));
    const std::vector<std::uint8_t>& ui = interfaceSheetPixels();
    // The copy is as long as the picture, which must therefore not exceed the 129 rows from row
    // 511 down, 129 * 320 = 41,280 bytes.
    std::copy(ui.begin(), ui.end(),
              sheet.pixels.begin() + static_cast<std::ptrdiff_t>(kInterfaceSheetRow) * kSheetWidth);
    return sheet;
}

int objectAt(int x, int y) {
    // Point (319, 639) gives 20 * 39 + 19 = 799, which is held at 527.
    return std::clamp(kSheetColumns * (y / kObjectSide) + x / kObjectSide, 0, kLastSelectable);
}

kit::Bytes encodeSheet(const Sheet& sheet) {
    return kit::encodeBmp8(kSheetWidth, kSheetHeight, sheetPalette(), sheet.pixels.data());
}

void saveSheet(const Sheet& sheet, const std::filesystem::path& name) { kit::saveFileAtomic(name, encodeSheet(sheet)); }

std::string hexDump(std::span<const std::uint8_t, kObjectBytes> raw) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Eight bytes take 24 characters and a line break one more, so 16 lines need at most 400.
    out.reserve(16 * 25);
    for (int line = 0; line < 16; ++line) {
        if (line) out += '\n';
        for (int i = 0; i < 8; ++i) {
            const std::uint8_t b = raw[static_cast<std::size_t>(8 * line + i)];
            out += kHex[b >> 4];
            out += kHex[b & 15];
            out += ' ';
        }
    }
    return out;
}

std::string spriteLabel(int n) { return "Sprite: " + std::to_string(n) + " " + nameLine(n); }

}  // namespace v4
