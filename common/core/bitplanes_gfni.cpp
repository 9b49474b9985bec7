// The four-plane decoder with the GF(2) affine byte instruction doing each lane's bit-matrix
// reflection in one step. This file alone is built for AVX2 with that instruction and runs only
// where the processor has both; it calls nothing from the standard library.
#include "common/core/bitplanes_wide.h"

namespace kit::bitplanes::detail {

void decodeAvx2(const std::uint8_t* src, int planes, std::uint8_t* out, std::ptrdiff_t stride);

// Byte b of every lane of the result takes bit 7 - b of each byte of the lane, the byte 7 - p
// giving bit p: the reflection of the lane's bit matrix in its anti-diagonal.
void decodeGfni(const std::uint8_t* src, int planes, std::uint8_t* out, std::ptrdiff_t stride) {
    if (planes != 4) return decodeAvx2(src, planes, out, stride);
    const __m256i pick = _mm256_set1_epi64x(0x0102040810204080LL);
    decodeFourPlanes<Turn::Whole>(src, out, stride,
                                  [pick](__m256i x) { return _mm256_gf2p8affine_epi64_epi8(pick, x, 0); });
}

}  // namespace kit::bitplanes::detail
