/*
 * Holds the importer's data and does its work without any widgets: a file goes into the ECS or AGA
 * buffer, and sprites are decoded from there into a single current sprite or into the sheet. Two
 * settings steer this: agaChosen picks the buffer a file is read into, decodeMode the buffer and
 * layout sprites are decoded from, and openGraphics brings the two into line. The text dump and
 * the pointer readout use the current sprite, so drawSprite has to run before they show a new one.
 */
#include "v6import/core/v6_importer.h"

#include <algorithm>
#include <cstring>

#include "common/core/error.h"
#include "common/core/file_io.h"
#include "v6import/core/v6_palette.h"

namespace v6import {

kit::Bytes Sheet::toBmp() const { return kit::encodeBmp8(kWidth, kHeight, palette, pixels.data()); }

// The sheet gets its palette here as well, so a sheet saved before any construction already has
// the start-up colours.
V6Importer::V6Importer() : palette(startupPalette()) { sheet.palette = palette; }

void V6Importer::readGraphics(const std::filesystem::path& path) {
    const DecodeMode kind = chosenKind();
    const std::size_t wanted = fileBytesOf(kind);
    kit::Bytes& buffer = kind == DecodeMode::AGA ? agaData : ecsData;
    const kit::Bytes data = kit::readFilePrefix(path, wanted);
    // Copied before the length is checked, so after a short file the buffer holds the new bytes in
    // front and its older bytes behind them.
    std::copy(data.begin(), data.end(), buffer.begin());
    if (data.size() < wanted)
        throw kit::Error(path.string() + " ends before its " + std::to_string(kSpriteCount) +
                         " sprites are complete (" + std::to_string(wanted) + " bytes are needed, it has " +
                         std::to_string(data.size()) + ")");
}

void V6Importer::openGraphics(const std::filesystem::path& path) {
    // Throws on a short file before decodeMode changes, so the earlier layout stays in force.
    readGraphics(path);
    // Whoever opens an AGA file wants to see its six planes, and ECS after "Open ECS".
    decodeMode = chosenKind();
}

std::span<const std::uint8_t> V6Importer::decodeData() const {
    return decodeMode == DecodeMode::AGA ? std::span<const std::uint8_t>(agaData)
                                         : std::span<const std::uint8_t>(ecsData);
}

void V6Importer::drawSprite(int sprite) {
    currentSprite = sprite;
    spritePixels = decodeSprite(decodeData(), decodeMode, sprite);
}

void V6Importer::constructSheet() {
    const std::span<const std::uint8_t> data = decodeData();
    // Each sprite is decoded straight into its cell, with the sheet's width as stride. Sprite 778
    // lands at x = 16 * 18 = 288, y = 16 * 38 = 608.
    for (int n = 0; n < kSpriteCount; ++n)
        decodeSprite(data, decodeMode, n, sheet.row(Sheet::cellY(n)) + Sheet::cellX(n), Sheet::kWidth);
    // The sheet takes over the current palette only here, so a later palette change leaves its
    // colours alone until it is constructed again.
    sheet.palette = palette;
    drawSprite(kSpriteCount - 1);
}

void V6Importer::chooseAgaOption(std::uint32_t seed) {
    decodeMode = DecodeMode::AGA;
    palette = agaOptionPalette(seed);
}

std::string V6Importer::dump() const {
    std::string out;
    // A row is 16 cells of 4 characters plus a line break, 65 in all.
    out.reserve(16 * 65);
    for (int y = 0; y < kSpriteSize; ++y) {
        if (y > 0) out += '\n';
        for (int x = 0; x < kSpriteSize; ++x) {
            const int v = spritePixels[static_cast<std::size_t>(16 * y + x)];
            if (v < 10) out += '0';
            out += std::to_string(v);
            out += "  ";
        }
    }
    return out;
}

std::optional<std::string> V6Importer::readout(int x, int y) const {
    // Tested before dividing, since -3 / 8 is 0 in C++ and would pass for column 0.
    if (x < 0 || y < 0 || x >= 8 * kSpriteSize || y >= 8 * kSpriteSize) return std::nullopt;
    const int c = x / 8, r = y / 8;
    return std::to_string(c) + "," + std::to_string(r) +
           ": color: " + std::to_string(spritePixels[static_cast<std::size_t>(16 * r + c)]);
}

int V6Importer::spriteAtSheet(int x, int y) {
    // Point (35, 50) gives 2 + 20 * 3 = 62. The bottom right corner gives 19 + 20 * 79 = 1599,
    // which is held to 1000.
    const long long n = static_cast<long long>(x / kSpriteSize) + 20LL * (y / kSpriteSize);
    return static_cast<int>(std::clamp<long long>(n, 0, kMaxSpriteNumber));
}

void V6Importer::saveSheet(const std::filesystem::path& path) const { kit::saveFileAtomic(path, sheet.toBmp()); }

}  // namespace v6import
