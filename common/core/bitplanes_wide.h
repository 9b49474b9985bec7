#pragma once
// The 256-bit four-plane decoder, shared by the files built for AVX2. Everything here has
// internal linkage, so each of those files keeps its own copy built for its own instruction set.
#include <immintrin.h>

#include <cstddef>
#include <cstdint>

namespace kit::bitplanes::detail {
namespace {

// How a decoder turns each 64-bit lane (an 8 x 8 bit matrix, one byte a row).
enum class Turn {
    // About the whole matrix's anti-diagonal: byte i then holds pixel i of the row's left byte
    // in its high nibble and of its right byte in its low nibble.
    Whole,
    // Each 4 x 4 quarter about its own anti-diagonal: byte i < 4 then holds pixel i of the left
    // byte in its high nibble and pixel i + 4 in its low one, byte 4 + i the same of the right byte.
    Quarters,
};

// A whole four-plane picture at once: each plane is one register, rows 0-7 in the low 128 bits
// and rows 8-15 in the high ones, and every step up to the stores stays inside its 128-bit half.
// The plane bytes are interleaved so that each 64-bit lane holds one row: planes 3..0 of its
// left byte, then planes 3..0 of its right byte; `turn` then does what `How` says.
template <Turn How, class TurnLanes>
inline void decodeFourPlanes(const std::uint8_t* raw, std::uint8_t* out, std::ptrdiff_t stride, TurnLanes turn) {
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    const __m256i p0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(raw));
    const __m256i p1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(raw + 32));
    const __m256i p2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(raw + 64));
    const __m256i p3 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(raw + 96));
    const __m256i a_l = _mm256_unpacklo_epi8(p3, p2), a_h = _mm256_unpackhi_epi8(p3, p2);
    const __m256i b_l = _mm256_unpacklo_epi8(p1, p0), b_h = _mm256_unpackhi_epi8(p1, p0);
    // Rows y, y + 1 (low half) and y + 8, y + 9 (high half) from one register.
    auto put = [&](int y, __m256i rows) {
        const __m256i r = turn(rows);
        const __m256i high = _mm256_and_si256(_mm256_srli_epi16(r, 4), nibble);
        const __m256i low = _mm256_and_si256(r, nibble);
        __m256i first, second;  // rows y and y + 8, rows y + 1 and y + 9
        if constexpr (How == Turn::Whole) {
            first = _mm256_unpacklo_epi64(high, low);
            second = _mm256_unpackhi_epi64(high, low);
        } else {
            first = _mm256_unpacklo_epi32(high, low);
            second = _mm256_unpackhi_epi32(high, low);
        }
        if (stride == 16) {  // rows back to back: two rows a store
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 16 * y),
                                _mm256_permute2x128_si256(first, second, 0x20));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 16 * (y + 8)),
                                _mm256_permute2x128_si256(first, second, 0x31));
        } else {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + y * stride), _mm256_castsi256_si128(first));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + (y + 1) * stride), _mm256_castsi256_si128(second));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + (y + 8) * stride), _mm256_extracti128_si256(first, 1));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + (y + 9) * stride), _mm256_extracti128_si256(second, 1));
        }
    };
    put(0, _mm256_unpacklo_epi16(a_l, b_l));
    put(2, _mm256_unpackhi_epi16(a_l, b_l));
    put(4, _mm256_unpacklo_epi16(a_h, b_h));
    put(6, _mm256_unpackhi_epi16(a_h, b_h));
}

}  // namespace
}  // namespace kit::bitplanes::detail
