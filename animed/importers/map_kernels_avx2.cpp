// The whole-map translation with 256-bit vectors. Only the functions here marked for AVX2 use
// it, and they run only where the processor has it; they call nothing inline from the standard
// library, so no shared inline code is built for AVX2 by this file.
//
// A map is looked up row by row, 32 bytes at a time: for each high nibble the table knows, a
// byte shuffle picks code + 1 by the low nibble, and bytes of other high nibbles get 0. The
// codes are then turned column by column with 16 x 16 byte transposes and widened to cells.
#include "animed/importers/map_cells.h"

#if defined(IMPORTERS_AVX2_MAPS)
#include <immintrin.h>

namespace importers::detail {

namespace {

#define IMPORTERS_AVX2 __attribute__((target("avx2,popcnt")))

constexpr int kMaxMapColumns = levels::kMaxWidth, kMaxMapRows = levels::kMaxHeight;
constexpr int kRowBytes = kMaxMapColumns;  // a map row in the code buffer
constexpr int kColumnBytes = kMaxMapRows;  // a map column in the turned buffer

struct Groups {
    __m256i rows[16];  // code + 1 by low nibble, in both 128-bit halves
    __m256i keys[16];  // the high nibble, in every byte's high bits
    int count;
};

// Looks up the bytes of four vectors at once, so that each nibble's row and key are loaded once.
IMPORTERS_AVX2 inline void lookup4(const Groups& g, __m256i v[4]) {
    // x ^ key lies in 0..15 exactly for the bytes of that high nibble; adding 0x70 with
    // saturation leaves their low nibble and sets the high bit of all others, which the
    // shuffle turns into 0.
    const __m256i bias = _mm256_set1_epi8(0x70);
    __m256i r0 = _mm256_setzero_si256(), r1 = r0, r2 = r0, r3 = r0;
    for (int i = 0; i < g.count; ++i) {
        const __m256i row = g.rows[i], key = g.keys[i];
        r0 = _mm256_or_si256(r0, _mm256_shuffle_epi8(row, _mm256_adds_epu8(_mm256_xor_si256(v[0], key), bias)));
        r1 = _mm256_or_si256(r1, _mm256_shuffle_epi8(row, _mm256_adds_epu8(_mm256_xor_si256(v[1], key), bias)));
        r2 = _mm256_or_si256(r2, _mm256_shuffle_epi8(row, _mm256_adds_epu8(_mm256_xor_si256(v[2], key), bias)));
        r3 = _mm256_or_si256(r3, _mm256_shuffle_epi8(row, _mm256_adds_epu8(_mm256_xor_si256(v[3], key), bias)));
    }
    v[0] = r0;
    v[1] = r1;
    v[2] = r2;
    v[3] = r3;
}

// 16 rows of 16 bytes at `in` into 16 columns of 16 bytes at `out`.
IMPORTERS_AVX2 inline void transpose16(const std::uint8_t* in, std::ptrdiff_t inStride, std::uint8_t* out,
                                       std::ptrdiff_t outStride) {
    __m128i r[16], t[16], u[16];
    for (int i = 0; i < 16; ++i) r[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i * inStride));
    // t[i]: columns 0-7 of rows 2i, 2i + 1 in 16-bit units; t[8 + i]: columns 8-15.
    for (int i = 0; i < 8; ++i) {
        t[i] = _mm_unpacklo_epi8(r[2 * i], r[2 * i + 1]);
        t[i + 8] = _mm_unpackhi_epi8(r[2 * i], r[2 * i + 1]);
    }
    // u[8g + i]: columns 8g + 0..3 of rows 4i..4i + 3 in 32-bit units; u[8g + 4 + i]: 8g + 4..7.
    for (int g = 0; g < 2; ++g)
        for (int i = 0; i < 4; ++i) {
            u[8 * g + i] = _mm_unpacklo_epi16(t[8 * g + 2 * i], t[8 * g + 2 * i + 1]);
            u[8 * g + 4 + i] = _mm_unpackhi_epi16(t[8 * g + 2 * i], t[8 * g + 2 * i + 1]);
        }
    for (int q = 0; q < 4; ++q) {  // columns 4q..4q + 3
        const __m128i* U = u + 8 * (q / 2) + 4 * (q % 2);
        const __m128i a = _mm_unpacklo_epi32(U[0], U[1]);  // columns 4q, 4q + 1 of rows 0-7
        const __m128i b = _mm_unpackhi_epi32(U[0], U[1]);  // columns 4q + 2, 4q + 3 of rows 0-7
        const __m128i c = _mm_unpacklo_epi32(U[2], U[3]);  // the same of rows 8-15
        const __m128i d = _mm_unpackhi_epi32(U[2], U[3]);
        std::uint8_t* o = out + 4 * q * outStride;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_unpacklo_epi64(a, c));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + outStride), _mm_unpackhi_epi64(a, c));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 2 * outStride), _mm_unpacklo_epi64(b, d));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 3 * outStride), _mm_unpackhi_epi64(b, d));
    }
}

}  // namespace

