#pragma once
// Seeds of the foreign level readers: files of whole records whose map bytes are codes the
// format's table knows, so fuzzing starts inside the map translation, not at its first check.
#include <cstdint>
#include <vector>

#include "animed/importers/tile_codes.h"
#include "common/core/bytes.h"

namespace kitfuzz {

// The bytes a table translates to an object code, in byte order.
inline std::vector<std::uint8_t> knownBytes(const importers::ByteCodeTable& table) {
    std::vector<std::uint8_t> out;
    for (int b = 0; b < 256; ++b)
        if (table[static_cast<std::uint8_t>(b)] != importers::kUnknownMarker)
            out.push_back(static_cast<std::uint8_t>(b));
    return out;
}

// `count` records of `recordSize` bytes; the first `mapSize` bytes of each cycle through the
// known bytes (from a different start per record), the rest is `fill`.
inline kit::Bytes knownRecords(const importers::ByteCodeTable& table, int count, std::size_t recordSize,
                               std::size_t mapSize, std::uint8_t fill = 0) {
    const std::vector<std::uint8_t> known = knownBytes(table);
    kit::Bytes out(static_cast<std::size_t>(count) * recordSize, fill);
    for (int r = 0; r < count; ++r)
        for (std::size_t i = 0; i < mapSize && !known.empty(); ++i)
            out[static_cast<std::size_t>(r) * recordSize + i] =
                known[(i * 7 + static_cast<std::size_t>(r)) % known.size()];
    return out;
}

}  // namespace kitfuzz
