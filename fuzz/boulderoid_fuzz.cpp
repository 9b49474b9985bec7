// Boulderoid single-level import over arbitrary bytes, into a level in the middle of a set.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "animed/importers/boulderoid_import.h"
#include "animed/levels/core/level_set.h"
#include "common/core/error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto set = std::make_unique<levels::LevelSet>();
    try {
        importers::importBoulderoidLevel(std::span<const std::uint8_t>(data, size), "fuzz.map", *set, 50);
    } catch (const kit::Error&) {
    }
    // Whatever the bytes, the size stays one the grid can hold.
    const levels::LevelHeader& h = set->header(50);
    if (h.width() > levels::kMaxWidth || h.height() > levels::kMaxHeight) __builtin_trap();
    return 0;
}
