#pragma once
// Library files for the tests, made in code.
#include "imagelib/image_library.h"

namespace imagelib::testing {

// 1,060 bytes: a library header with a count of 1, then an image 536,870,913 x 1 named "wrap"
// followed by just 4 pixel bytes. Its width times 8 wraps round in 32 bits to a stride of 4.
inline kit::Bytes wrappingWidthLibrary() {
    kit::Bytes b = writeLibrary(ImageLibrary{});
    b[4] = 1;  // count
    const std::uint8_t image[] = {0x01, 0x00, 0x00, 0x20, 0x01, 0x00, 0x00, 0x00, 0x04, 0x77, 0x72, 0x61,
                                  0x70, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04};
    b.insert(b.end(), std::begin(image), std::end(image));
    return b;
}

}  // namespace imagelib::testing
