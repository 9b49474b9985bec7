#pragma once
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "common/core/error.h"

// Files of fixed-size level records with nothing after the last: a file may hold fewer
// records than a reader takes, but a record that the file cuts off is an error.
namespace importers::detail {

// The bytes of record i (1..) starting at `offset`, or an empty span when the file ends
// exactly there. Throws kit::Error naming the record when the file ends inside it.
inline std::span<const std::uint8_t> wholeRecord(std::span<const std::uint8_t> data, const std::string& name,
                                                 std::uint64_t offset, std::size_t recordSize, int i,
                                                 std::size_t needed = 0) {
    if (needed == 0) needed = recordSize;
    if (offset >= data.size()) return {};
    const std::uint64_t left = data.size() - offset;
    if (left < needed)
        throw kit::Error(name + " ends inside level record " + std::to_string(i) + ": it holds " +
                         std::to_string(left) + " of the record's " + std::to_string(needed) + " bytes");
    return data.subspan(static_cast<std::size_t>(offset), std::min<std::uint64_t>(left, recordSize));
}

[[noreturn]] inline void throwNoLevel(const std::string& name) { throw kit::Error(name + " holds no level"); }

}  // namespace importers::detail
