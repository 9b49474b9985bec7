// Seeds of v4_object_fuzz: object files from the object encoder.
#include "fuzz/fuzz_support.h"
#include "v4import/core/object_file.h"

// Appends twelve encoded objects to one growing buffer, saving it after the first and the last,
// and once more with 50 extra bytes.
int main(int argc, char** argv) {
    const auto dir = kitfuzz::seedDir(argc, argv);
    kit::Bytes file;
    std::array<std::uint8_t, v4::kObjectPixels> px{};
    std::array<std::uint8_t, v4::kObjectBytes> raw{};
    for (int n = 0; n < 12; ++n) {
        // A diagonal pattern shifted by n: pixel 17 of object 2 is (1 + 1 + 2) % 16 = 4.
        for (int i = 0; i < v4::kObjectPixels; ++i)
            px[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((i / 16 + i % 16 + n) % 16);
        v4::encodeObject(px, raw);
        file.insert(file.end(), raw.begin(), raw.end());
        if (n == 0 || n == 11) kitfuzz::writeSeed(dir, "objects" + std::to_string(n + 1) + ".obj", file);
    }
    file.resize(file.size() + 50, 0x5A);
    kitfuzz::writeSeed(dir, "ragged.obj", file);
    return 0;
}
