#pragma once
#include <array>

#include "animed/render/core/rgb_image.h"
#include "imagelib/image_library.h"

// Library images drawn as the editor draws them: every pixel opaque, colour 0 black
// whatever the palette holds, the other 255 colours from the library palette.
namespace render {

using ColourTable = std::array<Rgb, 256>;

// Entries 1..255 from the palette, entry 0 black.
ColourTable drawingColours(const imagelib::Palette& palette);
// The palette as stored, entry 0 included.
ColourTable storedColours(const imagelib::Palette& palette);

// Image at its own size with its top-left corner at (x, y), clipped to the canvas.
// An image of width or height 0 draws nothing.
void drawImage(RgbImage& canvas, int x, int y, const imagelib::Image& image, const ColourTable& colours);
// The same for image `index` of the library; an index outside 0..count-1 draws nothing.
void drawImage(RgbImage& canvas, int x, int y, const imagelib::ImageLibrary& library, int index,
               const ColourTable& colours);

// The width of image 1 (the second image); 0 with fewer than two images.
int tileWidth(const imagelib::ImageLibrary& library);

}  // namespace render
