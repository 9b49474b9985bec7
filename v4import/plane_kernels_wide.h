#pragma once
// The 256-bit object decoder, shared by the files built for AVX2. Everything here has internal
// linkage, so each of those files keeps its own copy built for its own instruction set.
#include <immintrin.h>

#include <cstdint>

namespace v4::detail {
namespace {

// A whole object at once: each plane is one register, rows 0-7 in the low 128 bits and rows 8-15
// in the high ones, and every step up to the stores stays inside its 128-bit half, as in the
// 128-bit decoder. `reflect` turns each 64-bit lane, an 8 x 8 bit matrix, about its anti-diagonal.
template <class Reflect>
inline void decodeWide(const std::uint8_t* raw, std::uint8_t* pixels, Reflect reflect) {
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    const __m256i p0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(raw));
    const __m256i p1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(raw + 32));
    const __m256i p2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(raw + 64));
    const __m256i p3 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(raw + 96));
    const __m256i a_l = _mm256_unpacklo_epi8(p3, p2), a_h = _mm256_unpackhi_epi8(p3, p2);
    const __m256i b_l = _mm256_unpacklo_epi8(p1, p0), b_h = _mm256_unpackhi_epi8(p1, p0);
    // Rows y, y + 1 (low half) and y + 8, y + 9 (high half) from one register.
    auto put = [&](int y, __m256i rows) {
        const __m256i r = reflect(rows);
        const __m256i right = _mm256_and_si256(r, nibble);
        const __m256i left = _mm256_and_si256(_mm256_srli_epi16(r, 4), nibble);
        const __m256i first = _mm256_unpacklo_epi64(left, right);   // rows y and y + 8
        const __m256i second = _mm256_unpackhi_epi64(left, right);  // rows y + 1 and y + 9
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + 16 * y), _mm256_permute2x128_si256(first, second, 0x20));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + 16 * (y + 8)), _mm256_permute2x128_si256(first, second, 0x31));
    };
    put(0, _mm256_unpacklo_epi16(a_l, b_l));
    put(2, _mm256_unpackhi_epi16(a_l, b_l));
    put(4, _mm256_unpacklo_epi16(a_h, b_h));
    put(6, _mm256_unpackhi_epi16(a_h, b_h));
}

}  // namespace
}  // namespace v4::detail
