// The sprite decode with 256-bit vectors: both halves of a sprite at once. This file alone is
// built for AVX2 and runs only where the processor has it; it uses nothing from the standard
// library, so no shared inline code is built for AVX2 by it.
#include <immintrin.h>

#include <cstddef>
#include <cstdint>

namespace v6import::detail {

namespace {

inline __m256i swapBits(__m256i x, int shift, long long mask) {
    const __m256i t = _mm256_and_si256(_mm256_xor_si256(x, _mm256_srli_epi64(x, shift)), _mm256_set1_epi64x(mask));
    return _mm256_xor_si256(x, _mm256_xor_si256(t, _mm256_slli_epi64(t, shift)));
}

// The same reflection of each 64-bit lane in its anti-diagonal as the 128-bit decoder's.
inline __m256i reflect(__m256i x) {
    x = swapBits(x, 36, 0x000000000F0F0F0FLL);
    x = swapBits(x, 18, 0x0000333300003333LL);
    return swapBits(x, 9, 0x0055005500550055LL);
}

template <int Planes>
void decode(const std::uint8_t* base, std::uint8_t* out, std::ptrdiff_t stride) {
    const __m256i zero = _mm256_setzero_si256();
    // A whole plane a register: rows 0-7 in the low 128 bits, rows 8-15 in the high ones;
    // every step below stays inside its 128-bit half.
    auto plane = [&](int p) {
        return p < Planes ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + 32 * p)) : zero;
    };
    const __m256i w0 = plane(7), w1 = plane(6), w2 = plane(5), w3 = plane(4);
    const __m256i w4 = plane(3), w5 = plane(2), w6 = plane(1), w7 = plane(0);
    const __m256i a01l = _mm256_unpacklo_epi8(w0, w1), a01h = _mm256_unpackhi_epi8(w0, w1);
    const __m256i a23l = _mm256_unpacklo_epi8(w2, w3), a23h = _mm256_unpackhi_epi8(w2, w3);
    const __m256i a45l = _mm256_unpacklo_epi8(w4, w5), a45h = _mm256_unpackhi_epi8(w4, w5);
    const __m256i a67l = _mm256_unpacklo_epi8(w6, w7), a67h = _mm256_unpackhi_epi8(w6, w7);
    const __m256i lo0 = _mm256_unpacklo_epi16(a01l, a23l), lo1 = _mm256_unpackhi_epi16(a01l, a23l);
    const __m256i lo2 = _mm256_unpacklo_epi16(a01h, a23h), lo3 = _mm256_unpackhi_epi16(a01h, a23h);
    const __m256i hi0 = _mm256_unpacklo_epi16(a45l, a67l), hi1 = _mm256_unpackhi_epi16(a45l, a67l);
    const __m256i hi2 = _mm256_unpacklo_epi16(a45h, a67h), hi3 = _mm256_unpackhi_epi16(a45h, a67h);
    auto put = [&](int y, __m256i lanes) {
        const __m256i rows = reflect(lanes);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + y * stride), _mm256_castsi256_si128(rows));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + (y + 8) * stride), _mm256_extracti128_si256(rows, 1));
    };
    put(0, _mm256_unpacklo_epi32(lo0, hi0));
    put(1, _mm256_unpackhi_epi32(lo0, hi0));
    put(2, _mm256_unpacklo_epi32(lo1, hi1));
    put(3, _mm256_unpackhi_epi32(lo1, hi1));
    put(4, _mm256_unpacklo_epi32(lo2, hi2));
    put(5, _mm256_unpackhi_epi32(lo2, hi2));
    put(6, _mm256_unpacklo_epi32(lo3, hi3));
    put(7, _mm256_unpackhi_epi32(lo3, hi3));
}

}  // namespace

void decodeAvx2(const std::uint8_t* sprite, int planes, std::uint8_t* out, std::ptrdiff_t stride) {
    if (planes == 6)
        decode<6>(sprite, out, stride);
    else
        decode<4>(sprite, out, stride);
}

}  // namespace v6import::detail
