#pragma once
// The image library page's own library and the operations on it, without windows: reset,
// load, adding a bitmap with its colours fitted into the library palette, removing, saving.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "animed/library/core/bitmap8.h"
#include "imagelib/image_library.h"

namespace library {

// Header and images; the header's image count always equals the number of images.
using EditorLibrary = imagelib::ImageLibrary;

// No images; magic "IL10", count 0, reserved 0, the palette with the system colours.
void resetLibrary(EditorLibrary& lib);

// The whole library from a file's bytes, checked before it is handed out, so a caller
// replaces its library only with a complete one. A file that is not a library throws
// "Invalid Image Library"; one that ends early throws a message naming the file.
EditorLibrary readEditorLibrary(std::span<const std::uint8_t> data, const std::string& name);
EditorLibrary loadEditorLibrary(const std::string& path);

// The name an added bitmap gets: its file name without folder and extension, cut to 8
// characters (each of one byte: characters beyond Latin-1 become '?').
std::string imageNameFromPath(const std::string& path);

struct Transparency {
    bool on = false;
    std::uint8_t value = 0;  // pixels of this value become 0 while on
};

// The bitmap as an image named `name` of a library with `palette`, which takes the colours
// the image adds (as addImage below); nothing changes when it throws.
imagelib::Image convertBitmap(imagelib::Palette& palette, const Bitmap8& bitmap, const std::string& name,
                              Transparency transparency, const std::function<void(int row)>& rowDone = {});

// Appends the bitmap as a new image named `name`; each pixel becomes 0 when it is the
// transparent value, otherwise findOrAddColor of its colour in the bitmap's own table.
// `rowDone` is told each row as it is finished (0-based). Returns the new image's index.
int addImage(EditorLibrary& lib, const Bitmap8& bitmap, const std::string& name, Transparency transparency,
             const std::function<void(int row)>& rowDone = {});

// Removes image `index`; false (and nothing changed) when there is no such image.
bool removeImage(EditorLibrary& lib, int index);

// Removes image `index` and hands it out, for a caller that may put it back; nothing when
// there is no such image.
std::optional<imagelib::Image> takeImage(EditorLibrary& lib, int index);

// Puts `image` in at `index` (0..count), the images from there on moving one place on;
// false (and nothing changed) for any other index.
bool insertImage(EditorLibrary& lib, int index, imagelib::Image image);

// Atomic save in the image library file format.
void saveEditorLibrary(const std::string& path, const EditorLibrary& lib);

}  // namespace library
