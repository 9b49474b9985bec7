#pragma once
// Uncompressed 256-colour Windows bitmaps, read into a top-down pixel buffer with their
// own colour table, for the image library page.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace library {

// One colour-table entry as a bitmap file stores it.
struct RgbQuad {
    std::uint8_t blue = 0, green = 0, red = 0, reserved = 0;
    bool operator==(const RgbQuad&) const = default;
};

// The 40-byte information header of the bitmap format.
struct BitmapInfoHeader {
    std::uint32_t size = 0;  // as the file gives it (40, 108, 124, ...)
    std::int32_t width = 0;
    std::int32_t height = 0;  // negative: rows from the top down
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t clrUsed = 0;
    std::uint32_t clrImportant = 0;
};

// The information block: header and room for 256 colour-table entries.
struct BitmapInfo {
    BitmapInfoHeader header;
    std::array<RgbQuad, 256> colors{};
};

struct Bitmap8 {
    BitmapInfo info;                 // height always negative (top-down) once loaded
    std::vector<std::uint8_t> bits;  // rowStride(width) * |height| bytes, top row first
    int colorsRead = 0;              // colour-table entries taken from the file

    int width() const { return info.header.width; }
    int rows() const { return -info.header.height; }
    std::size_t byteCount() const { return bits.size(); }
};

// Bytes per pixel row of an 8-bit image: the width rounded up to a multiple of 4.
constexpr std::int64_t rowStride(std::int64_t width) { return ((width * 8 + 31) / 32) * 4; }

// Reads a bitmap from its bytes; `name` is the file's name in messages. Throws kit::Error
// with the user's text; nothing is allocated from a size before the bytes are known to be there.
Bitmap8 readBitmap8(std::span<const std::uint8_t> data, const std::string& name);
Bitmap8 loadBitmap8(const std::string& path);

// Reverses the order of `height` rows of `stride` bytes in place.
void flipRows(std::uint8_t* bits, std::size_t stride, std::size_t height);

}  // namespace library
