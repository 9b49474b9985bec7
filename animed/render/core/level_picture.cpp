#include "animed/render/core/level_picture.h"

#include <algorithm>
#include <cstring>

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
    if (pixels > (1LL << 24)) throw kit::Error("The picture would be " + std::to_string(pixels) + " pixels across, too large");
    return static_cast<int>(pixels);
}

}  // namespace

void drawLevel(RgbImage& canvas, int x, int y, const levels::Level& level, ObjectStrip& strip, int tile) {
    checkTile(tile);
    const int w = drawnColumns(level), h = drawnRows(level);
    const int last = strip.cellCount();
    const std::size_t tileBytes = static_cast<std::size_t>(tile) * 3;
    const long long canvasW = canvas.width(), canvasH = canvas.height();
    const std::uint8_t* sources[levels::kGridColumns];
    for (int r = 0; r < h; ++r) {
        const long long cellTop = static_cast<long long>(y) + static_cast<long long>(r) * tile;
        if (cellTop >= canvasH) break;
        if (cellTop + tile <= 0) continue;
        for (int c = 0; c < w; ++c) {
            // The view draws 0 < v < LastObjectCode; the rest (empty, the unknown marker,
            // 255) stays black.
            const int v = level.grid.at(c, r);
            sources[c] = v > 0 && v < last ? strip.scaledCell(v, tile) : nullptr;
        }
        const int firstY = static_cast<int>(std::max<long long>(cellTop, 0));
        const int endY = static_cast<int>(std::min<long long>(cellTop + tile, canvasH));
        for (int py = firstY; py < endY; ++py) {
            const std::size_t ty = static_cast<std::size_t>(py - cellTop);
            std::uint8_t* line = canvas.row(py);
            for (int c = 0; c < w; ++c) {
                const long long cellLeft = static_cast<long long>(x) + static_cast<long long>(c) * tile;
                if (cellLeft >= canvasW) break;
                const long long left = std::max<long long>(cellLeft, 0);
                const long long right = std::min<long long>(cellLeft + tile, canvasW);
                if (right <= left) continue;
                std::uint8_t* dst = line + static_cast<std::size_t>(left) * 3;
                const std::size_t n = static_cast<std::size_t>(right - left) * 3;
                if (sources[c])
                    std::memcpy(dst, sources[c] + ty * tileBytes + static_cast<std::size_t>(left - cellLeft) * 3, n);
                else
                    std::memset(dst, 0, n);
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
