#pragma once
#include <QIcon>

// Small pictures of our own for the image library page's tool buttons.
namespace library {

QIcon paletteIcon();
QIcon openIcon();
QIcon bitmapPaletteIcon();

}  // namespace library
