#include "common/core/bitplanes.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kit::bitplanes {

namespace detail {
#if defined(KIT_AVX2_KERNELS)
// In their own files, built for AVX2 (and the GF(2) affine instruction).
void decodeAvx2(const std::uint8_t* src, int planes, std::uint8_t* out, std::ptrdiff_t stride);
void decodeGfni(const std::uint8_t* src, int planes, std::uint8_t* out, std::ptrdiff_t stride);
#endif
}  // namespace detail

namespace {

// For every plane p and plane byte b, the byte's eight pixel bits spread one to a byte in pixel
// order and moved up to bit p, so eight pixels take one lookup and one OR a plane.
struct SpreadTable {
    std::uint64_t lanes[kMaxPlanes][256];
    SpreadTable() {
        for (int p = 0; p < kMaxPlanes; ++p)
            for (unsigned b = 0; b < 256; ++b) {
                std::uint8_t bytes[8] = {};
                for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(((b >> (7 - i)) & 1u) << p);
                std::memcpy(&lanes[p][b], bytes, 8);
            }
    }
};

const SpreadTable kSpread;

void decodePortable(const std::uint8_t* src, int planes, std::uint8_t* out, std::ptrdiff_t stride) {
    for (int y = 0; y < kSide; ++y) {
        std::uint64_t left = 0, right = 0;
        for (int p = 0; p < planes; ++p) {
            const std::uint8_t* plane = src + kPlaneBytes * static_cast<std::size_t>(p);
            left |= kSpread.lanes[p][plane[2 * y]];
            right |= kSpread.lanes[p][plane[2 * y + 1]];
        }
        std::memcpy(out + y * stride, &left, 8);
        std::memcpy(out + y * stride + 8, &right, 8);
    }
}

#if defined(__SSE2__)
// Each 64-bit lane is an 8 x 8 bit matrix, one byte a row.
inline __m128i swapBits(__m128i x, int shift, long long mask) {
    const __m128i t = _mm_and_si128(_mm_xor_si128(x, _mm_srli_epi64(x, shift)), _mm_set1_epi64x(mask));
    return _mm_xor_si128(x, _mm_xor_si128(t, _mm_slli_epi64(t, shift)));
}

// Turns each 4 x 4 quarter of every lane's matrix about the quarter's own anti-diagonal.
inline __m128i turnQuarters(__m128i x) {
    x = swapBits(x, 18, 0x0000333300003333LL);
    return swapBits(x, 9, 0x0055005500550055LL);
}

// The whole lane reflected in its anti-diagonal.
inline __m128i reflect(__m128i x) { return turnQuarters(swapBits(x, 36, 0x000000000F0F0F0FLL)); }

// Four planes, eight rows at a time. The plane bytes are interleaved so that each 64-bit lane
// holds one row: planes 3..0 of its left byte, then planes 3..0 of its right byte. Once the
// quarters are turned, byte i < 4 of a lane holds the colour index of pixel i of the left byte in
// its high nibble and of pixel i + 4 in its low one, and byte 4 + i the same of the right byte.
void decodeFourPlanesSse2(const std::uint8_t* src, std::uint8_t* out, std::ptrdiff_t stride) {
    const __m128i nibble = _mm_set1_epi8(0x0F);
    for (int half = 0; half < 2; ++half) {
        const std::uint8_t* at = src + 16 * half;
        auto plane = [&](int p) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + kPlaneBytes * static_cast<std::size_t>(p)));
        };
        const __m128i p0 = plane(0), p1 = plane(1), p2 = plane(2), p3 = plane(3);
        const __m128i a_l = _mm_unpacklo_epi8(p3, p2), a_h = _mm_unpackhi_epi8(p3, p2);
        const __m128i b_l = _mm_unpacklo_epi8(p1, p0), b_h = _mm_unpackhi_epi8(p1, p0);
        std::uint8_t* rows = out + 8 * half * stride;
        auto put = [&](int y, __m128i lanes) {
            const __m128i r = turnQuarters(lanes);
            const __m128i first = _mm_and_si128(_mm_srli_epi16(r, 4), nibble);
            const __m128i last = _mm_and_si128(r, nibble);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(rows + stride * y), _mm_unpacklo_epi32(first, last));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(rows + stride * (y + 1)), _mm_unpackhi_epi32(first, last));
        };
        put(0, _mm_unpacklo_epi16(a_l, b_l));
        put(2, _mm_unpackhi_epi16(a_l, b_l));
        put(4, _mm_unpacklo_epi16(a_h, b_h));
        put(6, _mm_unpackhi_epi16(a_h, b_h));
    }
}

