// Seeds of level_clipboard_fuzz: cell blocks of a few sizes and a whole level, from our writers.
#include <memory>

#include "animed/levels/core/cell_stamp.h"
#include "animed/levels/core/level_transfer.h"
#include "fuzz/fuzz_support.h"

// Fills one 64 by 32 level with varied cell values, then encodes three blocks of it and the whole
// level as seeds.
int main(int argc, char** argv) {
    const auto dir = kitfuzz::seedDir(argc, argv);
    auto level = std::make_unique<levels::Level>();
    level->header.setWidth(64);
    level->header.setHeight(32);
    // Values run from -1 to 255: cell (0, 0) gets -1, and (36, 4) gets 256 % 257 - 1 = 255.
    for (int c = 0; c < 64; ++c)
        for (int r = 0; r < 32; ++r) level->grid.at(c, r) = (c * 7 + r) % 257 - 1;
    kitfuzz::writeSeed(dir, "one.cells", levels::encodeStamp(levels::copyStamp(*level, 0, 0, 0, 0)));
    kitfuzz::writeSeed(dir, "block.cells", levels::encodeStamp(levels::copyStamp(*level, 3, 2, 9, 5)));
    kitfuzz::writeSeed(dir, "whole.cells", levels::encodeStamp(levels::copyStamp(*level, 0, 0, 63, 31)));
    kitfuzz::writeSeed(dir, "level.level", levels::encodeLevel(*level));
    return 0;
}
