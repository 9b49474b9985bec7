// The forms of the whole-map translation and the choice among them.
#include <atomic>

#include "animed/importers/map_cells.h"

namespace importers::detail {

// Known bytes are grouped by their high nibble: only a nibble with at least one known byte takes a
// group, and groupNibble_ remembers which nibble that was. A nibble without any writes nothing, so
// the next one can use the same row.
MapTable::MapTable(const ByteCodeTable& table) : table_(table) {
    for (int hi = 0; hi < 16; ++hi) {
        bool used = false;
        for (int lo = 0; lo < 16; ++lo) {
            const std::int32_t code = table[static_cast<std::uint8_t>(16 * hi + lo)];
            if (code == kUnknownMarker) continue;
            // Codes are stored plus one, which leaves 0 free for unknown bytes. 254 still fits as
            // 255, while 255 would wrap to 0, so a table with such a code is not bytewise.
            if (code < 0 || code > 254) bytewise_ = false;
            rows_[static_cast<std::size_t>(groupCount_)][static_cast<std::size_t>(lo)] =
                static_cast<std::uint8_t>(code + 1);
            bytes_[static_cast<std::size_t>(16 * hi + lo)] = static_cast<std::uint8_t>(code + 1);
            used = true;
        }
        if (used) groupNibble_[static_cast<std::size_t>(groupCount_++)] = static_cast<std::uint8_t>(hi);
    }
}

const std::vector<MapKernel>& availableMapKernels() {
    static const std::vector<MapKernel> kernels = [] {
        // Slowest first: bestMapKernel takes the last entry, and with Portable in front the list
        // is not empty on any machine.
        std::vector<MapKernel> k{MapKernel::Portable};
#if defined(IMPORTERS_AVX2_MAPS)
        if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt")) k.push_back(MapKernel::Avx2);
#endif
#if defined(IMPORTERS_AVX512_MAPS)
        if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi") &&
            __builtin_cpu_supports("popcnt"))
            k.push_back(MapKernel::Avx512);
#endif
        return k;
    }();
    return kernels;
}

MapKernel bestMapKernel() {
    static const MapKernel best = availableMapKernels().back();
    return best;
}

const char* mapKernelName(MapKernel kernel) {
    switch (kernel) {
        case MapKernel::Avx2: return "avx2";
        case MapKernel::Avx512: return "avx512";
        case MapKernel::Portable: break;
    }
    return "portable";
}

namespace {
std::atomic<int> readerKernel{-1};  // -1: the fastest
}  // namespace

MapKernel readerMapKernel() {
    // Relaxed order is enough, as the number stands alone and no other data is published with it.
    const int k = readerKernel.load(std::memory_order_relaxed);
    return k < 0 ? bestMapKernel() : static_cast<MapKernel>(k);
}

void setReaderMapKernel(MapKernel kernel) { readerKernel.store(static_cast<int>(kernel), std::memory_order_relaxed); }

// The kernel is not checked against the processor here, so it must be one that availableMapKernels
// lists.
bool translateMap(MapKernel kernel, const MapTable& table, const MapView& map, levels::LevelGrid& grid, Unknowns mode,
                  MapSearch* search) {
    if (map.columns <= 0 || map.rows <= 0) {
        if (search) searchMap(map, 0, *search);
        return false;
    }
#if defined(IMPORTERS_AVX2_MAPS)
    // The vector forms need codes that fit a byte and a map within the level size; other calls, or
    // a kernel not built in, fall through to the portable code below.
    if (kernel != MapKernel::Portable && table.bytewise() && map.columns <= levels::kMaxWidth &&
        map.rows <= levels::kMaxHeight) {
        MapSearch unused;
        MapSearch& s = search ? *search : unused;
#if defined(IMPORTERS_AVX512_MAPS)
        if (kernel == MapKernel::Avx512) return translateMapAvx512(table, map, grid, mode, s);
#endif
        if (kernel == MapKernel::Avx2) return translateMapAvx2(table, map, grid, mode, s);
    }
#else
    (void)kernel;
#endif
    if (search) searchMap(map, map.columns * map.rows, *search);
    if (mode == Unknowns::Refuse && anyUnknown(map, table.table())) return true;
    return translate(map, table.table(), grid, map.columns * map.rows);
}

}  // namespace importers::detail
