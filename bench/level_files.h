#pragma once
// Foreign level files at their largest real size, built from the tile code tables, for the
// benchmarks of the readers and of kitconv.
#include <cstddef>
#include <cstdint>
#include <string>

#include "animed/importers/tile_codes.h"
#include "bench/baselines.h"
#include "common/core/bytes.h"

namespace bench {

// Map bytes that the table knows, spread over the whole table, so every cell takes a lookup.
inline kit::Bytes knownBytes(std::size_t n, const importers::ByteCodeTable& table) {
    kit::Bytes known;
    for (int b = 0; b < 256; ++b)
        if (table[static_cast<std::uint8_t>(b)] != importers::kUnknownMarker)
            known.push_back(static_cast<std::uint8_t>(b));
    const kit::Bytes noise = pseudoRandomBytes(n);
    kit::Bytes out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = known[noise[i] % known.size()];
    return out;
}

// 25 caves of 64 x 32.
inline kit::Bytes cavesFile() {
    std::string text;
    const kit::Bytes cells = knownBytes(25 * 64 * 32, importers::AbdCharCodes);
    std::size_t k = 0;
    for (int i = 0; i < 25; ++i) {
        text += "width=64\nheight=32\nmapstart\n";
        for (int r = 0; r < 32; ++r) {
            for (int c = 0; c < 64; ++c) text += static_cast<char>(cells[k++]);
            text += '\n';
        }
    }
    return kit::Bytes(text.begin(), text.end());
}

}  // namespace bench
