/*
 * Paints palette-indexed library images onto an RGB canvas. The caller makes a colour table from
 * the palette once and passes it to each draw, which looks up every source byte in it. The
 * drawImage that takes a library only checks the index, then hands on to the one that clips and
 * copies.
 */
#include "animed/render/core/library_drawing.h"

#include <algorithm>

namespace render {

ColourTable storedColours(const imagelib::Palette& palette) {
    ColourTable t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = {palette[i].red, palette[i].green, palette[i].blue};
    return t;
}

ColourTable drawingColours(const imagelib::Palette& palette) {
    ColourTable t = storedColours(palette);
    t[0] = {0, 0, 0};
    return t;
}

void drawImage(RgbImage& canvas, int x, int y, const imagelib::Image& image, const ColourTable& colours) {
    const int w = image.width(), h = image.height();
    if (w <= 0 || h <= 0) return;
    const std::uint64_t stride = static_cast<std::uint64_t>(imagelib::rowStride(w));
    if (image.bits.size() < stride * static_cast<std::uint64_t>(h)) return;  // not a whole image
    // The edges are worked out in long long, so x + w cannot overflow an int. With x = -3 and w =
    // 10 on a wide canvas, left is 0 and right is 7, and each row starts at source column left - x
    // = 3. An image wholly off the canvas gives an empty range, and the loops do nothing.
    const long long left = std::max<long long>(x, 0), top = std::max<long long>(y, 0);
    const long long right = std::min<long long>(static_cast<long long>(x) + w, canvas.width());
    const long long bottom = std::min<long long>(static_cast<long long>(y) + h, canvas.height());
    for (long long yy = top; yy < bottom; ++yy) {
        const std::uint8_t* src =
            image.bits.data() + static_cast<std::size_t>(yy - y) * stride + static_cast<std::size_t>(left - x);
        std::uint8_t* dst = canvas.row(static_cast<int>(yy)) + static_cast<std::size_t>(left) * 3;
        for (long long xx = left; xx < right; ++xx, dst += 3) {
            const Rgb c = colours[*src++];
            dst[0] = c.r;
            dst[1] = c.g;
            dst[2] = c.b;
        }
    }
}

void drawImage(RgbImage& canvas, int x, int y, const imagelib::ImageLibrary& library, int index,
               const ColourTable& colours) {
    if (index < 0 || index >= library.count()) return;
    drawImage(canvas, x, y, library.images[static_cast<std::size_t>(index)], colours);
}

int tileWidth(const imagelib::ImageLibrary& library) { return library.count() < 2 ? 0 : library.images[1].width(); }

}  // namespace render
