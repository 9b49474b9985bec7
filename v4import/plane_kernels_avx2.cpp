// The sheet's cell rows with 256-bit vectors. This file alone is built for AVX2 and runs only
// where the processor has it; it calls nothing from the standard library, so no shared inline
// code is built for AVX2 by it.
#include <immintrin.h>

#include "v4import/plane_kernels.h"

namespace v4::detail {

namespace {

inline __m128i load16(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

}  // namespace

// Two cells a store: the left cell's row in the low 128 bits, the right one's in the high bits,
// and each half turned into sheet indices by its own cell's 16 colours with one byte shuffle (a
// black cell shuffles through 16 zeros). The sheet is written line by line, each line in order.
void drawCellRowAvx2(const std::uint8_t* pixels, const std::uint8_t* const colours[kCellsPerRow], int lines,
                     std::uint8_t* sheet, std::ptrdiff_t stride) {
    constexpr int kPairs = kCellsPerRow / 2;
    __m256i tables[kPairs];
    for (int p = 0; p < kPairs; ++p) {
        const std::uint8_t* left = colours[2 * p];
        const std::uint8_t* right = colours[2 * p + 1];
        tables[p] = _mm256_inserti128_si256(_mm256_castsi128_si256(left ? load16(left) : _mm_setzero_si128()),
                                            right ? load16(right) : _mm_setzero_si128(), 1);
    }
    for (int y = 0; y < lines; ++y) {
        const std::uint8_t* row = pixels + 16 * y;
        std::uint8_t* out = sheet + y * stride;
#pragma GCC unroll 10
        for (int p = 0; p < kPairs; ++p) {
            const __m256i v =
                _mm256_inserti128_si256(_mm256_castsi128_si256(load16(row + 512 * p)), load16(row + 512 * p + 256), 1);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 32 * p), _mm256_shuffle_epi8(tables[p], v));
        }
    }
}

}  // namespace v4::detail
