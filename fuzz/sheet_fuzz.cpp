// The sprite sheet loader, fresh and into a sheet that is already loaded.
#include "common/core/error.h"
#include "fuzz/fuzz_support.h"
#include "spriteedit/core/sprite_sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static spriteedit::SpriteSheet kept;
    const auto in = kitfuzz::bytes(data, size);
    try {
        const spriteedit::SpriteSheet sheet = spriteedit::readSheet(in, "fuzz.bmp");
        (void)spriteedit::encodeSheet(sheet);
    } catch (const kit::Error&) {
    }
    try {
        spriteedit::readSheetInto(in, "fuzz.bmp", kept);
    } catch (const kit::Error&) {
    }
    return 0;
}
