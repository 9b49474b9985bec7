/*
 * Turns a 256-colour palette and rows of 8-bit pixels into a QImage that owns its copy of both, so
 * the caller's buffer may go afterwards.
 */
#include "common/ui/indexed_image.h"

#include <cstring>

namespace kit {

QList<QRgb> colorTable(const Palette256& palette, bool zeroBlack) {
    QList<QRgb> t(256);
    for (int i = 0; i < 256; ++i) t[i] = qRgb(palette[i].r, palette[i].g, palette[i].b);
    if (zeroBlack) t[0] = qRgb(0, 0, 0);
    return t;
}

QImage indexedImage(const std::uint8_t* bits, int width, int height, std::int64_t stride, const QList<QRgb>& table) {
    if (width <= 0 || height <= 0 || stride < width) return {};
    QImage img(width, height, QImage::Format_Indexed8);
    if (img.isNull()) return {};
    img.setColorTable(table);
    // Width 5 with stride 8 matches QImage's padded rows and is copied whole, so bits must hold
    // the last row's padding too; with stride 5 each row is copied alone.
    if (img.bytesPerLine() == stride) {
        std::memcpy(img.bits(), bits, static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
    } else {
        for (int y = 0; y < height; ++y)
            std::memcpy(img.scanLine(y), bits + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride),
                        static_cast<std::size_t>(width));
    }
    return img;
}

}  // namespace kit
