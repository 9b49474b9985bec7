/*
 * Builds a whole bitmap in memory, working out the sizes first because the header states them
 * ahead of the palette and rows.
 */
#include "common/core/bmp8.h"

namespace kit {

Bytes encodeBmp8(int width, int height, const Palette256& palette, const std::uint8_t* pixels) {
    // Rounds up to a multiple of 4: width 3 gives 4, width 5 gives 8.
    const std::uint32_t stride = static_cast<std::uint32_t>((width + 3) / 4 * 4);
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(height);
    const std::uint32_t offset = 54 + 1024;
    ByteWriter w(offset + imageSize);
    w.u8('B');
    w.u8('M');
    w.u32le(offset + imageSize);
    w.u32le(0);
    w.u32le(offset);
    w.u32le(40);
    w.i32le(width);
    w.i32le(height);
    w.u16le(1);
    w.u16le(8);
    w.u32le(0);
    w.u32le(imageSize);
    w.u32le(0);
    w.u32le(0);
    w.u32le(256);
    w.u32le(256);
    for (const Rgb& c : palette) {
        w.u8(c.b);
        w.u8(c.g);
        w.u8(c.r);
        w.u8(0);
    }
    // A positive height in the header means bottom-up rows, so the last row goes out first.
    for (int y = height - 1; y >= 0; --y) {
        w.write(pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                static_cast<std::size_t>(width));
        w.zeros(stride - static_cast<std::uint32_t>(width));
    }
    return w.take();
}

}  // namespace kit
