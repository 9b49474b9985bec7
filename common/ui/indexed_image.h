#pragma once
#include <QImage>
#include <QList>
#include <QRgb>
#include <cstdint>

#include "common/core/bmp8.h"

namespace kit {

// 256-entry colour table from a palette; entry 0 black when zeroBlack.
QList<QRgb> colorTable(const Palette256& palette, bool zeroBlack);

// A Format_Indexed8 image of width x height over rows of `stride` bytes (any stride;
// the pixels are copied into QImage's own 4-byte aligned rows when they differ).
QImage indexedImage(const std::uint8_t* bits, int width, int height, int stride, const QList<QRgb>& table);

}  // namespace kit
