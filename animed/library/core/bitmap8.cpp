/*
 * Turns the bytes of an uncompressed 8-bit Windows bitmap into a colour table and a pixel buffer
 * whose first row is the top one. One reader walks the signature, pixel offset, information header
 * and colour table, then moves to the pixels, and each size is checked before a later step relies
 * on it. A file stored bottom row first is flipped at the end.
 */
#include "animed/library/core/bitmap8.h"

#include <algorithm>
#include <limits>
#include <new>

#include "common/core/bytes.h"
#include "common/core/error.h"
#include "common/core/file_io.h"

namespace library {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

}  // namespace

Bitmap8 readBitmap8(std::span<const std::uint8_t> data, const std::string& name) {
    if (data.size() < 2 || data[0] != 'B' || data[1] != 'M') throw kit::Error(name + ": Not a valid bitmap file");
    kit::ByteReader r(data, name);
    r.skip(10, "the file header");
    const std::uint32_t pixelOffset = r.u32le("the file header");

    Bitmap8 bmp;
    BitmapInfoHeader& h = bmp.info.header;
    h.size = r.u32le("the bitmap header");
    // Older headers lay their fields out differently; newer ones put more fields after
    // the 40 bytes, and the colour table follows the header's own length.
    if (h.size < kInfoHeaderSize)
        throw kit::Error(name + " has a bitmap header of " + std::to_string(h.size) +
                         " bytes; only headers of 40 bytes or more are understood");
    // The size field is already read, so 36 of the 40 bytes remain. The reads below name no
    // section of their own and rely on this one check.
    r.require(kInfoHeaderSize - 4, "the bitmap header");
    h.width = r.i32le();
    h.height = r.i32le();
    h.planes = r.u16le();
    h.bitCount = r.u16le();
    h.compression = r.u32le();
    h.sizeImage = r.u32le();
    h.xPelsPerMeter = r.i32le();
    h.yPelsPerMeter = r.i32le();
    h.clrUsed = r.u32le();
    h.clrImportant = r.u32le();

    if (h.bitCount != 8) throw kit::Error(name + ": The image must be an 8bpp (256 color) image");
    if (h.compression != 0) throw kit::Error(name + ": The image must be uncompressed (RGB encoded)");

    // A count of 0 stands for the full 256. The upper limit also keeps the loop below inside the
    // fixed colour array.
    const std::uint32_t colors = h.clrUsed == 0 ? 256 : h.clrUsed;
    if (colors > 256)
        throw kit::Error(name + " says it uses " + std::to_string(colors) +
                         " colours; a 256-colour bitmap has at most 256");
    // A header size of 108 puts the table at byte 14 + 108 = 122. The sum is made in 64 bits so it
    // cannot wrap, and a position past the end is cut to one past the data size, still outside the
    // file.
    r.seek(std::min<std::uint64_t>(kFileHeaderSize + std::uint64_t{h.size}, data.size() + 1ull), "the colour table");
    r.require(std::size_t{colors} * 4, "the colour table");
    for (std::uint32_t i = 0; i < colors; ++i) {
        RgbQuad& c = bmp.info.colors[i];
        c.blue = r.u8();
        c.green = r.u8();
        c.red = r.u8();
        c.reserved = r.u8();
    }
    bmp.colorsRead = static_cast<int>(colors);

    // The lowest 32-bit height is refused because rows() negates the height, and its positive
    // counterpart does not fit.
    if (h.width <= 0 || h.height == 0 || h.height == std::numeric_limits<std::int32_t>::min())
        throw kit::Error(name + " has no usable size (" + std::to_string(h.width) + " x " + std::to_string(h.height) +
                         " pixels)");
    const std::uint64_t stride = static_cast<std::uint64_t>(rowStride(h.width));
    const std::uint64_t rows =
        static_cast<std::uint64_t>(h.height < 0 ? -std::int64_t{h.height} : std::int64_t{h.height});
    const std::uint64_t count = stride * rows;  // at most about 2^62
    r.seek(std::min<std::uint64_t>(pixelOffset, data.size() + 1ull), "the pixel data");
    r.require(count, "the pixel data");
    try {
        bmp.bits.resize(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        throw kit::Error(name + ": Could not allocate memory for bitmap bits");
    }
    r.read(bmp.bits.data(), bmp.bits.size(), "the pixel data");

    // A positive height means the bottom row comes first. Flip and sign change belong together: a
    // height of 2 ends as -2, which rows() turns back into 2.
    if (h.height > 0) {
        flipRows(bmp.bits.data(), static_cast<std::size_t>(stride), static_cast<std::size_t>(rows));
        h.height = -h.height;
    }
    return bmp;
}

Bitmap8 loadBitmap8(const std::string& path) {
    const kit::Bytes data = kit::readFile(path);
    return readBitmap8(data, path);
}

void flipRows(std::uint8_t* bits, std::size_t stride, std::size_t height) {
    // With 0 rows, height - 1 below would wrap to a huge index.
    if (stride == 0 || height < 2) return;
    std::vector<std::uint8_t> row(stride);
    // The indexes close in on the middle: of 3 rows, 0 and 2 swap and 1 stays.
    for (std::size_t top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = bits + top * stride;
        std::uint8_t* b = bits + bottom * stride;
        std::copy_n(a, stride, row.data());
        std::copy_n(b, stride, a);
        std::copy_n(row.data(), stride, b);
    }
}

}  // namespace library
