// Seeds of iml_fuzz: small libraries written by the library writer.
#include "fuzz/fuzz_support.h"
#include "imagelib/image_library.h"

// Grows one library image by image and writes it after each addition, so lib1.iml holds one image
// and lib6.iml all six. A library with a filled palette and no images is written first.
int main(int argc, char** argv) {
    const auto dir = kitfuzz::seedDir(argc, argv);
    imagelib::ImageLibrary lib;
    for (int i = 0; i < 256; ++i)
        lib.header.palette[static_cast<std::size_t>(i)] = {
            static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 3), static_cast<std::uint8_t>(255 - i),
            static_cast<std::uint8_t>(i & 1)};
    kitfuzz::writeSeed(dir, "empty.iml", imagelib::writeLibrary(lib));
    const int sizes[][2] = {{0, 0}, {16, 16}, {5, 3}, {1, 1}, {0, 4}, {32, 32}};
    int n = 0;
    for (const auto& s : sizes) {
        std::vector<std::uint8_t> px(static_cast<std::size_t>(s[0] * s[1]));
        for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(i * 7 + 1);
        // n rises here, before the file name uses it: img0 is the only image of lib1.iml.
        lib.images.push_back(imagelib::makeImage(s[0], s[1], "img" + std::to_string(n++), px));
        kitfuzz::writeSeed(dir, "lib" + std::to_string(n) + ".iml", imagelib::writeLibrary(lib));
    }
    return 0;
}
