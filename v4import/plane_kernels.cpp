#include "v4import/plane_kernels.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace v4::detail {

namespace {

constexpr int kSide = 16;
constexpr int kPlaneBytes = 32;
constexpr int kObjectBytes = 128;
constexpr int kObjectPixels = 256;

// For every plane p and plane byte b, the byte's eight pixel bits spread one to a byte in pixel
// order (pixel i is the bit 0x80 >> i) and moved up to bit p, so eight pixels take one lookup
// and one OR a plane.
struct SpreadTable {
    std::uint64_t lanes[4][256];
    SpreadTable() {
        for (int p = 0; p < 4; ++p)
            for (unsigned b = 0; b < 256; ++b) {
                std::uint8_t bytes[8] = {};
                for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(((b >> (7 - i)) & 1u) << p);
                std::memcpy(&lanes[p][b], bytes, 8);
            }
    }
};

const SpreadTable kSpread;

void decodePortable(const std::uint8_t* raw, std::uint8_t* pixels) {
    const auto& t = kSpread.lanes;
    for (int at = 0; at < kPlaneBytes; ++at) {
        // Byte 2y is the left half of row y and byte 2y + 1 its right half, so the bytes follow
        // the pixels in order.
        const std::uint64_t v = t[0][raw[at]] | t[1][raw[at + 32]] | t[2][raw[at + 64]] | t[3][raw[at + 96]];
        std::memcpy(pixels + 8 * at, &v, 8);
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

// Eight rows at a time. The plane bytes are interleaved so that each 64-bit lane holds one row:
// planes 3..0 of its left byte, then planes 3..0 of its right byte. Once the quarters are turned,
// byte i < 4 of a lane holds the colour index of pixel i of the left byte in its high nibble and
// of pixel i + 4 in its low one, and byte 4 + i the same of the right byte; so the high nibbles
// of each half lane are pixels 0-3 of a byte, the low nibbles pixels 4-7.
void decodeSse2(const std::uint8_t* raw, std::uint8_t* pixels) {
    const __m128i nibble = _mm_set1_epi8(0x0F);
    for (int half = 0; half < 2; ++half) {
        const std::uint8_t* at = raw + 16 * half;
        auto plane = [&](int p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + kPlaneBytes * p)); };
        const __m128i p0 = plane(0), p1 = plane(1), p2 = plane(2), p3 = plane(3);
        const __m128i a_l = _mm_unpacklo_epi8(p3, p2), a_h = _mm_unpackhi_epi8(p3, p2);
        const __m128i b_l = _mm_unpacklo_epi8(p1, p0), b_h = _mm_unpackhi_epi8(p1, p0);
        std::uint8_t* out = pixels + 8 * half * kSide;
        auto put = [&](int y, __m128i rows) {
            const __m128i r = turnQuarters(rows);
            const __m128i first = _mm_and_si128(_mm_srli_epi16(r, 4), nibble);
            const __m128i last = _mm_and_si128(r, nibble);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + kSide * y), _mm_unpacklo_epi32(first, last));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + kSide * (y + 1)), _mm_unpackhi_epi32(first, last));
        };
        put(0, _mm_unpacklo_epi16(a_l, b_l));
        put(2, _mm_unpackhi_epi16(a_l, b_l));
        put(4, _mm_unpacklo_epi16(a_h, b_h));
        put(6, _mm_unpackhi_epi16(a_h, b_h));
    }
}
#endif

constexpr std::uint8_t kAsTheyAre[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// A cell's colours for two pixels at a time: entry a + 16 b holds the colours of a pixel a
// followed by a pixel b.
struct PairColours {
    const std::uint8_t* from = nullptr;
    std::uint8_t pairs[256][2];
    void make(const std::uint8_t* colours) {
        // Compared by address, not content, so a table must not change while the row is drawn.
        if (from == colours) return;
        for (int b = 0; b < 16; ++b)
            for (int a = 0; a < 16; ++a) {
                pairs[a + 16 * b][0] = colours[a];
                pairs[a + 16 * b][1] = colours[b];
            }
        from = colours;
    }
};

void drawCellRowPortable(const std::uint8_t* pixels, const std::uint8_t* const colours[kCellsPerRow], int lines,
                         std::uint8_t* sheet, std::ptrdiff_t stride) {
    PairColours pair;
    for (int c = 0; c < kCellsPerRow; ++c) {
        std::uint8_t* cell = sheet + kSide * c;
        const std::uint8_t* from = pixels + kObjectPixels * c;
        const std::uint8_t* map = colours[c];
        if (!map) {
            for (int y = 0; y < lines; ++y) std::memset(cell + y * stride, 0, kSide);
        } else if (std::memcmp(map, kAsTheyAre, 16) == 0) {
            for (int y = 0; y < lines; ++y) std::memcpy(cell + y * stride, from + kSide * y, kSide);
        } else {
            pair.make(map);
            for (int y = 0; y < lines; ++y) {
                const std::uint8_t* in = from + kSide * y;
                std::uint8_t* out = cell + y * stride;
                for (int x = 0; x < kSide; x += 2) std::memcpy(out + x, pair.pairs[(in[x] & 15) | (in[x + 1] & 15) << 4], 2);
            }
        }
    }
}

}  // namespace

#if defined(V4_AVX2_KERNEL)
// In their own files, built for AVX2 (and the GF(2) affine instruction).
void decodeObjectsAvx2(const std::uint8_t* raw, int count, std::uint8_t* pixels);
void decodeObjectsGfni(const std::uint8_t* raw, int count, std::uint8_t* pixels);
void drawCellRowAvx2(const std::uint8_t* pixels, const std::uint8_t* const colours[kCellsPerRow], int lines,
                     std::uint8_t* sheet, std::ptrdiff_t stride);
#endif

const std::vector<Kernel>& availableKernels() {
    static const std::vector<Kernel> kernels = [] {
        std::vector<Kernel> k{Kernel::Portable};
#if defined(__SSE2__)
        k.push_back(Kernel::Sse2);
#endif
#if defined(V4_AVX2_KERNEL)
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

void decodeObjects(Kernel kernel, const std::uint8_t* raw, int count, std::uint8_t* pixels) {
    switch (kernel) {
#if defined(V4_AVX2_KERNEL)
        case Kernel::Gfni:
            decodeObjectsGfni(raw, count, pixels);
            return;
        case Kernel::Avx2:
            decodeObjectsAvx2(raw, count, pixels);
            return;
#endif
#if defined(__SSE2__)
        case Kernel::Sse2:
            for (int k = 0; k < count; ++k) decodeSse2(raw + kObjectBytes * k, pixels + kObjectPixels * k);
            return;
#endif
        default:
            for (int k = 0; k < count; ++k) decodePortable(raw + kObjectBytes * k, pixels + kObjectPixels * k);
            return;
    }
}

void drawCellRow(Kernel kernel, const std::uint8_t* pixels, const std::uint8_t* const colours[kCellsPerRow], int lines,
                 std::uint8_t* sheet, std::ptrdiff_t stride) {
#if defined(V4_AVX2_KERNEL)
    if (kernel == Kernel::Avx2 || kernel == Kernel::Gfni) {
        drawCellRowAvx2(pixels, colours, lines, sheet, stride);
        return;
    }
#endif
    // A cell row is 16 bytes: without a byte shuffle SSE2 has little to add to the plain copy.
    (void)kernel;
    drawCellRowPortable(pixels, colours, lines, sheet, stride);
}

}  // namespace v4::detail
