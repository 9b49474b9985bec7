#pragma once
#include <cstddef>
#include <cstdint>

// 16 x 16 pictures stored as bitplanes, as the Amiga graphics files hold them: plane p (worth
// 2^p in a pixel's colour index) is 32 bytes at 32p; byte 2y is the left half of row y, byte
// 2y + 1 its right half, and pixel i of a byte is the bit 0x80 >> i.
namespace kit::bitplanes {

constexpr int kSide = 16;
constexpr std::size_t kPlaneBytes = 32;
constexpr int kMaxPlanes = 8;

// One picture of `planes` (1..8) planes at `src` into 16 rows of 16 colour indices, row y at
// out + y * stride.
void decode(const std::uint8_t* src, int planes, std::uint8_t* out, std::ptrdiff_t stride);
// `count` pictures lying one after another at `src` into blocks of 256 indices one after another.
void decodeMany(const std::uint8_t* src, int planes, int count, std::uint8_t* out);

// The planes of one picture from its 256 indices (row y at 16y); bits above `planes` are dropped.
void encode(const std::uint8_t* pixels, int planes, std::uint8_t* out);

}  // namespace kit::bitplanes
