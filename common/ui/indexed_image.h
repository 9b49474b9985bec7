#pragma once
#include <QImage>
#include <QList>
#include <QRgb>
#include <cstdint>

#include "common/core/bmp8.h"

namespace kit {

// 256-entry colour table from a palette; entry 0 black when zeroBlack.
QList<QRgb> colorTable(const Palette256& palette, bool zeroBlack);

// A Format_Indexed8 image of width x height over rows of `stride` bytes (any stride of at
// least the width; the pixels are copied into QImage's own 4-byte aligned rows when they
// differ). A null image when the size is empty, the stride is shorter than a row, or no
// picture of that size can be made.
QImage indexedImage(const std::uint8_t* bits, int width, int height, std::int64_t stride, const QList<QRgb>& table);

}  // namespace kit
