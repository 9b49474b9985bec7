/*
 * Converts 16 x 16 bitplane pictures to one colour index a byte and back. Decoding takes its lanes
 * from a lookup table filled during static initialization; encoding gathers the bits one by one.
 * Both clamp the plane count the same way, so their picture sizes agree.
 */
#include "common/core/bitplanes.h"

#include <cstring>

namespace kit::bitplanes {

namespace {

// For every plane p and plane byte b, the byte's eight pixel bits spread one to a byte in pixel
// order and moved up to bit p, so eight pixels take one lookup and one OR a plane.
struct SpreadTable {
    std::uint64_t lanes[kMaxPlanes][256];
    SpreadTable() {
        for (int p = 0; p < kMaxPlanes; ++p)
            for (unsigned b = 0; b < 256; ++b) {
                std::uint8_t bytes[8] = {};
                // With b = 0x80 and p = 3, only i = 0 finds a set bit, so bytes[0] becomes 8 and
                // the rest stay 0.
                for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(((b >> (7 - i)) & 1u) << p);
                // Copying through memory here and in decodePlanes keeps the first pixel at the
                // lowest address on either byte order.
                std::memcpy(&lanes[p][b], bytes, 8);
            }
    }
};

const SpreadTable kSpread;

void decodePlanes(const std::uint8_t* src, int planes, std::uint8_t* out, std::ptrdiff_t stride) {
    for (int y = 0; y < kSide; ++y) {
        std::uint64_t left = 0, right = 0;
        for (int p = 0; p < planes; ++p) {
            const std::uint8_t* plane = src + kPlaneBytes * static_cast<std::size_t>(p);
            // Lanes of plane p can set only bit p of each byte, so the ORs never collide.
            left |= kSpread.lanes[p][plane[2 * y]];
            right |= kSpread.lanes[p][plane[2 * y + 1]];
        }
        std::memcpy(out + y * stride, &left, 8);
        std::memcpy(out + y * stride + 8, &right, 8);
    }
}

// A count of 0 is treated as 1 and 9 as 8, so even then the source must hold that many 32-byte
// planes.
int heldPlanes(int planes) { return planes < 1 ? 1 : planes > kMaxPlanes ? kMaxPlanes : planes; }

}  // namespace

void decode(const std::uint8_t* src, int planes, std::uint8_t* out, std::ptrdiff_t stride) {
    decodePlanes(src, heldPlanes(planes), out, stride);
}

void decodeMany(const std::uint8_t* src, int planes, int count, std::uint8_t* out) {
    const std::size_t size = kPlaneBytes * static_cast<std::size_t>(heldPlanes(planes));
    for (int k = 0; k < count; ++k)
        decode(src + size * static_cast<std::size_t>(k), planes, out + 256 * static_cast<std::size_t>(k), kSide);
}

void encode(const std::uint8_t* pixels, int planes, std::uint8_t* out) {
    planes = heldPlanes(planes);
    for (int p = 0; p < planes; ++p)
        for (std::size_t i = 0; i < kPlaneBytes; ++i) {
            std::uint8_t v = 0;
            for (int k = 0; k < 8; ++k)
                if ((pixels[8 * i + static_cast<std::size_t>(k)] >> p) & 1) v |= static_cast<std::uint8_t>(0x80 >> k);
            out[kPlaneBytes * static_cast<std::size_t>(p) + i] = v;
        }
}

}  // namespace kit::bitplanes
