// Seeds of sheet_fuzz: sheets written by Save Bmp.
#include "fuzz/fuzz_support.h"
#include "spriteedit/core/test_sheets.h"

int main(int argc, char** argv) {
    const auto dir = kitfuzz::seedDir(argc, argv);
    kitfuzz::writeSeed(dir, "sheet16.bmp", spriteedit::encodeSheet(spriteedit::testing::patternSheet(16)));
    return 0;
}
