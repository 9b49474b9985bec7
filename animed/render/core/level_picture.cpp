#include "animed/render/core/level_picture.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "animed/render/core/png_file.h"
#include "common/core/error.h"
#include "common/core/file_io.h"

namespace render {

int drawnColumns(const levels::Level& level) { return std::min(level.header.width(), levels::kGridColumns); }
int drawnRows(const levels::Level& level) { return std::min(level.header.height(), levels::kGridRows); }

namespace {

void checkTile(int tile) {
    if (tile < 1) throw kit::Error("The tile size must be at least 1 pixel");
}

// A side of a picture in pixels, refused when it does not fit the picture limit.
int side(long long pixels) {
    if (pixels > (1LL << 24))
        throw kit::Error("The picture would be " + std::to_string(pixels) + " pixels across, too large");
    return static_cast<int>(pixels);
}

}  // namespace

namespace {

// Copies of one tile row are short (48 bytes at tile 16) and there are many of them; fixed
// 16-byte steps let the compiler copy them inline rather than call memcpy for each.
inline void copyRow(std::uint8_t* dst, const std::uint8_t* src, std::size_t n) {
    std::size_t k = 0;
    for (; k + 16 <= n; k += 16) std::memcpy(dst + k, src + k, 16);
    if (k < n) std::memcpy(dst + k, src + k, n - k);
}

// One pixel row of a level row: w squares side by side. The usual tile sizes get copies of a
// size known here, which the compiler turns into a few wide moves.
template <std::size_t TileBytes>
void copySquares(std::uint8_t* dst, const std::uint8_t* const* sources, int w, std::size_t offset) {
    for (int c = 0; c < w; ++c, dst += TileBytes) std::memcpy(dst, sources[c] + offset, TileBytes);
}

void copySquares(std::uint8_t* dst, const std::uint8_t* const* sources, int w, std::size_t offset,
                 std::size_t tileBytes) {
    switch (tileBytes) {
        case 16 * 3: return copySquares<16 * 3>(dst, sources, w, offset);
        case 32 * 3: return copySquares<32 * 3>(dst, sources, w, offset);
        case 8 * 3: return copySquares<8 * 3>(dst, sources, w, offset);
        default:
            for (int c = 0; c < w; ++c, dst += tileBytes) copyRow(dst, sources[c] + offset, tileBytes);
    }
}

}  // namespace

void drawLevel(RgbImage& canvas, int x, int y, const levels::Level& level, ObjectStrip& strip, int tile) {
    checkTile(tile);
    const int w = drawnColumns(level), h = drawnRows(level);
    const int last = strip.cellCount();
    const std::size_t tileBytes = static_cast<std::size_t>(tile) * 3;
    const long long canvasW = canvas.width(), canvasH = canvas.height();
    // Black for the cells that draw nothing, so every square is one copy.
    const std::vector<std::uint8_t> black(tileBytes * kStripCell, 0);
    const std::uint8_t* sources[levels::kGridColumns];
    // Rows are clipped one by one below; whole rows of squares are copied when the level lies
    // within the canvas from left to right.
    const bool inside = x >= 0 && static_cast<long long>(x) + static_cast<long long>(w) * tile <= canvasW;
    for (int r = 0; r < h; ++r) {
        const long long cellTop = static_cast<long long>(y) + static_cast<long long>(r) * tile;
        if (cellTop >= canvasH) break;
        if (cellTop + tile <= 0) continue;
        for (int c = 0; c < w; ++c) {
            // The view draws 0 < v < LastObjectCode; the rest (empty, the unknown marker,
            // 255) stays black.
            const int v = level.grid.at(c, r);
            sources[c] = v > 0 && v < last ? strip.scaledRows(v, tile) : black.data();
        }
        const int firstY = static_cast<int>(std::max<long long>(cellTop, 0));
        const int endY = static_cast<int>(std::min<long long>(cellTop + tile, canvasH));
        for (int py = firstY; py < endY; ++py) {
            const std::size_t ty = static_cast<std::size_t>((py - cellTop) * kStripCell / tile) * tileBytes;
            std::uint8_t* line = canvas.row(py);
            if (inside) {
                copySquares(line + static_cast<std::size_t>(x) * 3, sources, w, ty, tileBytes);
                continue;
            }
            for (int c = 0; c < w; ++c) {
                const long long cellLeft = static_cast<long long>(x) + static_cast<long long>(c) * tile;
                if (cellLeft >= canvasW) break;
                const long long left = std::max<long long>(cellLeft, 0);
                const long long right = std::min<long long>(cellLeft + tile, canvasW);
                if (right <= left) continue;
                std::memcpy(line + static_cast<std::size_t>(left) * 3,
                            sources[c] + ty + static_cast<std::size_t>(left - cellLeft) * 3,
                            static_cast<std::size_t>(right - left) * 3);
            }
        }
    }
}

RgbImage renderLevel(const levels::Level& level, ObjectStrip& strip, int tile) {
    checkTile(tile);
    RgbImage out(side(static_cast<long long>(drawnColumns(level)) * tile),
                 side(static_cast<long long>(drawnRows(level)) * tile));
    drawLevel(out, 0, 0, level, strip, tile);
    return out;
}

IndexLayout indexLayout(const levels::LevelSet& set, int tile) {
    checkTile(tile);
    int columns = 1, rows = 1;
    for (int n = 1; n <= levels::kLevelCount; ++n) {
        columns = std::max(columns, drawnColumns(set.level(n)));
        rows = std::max(rows, drawnRows(set.level(n)));
    }
    IndexLayout l;
    l.placeWidth = side(static_cast<long long>(columns) * tile);
    l.placeHeight = side(static_cast<long long>(rows) * tile);
    const int indexRows = (levels::kLevelCount + kIndexColumns - 1) / kIndexColumns;
    l.width = side(static_cast<long long>(kIndexColumns) * l.placeWidth + (kIndexColumns - 1) * kIndexGap);
    l.height = side(static_cast<long long>(indexRows) * l.placeHeight + (indexRows - 1) * kIndexGap);
    return l;
}

RgbImage renderLevelIndex(const levels::LevelSet& set, ObjectStrip& strip, int tile) {
    const IndexLayout l = indexLayout(set, tile);
    RgbImage out(l.width, l.height, kIndexBackground);
    for (int n = 1; n <= levels::kLevelCount; ++n) drawLevel(out, l.left(n), l.top(n), set.level(n), strip, tile);
    return out;
}

namespace {

// Rows of a band, so that a band is at most about 4 MB whatever the picture's width.
constexpr std::size_t kBandBytes = std::size_t{4} << 20;

void fillBand(RgbImage& band, Rgb colour) {
    band.fillRect(0, 0, band.width(), 1, colour);
    for (int y = 1; y < band.height(); ++y) std::memcpy(band.row(y), band.row(0), band.rowBytes());
}

// Draws the picture `height` rows high a band at a time (`draw(band, top)` fills rows
// top..top + band.height() - 1) and hands each band to the PNG writer.
template <class Draw>
void streamPicture(const std::filesystem::path& path, int width, int height, int compression, Draw draw) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    const int bandRows =
        static_cast<int>(std::clamp<std::size_t>(kBandBytes / rowBytes, 1, static_cast<std::size_t>(height)));
    RgbImage band(width, bandRows);
    kit::AtomicSave save(path);
    PngWriter writer(
        static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height),
        [&save](const std::uint8_t* data, std::size_t size) { save.write(data, size); }, compression);
    for (int top = 0; top < height; top += bandRows) {
        draw(band, top);
        const int rows = std::min(bandRows, height - top);
        writer.writeRows(band.row(0), static_cast<std::size_t>(rows), rowBytes);
    }
    writer.finish();
    save.commit();
}

}  // namespace

void saveLevelPng(const std::filesystem::path& path, const levels::Level& level, ObjectStrip& strip, int tile,
                  int compression) {
    checkTile(tile);
    const int width = side(static_cast<long long>(drawnColumns(level)) * tile);
    const int height = side(static_cast<long long>(drawnRows(level)) * tile);
    streamPicture(path, width, height, compression, [&](RgbImage& band, int top) {
        fillBand(band, Rgb{});
        drawLevel(band, 0, -top, level, strip, tile);
    });
}

void saveLevelIndexPng(const std::filesystem::path& path, const levels::LevelSet& set, ObjectStrip& strip, int tile,
                       int compression) {
    const IndexLayout l = indexLayout(set, tile);
    streamPicture(path, l.width, l.height, compression, [&](RgbImage& band, int top) {
        fillBand(band, kIndexBackground);
        const int bottom = top + band.height();
        for (int n = 1; n <= levels::kLevelCount; ++n) {
            const int placeTop = l.top(n);
            if (placeTop >= bottom || placeTop + l.placeHeight <= top) continue;
            drawLevel(band, l.left(n), placeTop - top, set.level(n), strip, tile);
        }
    });
}

}  // namespace render
