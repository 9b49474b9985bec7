#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Plain 24-bit pictures: rows from the top, three bytes a pixel (red, green, blue), no padding.
namespace render {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The largest picture the renderer makes; a larger request is refused before anything is
// allocated.
constexpr std::uint64_t kMaxPictureBytes = std::uint64_t{1} << 30;

class RgbImage {
public:
    RgbImage() = default;
    // width x height pixels of `fill`. Throws kit::Error when the picture would be larger
    // than kMaxPictureBytes or a side is negative.
    RgbImage(int width, int height, Rgb fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t rowBytes() const { return static_cast<std::size_t>(width_) * 3; }
    std::uint8_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * rowBytes(); }
    const std::uint8_t* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * rowBytes(); }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    Rgb pixel(int x, int y) const {
        const std::uint8_t* p = row(y) + static_cast<std::size_t>(x) * 3;
        return {p[0], p[1], p[2]};
    }
    void setPixel(int x, int y, Rgb c) {
        std::uint8_t* p = row(y) + static_cast<std::size_t>(x) * 3;
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
    }
    // The rectangle clipped to the picture.
    void fillRect(int x, int y, int w, int h, Rgb c);

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace render
