/*
 * Converts pictures between bitplanes and one colour index a byte, bit by bit in plain loops.
 * decode and encode are opposites, and decodeMany calls decode for each picture. All three limit
 * the plane count through heldPlanes, so they agree on a picture's size.
 */
#include "common/core/bitplanes.h"

namespace kit::bitplanes {

namespace {

int heldPlanes(int planes) { return planes < 1 ? 1 : planes > kMaxPlanes ? kMaxPlanes : planes; }

}  // namespace

void decode(const std::uint8_t* src, int planes, std::uint8_t* out, std::ptrdiff_t stride) {
    planes = heldPlanes(planes);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // For x = 10, y = 3 this is byte 2 * 3 + 1 = 7 of each plane, and the shift is 7 - 2 =
            // 5.
            const std::size_t at = 2 * static_cast<std::size_t>(y) + static_cast<std::size_t>(x / 8);
            const int shift = 7 - x % 8;
            unsigned v = 0;
            for (int p = 0; p < planes; ++p)
                v |= ((src[kPlaneBytes * static_cast<std::size_t>(p) + at] >> shift) & 1u) << p;
            out[y * stride + x] = static_cast<std::uint8_t>(v);
        }
}

void decodeMany(const std::uint8_t* src, int planes, int count, std::uint8_t* out) {
    // Uses the limited count, as decode does: 9 planes step by 8 * 32 = 256 bytes.
    const std::size_t size = kPlaneBytes * static_cast<std::size_t>(heldPlanes(planes));
    for (int k = 0; k < count; ++k)
        decode(src + size * static_cast<std::size_t>(k), planes, out + 256 * static_cast<std::size_t>(k), kSide);
}

void encode(const std::uint8_t* pixels, int planes, std::uint8_t* out) {
    planes = heldPlanes(planes);
    for (int p = 0; p < planes; ++p)
        for (std::size_t i = 0; i < kPlaneBytes; ++i) {
            // Byte i covers pixels 8i to 8i + 7: byte 7 takes 56 to 63, the right half of row 3.
            std::uint8_t v = 0;
            for (int k = 0; k < 8; ++k)
                if ((pixels[8 * i + static_cast<std::size_t>(k)] >> p) & 1) v |= static_cast<std::uint8_t>(0x80 >> k);
            out[kPlaneBytes * static_cast<std::size_t>(p) + i] = v;
        }
}

}  // namespace kit::bitplanes
