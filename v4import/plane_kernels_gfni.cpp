// The 256-bit decoder with the GF(2) affine byte instruction doing each lane's bit-matrix
// reflection in one step. This file alone is built for AVX2 with that instruction and runs only
// where the processor has both; it calls nothing from the standard library.
#include "v4import/plane_kernels.h"
#include "v4import/plane_kernels_wide.h"

namespace v4::detail {

// Byte b of every lane of the result takes bit 7 - b of each byte of the lane, the byte 7 - p
// giving bit p: the reflection of the lane's bit matrix in its anti-diagonal.
void decodeObjectsGfni(const std::uint8_t* raw, int count, std::uint8_t* pixels) {
    const __m256i pick = _mm256_set1_epi64x(0x0102040810204080LL);
    for (int k = 0; k < count; ++k)
        decodeWide<Turn::Whole>(raw + 128 * k, pixels + 256 * k, [pick](__m256i x) { return _mm256_gf2p8affine_epi64_epi8(pick, x, 0); });
}

}  // namespace v4::detail