IMPORTERS_AVX2 bool translateMapAvx2(const MapTable& table, const MapView& map, levels::LevelGrid& grid, Unknowns mode,
                                     MapSearch& search) {
    const int columns = map.columns, rows = map.rows;  // 1..64, 1..32
    Groups g;
    g.count = table.groupCount();
    for (int i = 0; i < g.count; ++i) {
        g.rows[i] = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(table.groupRow(i))));
        g.keys[i] = _mm256_set1_epi8(static_cast<char>(table.groupNibble(i) << 4));
    }
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lane = _mm256_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                          22, 23, 24, 25, 26, 27, 28, 29, 30, 31);

    // The bytes from the map's first to its last.
    const std::size_t extent = static_cast<std::size_t>(rows - 1) * map.rowStride + static_cast<std::size_t>(columns);
    alignas(32) std::uint8_t codes[kMaxMapRows][kRowBytes];  // row by row, code + 1, 0 where unknown
    __m256i unknown = zero;
    const __m256i counted = _mm256_set1_epi8(static_cast<char>(search.counted)),
                  sought = _mm256_set1_epi8(static_cast<char>(search.sought));
    std::size_t found = 0;
    int last = -1;
    // Two rows at a time, each as two vectors of 32 bytes; a row past the map's last is
    // looked up as zeros and not kept.
    for (int y = 0; y < rows; y += 2) {
        __m256i v[4];
        int count[4];  // the map bytes in each vector
        for (int k = 0; k < 4; ++k) {
            const int row = y + k / 2, x0 = 32 * (k % 2);
            const int n = row < rows ? columns - x0 : 0;
            count[k] = n < 0 ? 0 : n > 32 ? 32 : n;
            v[k] = zero;
            if (count[k] == 0) continue;
            // A whole vector is loaded where all 32 bytes lie inside the map, else only the
            // row's last bytes.
            const std::size_t offset = static_cast<std::size_t>(row) * map.rowStride + static_cast<std::size_t>(x0);
            if (offset + 32 <= extent) {
                v[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(map.bytes + offset));
            } else {
                alignas(32) std::uint8_t tail[32] = {};
                __builtin_memcpy(tail, map.bytes + offset, static_cast<std::size_t>(count[k]));
                v[k] = _mm256_load_si256(reinterpret_cast<const __m256i*>(tail));
            }
        }
        // The counted and the sought byte among the map bytes, before the lookup replaces them.
        for (int k = 0; k < 4; ++k) {
            if (count[k] == 0) continue;
            const unsigned inMap = count[k] == 32 ? ~0u : (1u << count[k]) - 1;
            const unsigned c = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v[k], counted))) & inMap;
            const unsigned f = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v[k], sought))) & inMap;
            found += static_cast<std::size_t>(__builtin_popcount(c));
            if (f != 0) last = (y + k / 2) * columns + 32 * (k % 2) + 31 - __builtin_clz(f);
        }
        lookup4(g, v);
        for (int k = 0; k < 4; ++k) {
            const int row = y + k / 2;
            if (row >= rows) break;
            __m256i missing = _mm256_cmpeq_epi8(v[k], zero);
            if (count[k] < 32)
                missing =
                    _mm256_and_si256(missing, _mm256_cmpgt_epi8(_mm256_set1_epi8(static_cast<char>(count[k])), lane));
            unknown = _mm256_or_si256(unknown, missing);
            _mm256_store_si256(reinterpret_cast<__m256i*>(&codes[row][32 * (k % 2)]), v[k]);
        }
    }
    const bool anyUnknown = !_mm256_testz_si256(unknown, unknown);
    search.count = search.counted >= 0 ? found : 0;
    search.last = search.sought >= 0 ? last : -1;
    if (anyUnknown && mode == Unknowns::Refuse) return true;

    const int rowBlocks = (rows + 15) / 16, columnBlocks = (columns + 15) / 16;
    for (int y = rows; y < 16 * rowBlocks; ++y)
        for (int x0 = 0; x0 < kRowBytes; x0 += 32) _mm256_store_si256(reinterpret_cast<__m256i*>(&codes[y][x0]), zero);
    alignas(32) std::uint8_t turned[kMaxMapColumns][kColumnBytes];  // column by column
    for (int rb = 0; rb < rowBlocks; ++rb)
        for (int cb = 0; cb < columnBlocks; ++cb)
            transpose16(&codes[16 * rb][16 * cb], kRowBytes, &turned[16 * cb][16 * rb], kColumnBytes);

    // code + 1 widened, less 1: the unknown bytes become the marker.
    const __m256i one = _mm256_set1_epi32(1);
    const int tail = rows % 8;
    const __m256i tailMask = _mm256_cmpgt_epi32(_mm256_set1_epi32(tail), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    for (int x = 0; x < columns; ++x) {
        std::int32_t* column = grid.cells.data() + x * levels::kGridRows;
        const std::uint8_t* c = turned[x];
        int y = 0;
        for (; y + 8 <= rows; y += 8) {
            const __m256i v = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(c + y)));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(column + y), _mm256_sub_epi32(v, one));
        }
        if (tail != 0) {
            const __m256i v = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(c + y)));
            _mm256_maskstore_epi32(reinterpret_cast<int*>(column + y), tailMask, _mm256_sub_epi32(v, one));
        }
    }
    return anyUnknown;
}

}  // namespace importers::detail

#endif
