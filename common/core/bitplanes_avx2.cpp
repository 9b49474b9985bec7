// The decoder with 256-bit vectors: a whole picture per register. This file alone is built for
// AVX2 and runs only where the processor has it; it calls nothing from the standard library,
// so no shared inline code is built for AVX2 by it.
#include "common/core/bitplanes_wide.h"

namespace kit::bitplanes::detail {

namespace {

inline __m256i swapBits(__m256i x, int shift, long long mask) {
    const __m256i t = _mm256_and_si256(_mm256_xor_si256(x, _mm256_srli_epi64(x, shift)), _mm256_set1_epi64x(mask));
    return _mm256_xor_si256(x, _mm256_xor_si256(t, _mm256_slli_epi64(t, shift)));
}

// Each 4 x 4 quarter of a lane turned about its own anti-diagonal.
inline __m256i turnQuarters(__m256i x) {
    x = swapBits(x, 18, 0x0000333300003333LL);
    return swapBits(x, 9, 0x0055005500550055LL);
}

// The whole lane reflected in its anti-diagonal.
inline __m256i reflect(__m256i x) { return turnQuarters(swapBits(x, 36, 0x000000000F0F0F0FLL)); }

// Any number of planes up to 8: the plane bytes are interleaved so that each 64-bit lane holds
// one byte position with plane p in byte 7 - p (absent planes are 0); the reflected lane then
// holds the colour indices of that byte's eight pixels.
template <int Planes>
void decodeAnyPlanes(const std::uint8_t* base, std::uint8_t* out, std::ptrdiff_t stride) {
    const __m256i zero = _mm256_setzero_si256();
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

void decodeAvx2(const std::uint8_t* src, int planes, std::uint8_t* out, std::ptrdiff_t stride) {
    switch (planes) {
        case 1: return decodeAnyPlanes<1>(src, out, stride);
        case 2: return decodeAnyPlanes<2>(src, out, stride);
        case 3: return decodeAnyPlanes<3>(src, out, stride);
        case 4: return decodeFourPlanes<Turn::Quarters>(src, out, stride, [](__m256i x) { return turnQuarters(x); });
        case 5: return decodeAnyPlanes<5>(src, out, stride);
        case 6: return decodeAnyPlanes<6>(src, out, stride);
        case 7: return decodeAnyPlanes<7>(src, out, stride);
        default: return decodeAnyPlanes<8>(src, out, stride);
    }
}

}  // namespace kit::bitplanes::detail
