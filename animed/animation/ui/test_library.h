#pragma once
// A small image library for the page's tests: image i is a square of `size` pixels in
// colour index (i % 250) + 1, each index a colour of its own, so a picture tells which
// image it shows.
#include <QColor>
#include <string>
#include <vector>

#include "imagelib/image_library.h"

namespace anim::testing {

inline QRgb colourOfImage(int i) {
    const int c = i % 250 + 1;
    return qRgb(c, 255 - c, (c * 7) % 256);
}

inline imagelib::ImageLibrary makeTestLibrary(int count, int size = 16) {
    imagelib::ImageLibrary lib;
    for (int c = 1; c <= 250; ++c) {
        const QRgb rgb = colourOfImage(c - 1);
        lib.header.palette[static_cast<std::size_t>(c)] = {static_cast<std::uint8_t>(qRed(rgb)),
                                                           static_cast<std::uint8_t>(qGreen(rgb)),
                                                           static_cast<std::uint8_t>(qBlue(rgb)), 1};
    }
    for (int i = 0; i < count; ++i) {
        std::vector<std::uint8_t> px(static_cast<std::size_t>(size * size), static_cast<std::uint8_t>(i % 250 + 1));
        lib.images.push_back(imagelib::makeImage(size, size, "i" + std::to_string(i), px));
    }
    return lib;
}

}  // namespace anim::testing
