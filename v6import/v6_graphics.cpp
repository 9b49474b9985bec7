#include "v6import/v6_graphics.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace v6import {

namespace {

// For every plane p and plane byte v, the byte's 8 pixel bits spread one to a byte in pixel
// order and moved up to bit p, so 8 pixels of a row take one lookup and one OR per plane.
struct SpreadTable {
    std::uint64_t word[6][256];
    SpreadTable() {
        for (int p = 0; p < 6; ++p)
            for (int v = 0; v < 256; ++v) {
                std::uint8_t bytes[8];
                for (int k = 0; k < 8; ++k) bytes[k] = static_cast<std::uint8_t>(((v >> (7 - k)) & 1) << p);
                std::memcpy(&word[p][v], bytes, 8);
            }
    }
};

const SpreadTable& spread() {
    static const SpreadTable table;
    return table;
}

template <int Planes>
void decodeRowsScalar(const std::uint8_t* base, std::uint8_t* out, std::ptrdiff_t stride) {
    const SpreadTable& table = spread();
    for (int y = 0; y < kSpriteSize; ++y) {
        const std::uint8_t* row = base + 2 * y;
        std::uint64_t left = 0, right = 0;
        for (int p = 0; p < Planes; ++p) {
            left |= table.word[p][row[kPlaneBytes * p]];
            right |= table.word[p][row[kPlaneBytes * p + 1]];
        }
        std::uint8_t* line = out + y * stride;
        std::memcpy(line, &left, 8);
        std::memcpy(line + 8, &right, 8);
    }
}

#if defined(__SSE2__)
// Eight rows at a time: the plane bytes are first interleaved so that each 64-bit lane holds
// one plane byte position with plane p in byte 7 - p; that lane is an 8 x 8 bit matrix whose
// reflection in its anti-diagonal puts pixel 8i + b's colour index in byte b.
inline __m128i swapBits(__m128i x, int shift, long long mask) {
    const __m128i t = _mm_and_si128(_mm_xor_si128(x, _mm_srli_epi64(x, shift)), _mm_set1_epi64x(mask));
    return _mm_xor_si128(x, _mm_xor_si128(t, _mm_slli_epi64(t, shift)));
}

inline __m128i reflect(__m128i x) {
    x = swapBits(x, 36, 0x000000000F0F0F0FLL);
    x = swapBits(x, 18, 0x0000333300003333LL);
    return swapBits(x, 9, 0x0055005500550055LL);
}

template <int Planes>
void decodeRowsSse2(const std::uint8_t* base, std::uint8_t* out, std::ptrdiff_t stride) {
    const __m128i zero = _mm_setzero_si128();
    for (int half = 0; half < 2; ++half) {
        const std::uint8_t* at = base + 16 * half;
        auto plane = [&](int p) {
            return p < Planes ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + kPlaneBytes * static_cast<std::size_t>(p))) : zero;
        };
        // Byte k of every lane takes plane 7 - k.
        const __m128i w0 = plane(7), w1 = plane(6), w2 = plane(5), w3 = plane(4);
        const __m128i w4 = plane(3), w5 = plane(2), w6 = plane(1), w7 = plane(0);
        // Pairs of planes, byte positions 0-7 (lo) and 8-15 (hi).
        const __m128i a01l = _mm_unpacklo_epi8(w0, w1), a01h = _mm_unpackhi_epi8(w0, w1);
        const __m128i a23l = _mm_unpacklo_epi8(w2, w3), a23h = _mm_unpackhi_epi8(w2, w3);
        const __m128i a45l = _mm_unpacklo_epi8(w4, w5), a45h = _mm_unpackhi_epi8(w4, w5);
        const __m128i a67l = _mm_unpacklo_epi8(w6, w7), a67h = _mm_unpackhi_epi8(w6, w7);
        // Four planes each, byte positions 0-3, 4-7, 8-11, 12-15.
        const __m128i lo0 = _mm_unpacklo_epi16(a01l, a23l), lo1 = _mm_unpackhi_epi16(a01l, a23l);
        const __m128i lo2 = _mm_unpacklo_epi16(a01h, a23h), lo3 = _mm_unpackhi_epi16(a01h, a23h);
        const __m128i hi0 = _mm_unpacklo_epi16(a45l, a67l), hi1 = _mm_unpackhi_epi16(a45l, a67l);
        const __m128i hi2 = _mm_unpacklo_epi16(a45h, a67h), hi3 = _mm_unpackhi_epi16(a45h, a67h);
        // Each lane now one byte position, two lanes one row of 16 pixels.
        std::uint8_t* row = out + 8 * half * stride;
        auto put = [&](int y, __m128i lanes) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + y * stride), reflect(lanes));
        };
        put(0, _mm_unpacklo_epi32(lo0, hi0));
        put(1, _mm_unpackhi_epi32(lo0, hi0));
        put(2, _mm_unpacklo_epi32(lo1, hi1));
        put(3, _mm_unpackhi_epi32(lo1, hi1));
        put(4, _mm_unpacklo_epi32(lo2, hi2));
        put(5, _mm_unpackhi_epi32(lo2, hi2));
        put(6, _mm_unpacklo_epi32(lo3, hi3));
        put(7, _mm_unpackhi_epi32(lo3, hi3));
    }
}
#endif

}  // namespace

