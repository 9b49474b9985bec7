// LoadBitmap8 over arbitrary bytes, and the bitmap it returns added to a fresh library as
// the image library page adds it.
#include <cstddef>
#include <cstdint>
#include <span>

#include "animed/library/core/bitmap8.h"
#include "animed/library/core/editor_library.h"
#include "common/core/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const library::Bitmap8 bmp = library::readBitmap8(std::span<const std::uint8_t>(data, size), "fuzz.bmp");
        library::EditorLibrary lib;
        library::resetLibrary(lib);
        library::addImage(lib, bmp, "fuzz", {size % 2 == 0, 0});
    } catch (const kit::Error&) {
    }
    return 0;
}
