/*
 * Creates filled pictures within a size limit and paints clipped rectangles into them, both
 * working directly on the packed three-byte pixels.
 */
#include "animed/render/core/rgb_image.h"

#include <algorithm>

#include "common/core/error.h"

namespace render {

RgbImage::RgbImage(int width, int height, Rgb fill) {
    // This has to come before the casts below, which would turn -1 into a huge unsigned number.
    if (width < 0 || height < 0) throw kit::Error("A picture cannot have a negative size");
    // In 64 bits even two sides of 2^31 - 1 times 3 do not overflow, so the comparison sees the
    // true size.
    const std::uint64_t bytes = std::uint64_t(width) * std::uint64_t(height) * 3;
    if (bytes > kMaxPictureBytes)
        throw kit::Error("The picture would be " + std::to_string(width) + " x " + std::to_string(height) +
                         " pixels, larger than the " + std::to_string(kMaxPictureBytes >> 20) + " MiB it may take");
    width_ = width;
    height_ = height;
    if (fill == Rgb{}) {
        pixels_.assign(static_cast<std::size_t>(bytes), 0);
    } else {
        pixels_.resize(static_cast<std::size_t>(bytes));
        for (std::size_t i = 0; i < pixels_.size(); i += 3) {
            pixels_[i] = fill.r;
            pixels_[i + 1] = fill.g;
            pixels_[i + 2] = fill.b;
        }
    }
}

void RgbImage::fillRect(int x, int y, int w, int h, Rgb c) {
    const int left = std::max(x, 0), top = std::max(y, 0);
    // The sum is widened because x + w may exceed an int. With x = -5 and w = 8, columns 0 to 2
    // are painted; a rectangle wholly outside leaves an empty loop.
    const int right = static_cast<int>(std::min<long long>(static_cast<long long>(x) + w, width_));
    const int bottom = static_cast<int>(std::min<long long>(static_cast<long long>(y) + h, height_));
    for (int yy = top; yy < bottom; ++yy) {
        std::uint8_t* p = row(yy) + static_cast<std::size_t>(left) * 3;
        for (int xx = left; xx < right; ++xx, p += 3) {
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    }
}

}  // namespace render
