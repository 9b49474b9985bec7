// Seeds of v6_graphics_fuzz: sprites from the plane encoder, in both layouts.
#include "fuzz/fuzz_support.h"
#include "v6import/core/v6_graphics.h"

// For each mode, six generated sprites are encoded back to back into one buffer, which is saved
// under that mode's own file name.
int main(int argc, char** argv) {
    const auto dir = kitfuzz::seedDir(argc, argv);
    for (auto mode : {v6import::DecodeMode::ECS, v6import::DecodeMode::AGA}) {
        kit::Bytes file;
        for (int n = 0; n < 6; ++n) {
            v6import::SpritePixels px{};
            // The ramp steepens with n: pixel 14 is 2 in sprite 0 and 12 in sprite 5.
            for (int i = 0; i < v6import::kSpritePixelCount; ++i)
                px[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * (n + 1) / 7);
            const kit::Bytes s = v6import::encodeSprite(px, mode);
            file.insert(file.end(), s.begin(), s.end());
        }
        kitfuzz::writeSeed(dir, v6import::fileNameOf(mode), file);
    }
    return 0;
}