// Any number of planes up to 8, eight rows at a time: the plane bytes are interleaved so that
// each 64-bit lane holds one plane byte position with plane p in byte 7 - p (absent planes are
// 0); that lane's reflection puts pixel 8i + b's colour index in byte b.
template <int Planes>
void decodeAnyPlanesSse2(const std::uint8_t* src, std::uint8_t* out, std::ptrdiff_t stride) {
    const __m128i zero = _mm_setzero_si128();
    for (int half = 0; half < 2; ++half) {
        const std::uint8_t* at = src + 16 * half;
        auto plane = [&](int p) {
            return p < Planes ? _mm_loadu_si128(
                                    reinterpret_cast<const __m128i*>(at + kPlaneBytes * static_cast<std::size_t>(p)))
                              : zero;
        };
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
        std::uint8_t* rows = out + 8 * half * stride;
        auto put = [&](int y, __m128i lanes) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(rows + y * stride), reflect(lanes));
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

void decodeSse2(const std::uint8_t* src, int planes, std::uint8_t* out, std::ptrdiff_t stride) {
    switch (planes) {
        case 1: return decodeAnyPlanesSse2<1>(src, out, stride);
        case 2: return decodeAnyPlanesSse2<2>(src, out, stride);
        case 3: return decodeAnyPlanesSse2<3>(src, out, stride);
        case 4: return decodeFourPlanesSse2(src, out, stride);
        case 5: return decodeAnyPlanesSse2<5>(src, out, stride);
        case 6: return decodeAnyPlanesSse2<6>(src, out, stride);
        case 7: return decodeAnyPlanesSse2<7>(src, out, stride);
        default: return decodeAnyPlanesSse2<8>(src, out, stride);
    }
}
#endif

int heldPlanes(int planes) { return planes < 1 ? 1 : planes > kMaxPlanes ? kMaxPlanes : planes; }

}  // namespace

const std::vector<Kernel>& availableKernels() {
    static const std::vector<Kernel> kernels = [] {
        std::vector<Kernel> k{Kernel::Portable};
#if defined(__SSE2__)
        k.push_back(Kernel::Sse2);
#endif
#if defined(KIT_AVX2_KERNELS)
        if (__builtin_cpu_supports("avx2")) {
            k.push_back(Kernel::Avx2);
            if (__builtin_cpu_supports("gfni")) k.push_back(Kernel::Gfni);
        }
#endif
        return k;
    }();
    return kernels;
}

Kernel bestKernel() {
    static const Kernel best = availableKernels().back();
    return best;
}

const char* kernelName(Kernel kernel) {
    switch (kernel) {
        case Kernel::Sse2: return "sse2";
        case Kernel::Avx2: return "avx2";
        case Kernel::Gfni: return "avx2+gfni";
        case Kernel::Portable: break;
    }
    return "portable";
}

void decode(Kernel kernel, const std::uint8_t* src, int planes, std::uint8_t* out, std::ptrdiff_t stride) {
    planes = heldPlanes(planes);
    switch (kernel) {
#if defined(KIT_AVX2_KERNELS)
        case Kernel::Gfni: return detail::decodeGfni(src, planes, out, stride);
        case Kernel::Avx2: return detail::decodeAvx2(src, planes, out, stride);
#endif
#if defined(__SSE2__)
        case Kernel::Sse2: return decodeSse2(src, planes, out, stride);
#endif
        default: return decodePortable(src, planes, out, stride);
    }
}

void decodeMany(Kernel kernel, const std::uint8_t* src, int planes, int count, std::uint8_t* out) {
    const std::size_t size = kPlaneBytes * static_cast<std::size_t>(heldPlanes(planes));
    for (int k = 0; k < count; ++k)
        decode(kernel, src + size * static_cast<std::size_t>(k), planes, out + 256 * static_cast<std::size_t>(k),
               kSide);
}

void encode(const std::uint8_t* pixels, int planes, std::uint8_t* out) {
    planes = heldPlanes(planes);
    for (int p = 0; p < planes; ++p)
        for (std::size_t i = 0; i < kPlaneBytes; ++i) {
            std::uint8_t v = 0;
            for (int k = 0; k < 8; ++k)
                if ((pixels[8 * i + static_cast<std::size_t>(k)] >> p) & 1) v |= static_cast<std::uint8_t>(0x80 >> k);
            out[kPlaneBytes * static_cast<std::size_t>(p) + i] = v;
        }
}

}  // namespace kit::bitplanes
