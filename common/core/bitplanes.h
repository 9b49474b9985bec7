#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// 16 x 16 pictures stored as bitplanes, as the Amiga graphics files hold them: plane p (worth
// 2^p in a pixel's colour index) is 32 bytes at 32p; byte 2y is the left half of row y, byte
// 2y + 1 its right half, and pixel i of a byte is the bit 0x80 >> i.
//
// The decoder comes in a portable form and in vector forms for x86-64: SSE2 always; AVX2, and
// AVX2 with the GF(2) affine byte instruction, where the processor has them, chosen at run
// time. Every form gives the same bytes; the tests run each one present against the bit rule.
namespace kit::bitplanes {

constexpr int kSide = 16;
constexpr std::size_t kPlaneBytes = 32;
constexpr int kMaxPlanes = 8;

enum class Kernel { Portable, Sse2, Avx2, Gfni };

// The forms this build and this processor can run, the portable one first and the fastest last.
const std::vector<Kernel>& availableKernels();
// The fastest of them, chosen once.
Kernel bestKernel();
// "portable", "sse2", "avx2" or "avx2+gfni".
const char* kernelName(Kernel kernel);

// One picture of `planes` (1..8) planes at `src` into 16 rows of 16 colour indices, row y at
// out + y * stride.
void decode(Kernel kernel, const std::uint8_t* src, int planes, std::uint8_t* out, std::ptrdiff_t stride);
inline void decode(const std::uint8_t* src, int planes, std::uint8_t* out, std::ptrdiff_t stride) {
    decode(bestKernel(), src, planes, out, stride);
}
// `count` pictures lying one after another at `src` into blocks of 256 indices one after another.
void decodeMany(Kernel kernel, const std::uint8_t* src, int planes, int count, std::uint8_t* out);

// The planes of one picture from its 256 indices (row y at 16y); bits above `planes` are dropped.
void encode(const std::uint8_t* pixels, int planes, std::uint8_t* out);

}  // namespace kit::bitplanes
