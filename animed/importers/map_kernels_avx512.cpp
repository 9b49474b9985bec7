// The whole-map translation with 512-bit vectors. Only the functions here marked for AVX-512
// use it, and they run only where the processor has AVX512BW and AVX512VBMI; they call nothing
// inline from the standard library, so no shared inline code is built for AVX-512 by this file.
//
// A map row of up to 64 bytes is one vector: two two-table byte permutes look up code + 1 in
// the low and the high half of the 256-byte table, and the byte's high bit picks between them.
// Sixteen rows at a time are then turned column by column with 16 x 16 byte transposes, four
// side by side in the four 128-bit lanes, and each column's 16 codes widened to cells.
#include "animed/importers/map_cells.h"

#if defined(IMPORTERS_AVX512_MAPS)
#include <immintrin.h>

// GCC's 512-bit intrinsics start some results from a deliberately undefined vector, which its
// own uninitialised-use check then reports wherever they are inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace importers::detail {

namespace {

#define IMPORTERS_AVX512 __attribute__((target("avx512f,avx512bw,avx512vbmi,popcnt")))

constexpr int kMaxMapColumns = levels::kMaxWidth, kMaxMapRows = levels::kMaxHeight;
static_assert(kMaxMapColumns == 64 && kMaxMapRows == 32, "a map row is one vector, a column two blocks");

// The 16 rows at `r` turned: afterwards lane L of r[j] holds column 16L + j of the 16 rows.
IMPORTERS_AVX512 inline void transpose16x4(__m512i r[16]) {
    __m512i t[16], u[16];
    // t[i]: columns 0-7 of rows 2i, 2i + 1 in 16-bit units; t[8 + i]: columns 8-15.
    for (int i = 0; i < 8; ++i) {
        t[i] = _mm512_unpacklo_epi8(r[2 * i], r[2 * i + 1]);
        t[i + 8] = _mm512_unpackhi_epi8(r[2 * i], r[2 * i + 1]);
    }
    // u[8g + i]: columns 8g + 0..3 of rows 4i..4i + 3 in 32-bit units; u[8g + 4 + i]: 8g + 4..7.
    for (int g = 0; g < 2; ++g)
        for (int i = 0; i < 4; ++i) {
            u[8 * g + i] = _mm512_unpacklo_epi16(t[8 * g + 2 * i], t[8 * g + 2 * i + 1]);
            u[8 * g + 4 + i] = _mm512_unpackhi_epi16(t[8 * g + 2 * i], t[8 * g + 2 * i + 1]);
        }
    for (int q = 0; q < 4; ++q) {  // columns 4q..4q + 3
        const __m512i* U = u + 8 * (q / 2) + 4 * (q % 2);
        const __m512i a = _mm512_unpacklo_epi32(U[0], U[1]);  // columns 4q, 4q + 1 of rows 0-7
        const __m512i b = _mm512_unpackhi_epi32(U[0], U[1]);  // columns 4q + 2, 4q + 3 of rows 0-7
        const __m512i c = _mm512_unpacklo_epi32(U[2], U[3]);  // the same of rows 8-15
        const __m512i d = _mm512_unpackhi_epi32(U[2], U[3]);
        r[4 * q] = _mm512_unpacklo_epi64(a, c);
        r[4 * q + 1] = _mm512_unpackhi_epi64(a, c);
        r[4 * q + 2] = _mm512_unpacklo_epi64(b, d);
        r[4 * q + 3] = _mm512_unpackhi_epi64(b, d);
    }
}

// Lane L's 16 codes + 1 widened, less 1, into the cells at `to` that `keep` marks.
template <int L>
IMPORTERS_AVX512 inline void storeColumn(__m512i v, std::int32_t* to, bool whole, __mmask16 keep) {
    const __m512i cells = _mm512_sub_epi32(_mm512_cvtepu8_epi32(_mm512_extracti32x4_epi32(v, L)), _mm512_set1_epi32(1));
    if (whole) _mm512_storeu_si512(to, cells);
    else _mm512_mask_storeu_epi32(to, keep, cells);
}

}  // namespace

IMPORTERS_AVX512 bool translateMapAvx512(const MapTable& table, const MapView& map, levels::LevelGrid& grid,
                                         Unknowns mode, MapSearch& search) {
    const int columns = map.columns, rows = map.rows;  // 1..64, 1..32
    const std::uint8_t* t = table.bytes();
    const __m512i t0 = _mm512_loadu_si512(t), t1 = _mm512_loadu_si512(t + 64), t2 = _mm512_loadu_si512(t + 128),
                  t3 = _mm512_loadu_si512(t + 192);
    // The bytes of a row that lie in the map; only they are loaded.
    const __mmask64 inMap = columns >= 64 ? ~static_cast<__mmask64>(0) : (static_cast<__mmask64>(1) << columns) - 1;

    alignas(64) std::uint8_t codes[kMaxMapRows][kMaxMapColumns];  // row by row, code + 1, 0 where unknown
    __mmask64 unknown = 0;
    const __m512i counted = _mm512_set1_epi8(static_cast<char>(search.counted)),
                  sought = _mm512_set1_epi8(static_cast<char>(search.sought));
    std::size_t count = 0;
    int last = -1;
    const std::uint8_t* p = map.bytes;
    for (int y = 0; y < rows; ++y, p += map.rowStride) {
        const __m512i v = _mm512_maskz_loadu_epi8(inMap, p);
        count += static_cast<std::size_t>(__builtin_popcountll(_mm512_mask_cmpeq_epi8_mask(inMap, v, counted)));
        if (const __mmask64 found = _mm512_mask_cmpeq_epi8_mask(inMap, v, sought))
            last = y * columns + 63 - __builtin_clzll(found);
        const __m512i low = _mm512_permutex2var_epi8(t0, v, t1), high = _mm512_permutex2var_epi8(t2, v, t3);
        const __m512i c = _mm512_mask_blend_epi8(_mm512_movepi8_mask(v), low, high);
        unknown |= _mm512_mask_testn_epi8_mask(inMap, c, c);
        _mm512_store_si512(codes[y], c);
    }
    search.count = search.counted >= 0 ? count : 0;
    search.last = search.sought >= 0 ? last : -1;
    if (unknown != 0 && mode == Unknowns::Refuse) return true;

    const int blocks = (rows + 15) / 16;
    for (int y = rows; y < 16 * blocks; ++y) _mm512_store_si512(codes[y], _mm512_setzero_si512());
    for (int b = 0; b < blocks; ++b) {
        __m512i r[16];
        for (int i = 0; i < 16; ++i) r[i] = _mm512_load_si512(codes[16 * b + i]);
        transpose16x4(r);
        const int n = rows - 16 * b;
        const bool whole = n >= 16;
        const __mmask16 keep = whole ? static_cast<__mmask16>(0xFFFF) : static_cast<__mmask16>((1u << n) - 1);
        std::int32_t* first = grid.cells.data() + 16 * b;
        for (int j = 0; j < 16 && j < columns; ++j) {
            storeColumn<0>(r[j], first + j * levels::kGridRows, whole, keep);
            if (16 + j < columns) storeColumn<1>(r[j], first + (16 + j) * levels::kGridRows, whole, keep);
            if (32 + j < columns) storeColumn<2>(r[j], first + (32 + j) * levels::kGridRows, whole, keep);
            if (48 + j < columns) storeColumn<3>(r[j], first + (48 + j) * levels::kGridRows, whole, keep);
        }
    }
    return unknown != 0;
}

}  // namespace importers::detail

#endif