void decodeSprite(std::span<const std::uint8_t> data, DecodeMode mode, int sprite,
                  std::uint8_t* out, std::ptrdiff_t stride) {
    const std::size_t size = spriteBytesOf(mode);
    const bool inside = sprite >= 0 && static_cast<std::size_t>(sprite) < data.size() / size;
    if (!inside) {
        for (int y = 0; y < kSpriteSize; ++y) std::memset(out + y * stride, 0, kSpriteSize);
        return;
    }
    const std::uint8_t* base = data.data() + static_cast<std::size_t>(sprite) * size;
    static const detail::Kernel best = detail::availableKernels().back();
    detail::decodeWith(best, base, mode, out, stride);
}

namespace detail {

#if defined(V6_AVX2_KERNEL)
// In its own file, built for AVX2.
void decodeAvx2(const std::uint8_t* sprite, int planes, std::uint8_t* out, std::ptrdiff_t stride);
#endif

std::vector<Kernel> availableKernels() {
    std::vector<Kernel> kernels{Kernel::Portable};
#if defined(__SSE2__)
    kernels.push_back(Kernel::Sse2);
#endif
#if defined(V6_AVX2_KERNEL)
    if (__builtin_cpu_supports("avx2")) kernels.push_back(Kernel::Avx2);
#endif
    return kernels;
}

void decodeWith(Kernel kernel, const std::uint8_t* sprite, DecodeMode mode, std::uint8_t* out, std::ptrdiff_t stride) {
    const bool aga = mode == DecodeMode::AGA;
    switch (kernel) {
#if defined(V6_AVX2_KERNEL)
        case Kernel::Avx2:
            decodeAvx2(sprite, planesOf(mode), out, stride);
            return;
#endif
#if defined(__SSE2__)
        case Kernel::Sse2:
            if (aga)
                decodeRowsSse2<6>(sprite, out, stride);
            else
                decodeRowsSse2<4>(sprite, out, stride);
            return;
#endif
        default:
            if (aga)
                decodeRowsScalar<6>(sprite, out, stride);
            else
                decodeRowsScalar<4>(sprite, out, stride);
            return;
    }
}

}  // namespace detail

SpritePixels decodeSprite(std::span<const std::uint8_t> data, DecodeMode mode, int sprite) {
    SpritePixels pixels{};
    decodeSprite(data, mode, sprite, pixels.data(), kSpriteSize);
    return pixels;
}

kit::Bytes encodeSprite(const SpritePixels& pixels, DecodeMode mode) {
    const int planes = planesOf(mode);
    kit::Bytes out(spriteBytesOf(mode), 0);
    for (int p = 0; p < planes; ++p) {
        for (int i = 0; i < static_cast<int>(kPlaneBytes); ++i) {
            std::uint8_t v = 0;
            for (int k = 0; k < 8; ++k)
                if ((pixels[static_cast<std::size_t>(8 * i + k)] >> p) & 1) v |= static_cast<std::uint8_t>(0x80 >> k);
            out[kPlaneBytes * static_cast<std::size_t>(p) + static_cast<std::size_t>(i)] = v;
        }
    }
    return out;
}

}  // namespace v6import
