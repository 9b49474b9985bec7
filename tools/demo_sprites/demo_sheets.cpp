/*
 * Assembles the demo sprite sheets in memory from the tile drawings and the interface picture. The
 * 16-pixel sheet is the source for both: sheet32 builds it first, doubles its art and moves its
 * interface pieces to the places the large layout names. Both share one palette, so pixels are
 * copied as plain colour indexes and never converted.
 */
#include "demo_sheets.h"

#include "spriteedit/core/library_export.h"
#include "tile_art.h"
#include "v4import/core/interface_picture.h"

namespace demo {

namespace {

using spriteedit::SpriteSheet;

void putTile(SpriteSheet& s, int cell, const Tile& t) {
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) spriteedit::at(s.cells[static_cast<std::size_t>(cell)], x, y) = t.get(x, y);
}

void setPixel(SpriteSheet& s, int x, int y, std::uint8_t v) {
    const int cs = s.cellSize;
    // Sheet coordinates become a cell number and a place inside it: with 16-pixel cells, (35, 20)
    // is cell kColumns + 2, pixel (3, 4).
    spriteedit::at(s.cells[static_cast<std::size_t>((y / cs) * spriteedit::kColumns + x / cs)], x % cs, y % cs) = v;
}

kit::Palette256 palette() {
    kit::Palette256 p{};
    const v4::InterfacePicture pic = v4::interfacePicture();
    // Picture colours stop short of White even if there are more, so they cannot overwrite the art
    // colours.
    for (std::size_t i = 0; i < pic.colours.size() && i < White; ++i) p[i] = pic.colours[i];
    for (int i = White; i < kArtColourEnd; ++i) p[static_cast<std::size_t>(i)] = artColours()[i - White];
    return p;
}

}  // namespace

SpriteSheet sheet16() {
    SpriteSheet s;
    s.cellSize = 16;
    s.palette = palette();
    for (int code = 1; code <= 228; ++code) putTile(s, code, objectTile(code));
    for (int f = 0; f < 8; ++f) {
        putTile(s, 300 + f, playerWalking(f, false));
        putTile(s, 308 + f, playerWalking(f, true));
        putTile(s, 316 + f, diamondSparkle(f));
    }
    const v4::InterfacePicture pic = v4::interfacePicture();
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) setPixel(s, x, v4::kInterfaceSheetRow + y, pic.at(x, y));
    s.loaded = true;
    return s;
}

SpriteSheet sheet32() {
    const SpriteSheet small = sheet16();
    SpriteSheet s;
    s.cellSize = 32;
    s.palette = small.palette;
    // The art rows, every pixel doubled; the interface rows of the small sheet are not art.
    for (int y = 0; y < 31 * 16; ++y)
        for (int x = 0; x < 320; ++x) {
            const std::uint8_t v = small.pixel(x, y);
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) setPixel(s, 2 * x + dx, 2 * y + dy, v);
        }
    // Each fixed piece of the small layout goes to its place in the large one, scaled where it grows.
    const auto& from = spriteedit::fixedImageLayout(16);
    const auto& to = spriteedit::fixedImageLayout(32);
    // Entry i must be the same piece in both layouts, since the pieces are paired by index alone.
    for (std::size_t i = 0; i < from.size(); ++i) {
        const auto& f = from[i];
        std::vector<std::uint8_t> piece(static_cast<std::size_t>(f.width * f.height));
        for (const auto& strip : f.strips)
            for (int y = 0; y < strip.height; ++y)
                for (int x = 0; x < strip.width; ++x)
                    piece[static_cast<std::size_t>(y * f.width + strip.destX + x)] =
                        small.pixel(strip.x + x, strip.y + y);
        const auto& t = to[i];
        // Whole-number scales: a piece growing from 16 to 32 wide has sx 2, so large column 5
        // reads small column 2. A piece that shrank would give 0 and a division by zero below.
        const int sx = t.width / f.width, sy = t.height / f.height;
        const auto& dest = t.strips.front();
        for (int y = 0; y < t.height; ++y)
            for (int x = 0; x < t.width; ++x)
                setPixel(s, dest.x + x, dest.y + y, piece[static_cast<std::size_t>((y / sy) * f.width + x / sx)]);
    }
    s.loaded = true;
    return s;
}

}  // namespace demo
