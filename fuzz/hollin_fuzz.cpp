// Feeds arbitrary bytes to the hollin level reader: it may refuse them, never reach outside
// its input or a level's grid, and never leave a level larger than the grid.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "animed/importers/hollin_reader.h"
#include "common/core/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto set = std::make_unique<levels::LevelSet>();
    const std::span<const std::uint8_t> bytes(data, size);
    // Answer Yes at the question whose number the last byte names, so both answers are tried.
    int question = 0;
    const int yesAt = size > 0 ? data[size - 1] % 8 : 0;
    importers::ImportHooks hooks;
    hooks.askUnknown = [&](const std::string&) { return question++ == yesAt; };
    try {
        importers::ReadHollinLevel(bytes, "fuzz", *set, hooks);
    } catch (const kit::Error&) {
    }
    for (int n = 1; n <= levels::kLevelCount; ++n)
        if (set->header(n).width() > levels::kMaxWidth || set->header(n).height() > levels::kMaxHeight) std::abort();
    return 0;
}
