#include "animed/render/core/level_picture.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/core/error.h"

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
    const std::vector<std::uint8_t> black(tileBytes * static_cast<std::size_t>(tile), 0);
    const std::uint8_t* sources[levels::kGridColumns];
    const bool inside = x >= 0 && y >= 0 && static_cast<long long>(x) + static_cast<long long>(w) * tile <= canvasW &&
                        static_cast<long long>(y) + static_cast<long long>(h) * tile <= canvasH;
    for (int r = 0; r < h; ++r) {
        const long long cellTop = static_cast<long long>(y) + static_cast<long long>(r) * tile;
        if (cellTop >= canvasH) break;
        if (cellTop + tile <= 0) continue;
        for (int c = 0; c < w; ++c) {
            // The view draws 0 < v < LastObjectCode; the rest (empty, the unknown marker,
            // 255) stays black.
            const int v = level.grid.at(c, r);
            sources[c] = v > 0 && v < last ? strip.scaledCell(v, tile) : black.data();
        }
        const int firstY = static_cast<int>(std::max<long long>(cellTop, 0));
        const int endY = static_cast<int>(std::min<long long>(cellTop + tile, canvasH));
        for (int py = firstY; py < endY; ++py) {
            const std::size_t ty = static_cast<std::size_t>(py - cellTop) * tileBytes;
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

}  // namespace render
