// The level page's clipboard entries: a block of cells and a whole level, as another window
// (or any program) may have put them there.
#include "animed/levels/core/cell_stamp.h"
#include "animed/levels/core/level_transfer.h"
#include "common/core/error.h"
#include "fuzz/fuzz_support.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto in = kitfuzz::bytes(data, size);
    try {
        levels::CellStamp stamp = levels::decodeStamp(in, "clipboard");
        levels::flipHorizontally(stamp);
        levels::flipVertically(stamp);
        auto level = std::make_unique<levels::Level>();
        level->header.setWidth(64);
        level->header.setHeight(32);
        (void)levels::allowedWrites(*level, levels::stampWrites(stamp, 40, 20));
        (void)levels::encodeStamp(stamp);
    } catch (const kit::Error&) {
    }
    try {
        const auto level = std::make_unique<levels::Level>(levels::decodeLevel(in, "clipboard"));
        (void)levels::levelIsEmpty(*level);
        (void)levels::encodeLevel(*level);
    } catch (const kit::Error&) {
    }
    return 0;
}
