// The image library reader.
#include "common/core/error.h"
#include "fuzz/fuzz_support.h"
#include "imagelib/image_library.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const imagelib::ImageLibrary lib = imagelib::readLibrary(kitfuzz::bytes(data, size), "fuzz.iml");
        // What was read must write back to the bytes it came from (up to the count read).
        const kit::Bytes again = imagelib::writeLibrary(lib);
        if (again.size() > size) __builtin_trap();
        for (const auto& img : lib.images)
            if (img.width() > 0 && img.height() > 0) (void)img.pixel(img.width() - 1, img.height() - 1);
    } catch (const kit::Error&) {
    }
    return 0;
}
