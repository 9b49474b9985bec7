// The native level map reader and the choice of reader for a ".map" file.
#include "animed/importers/level_file.h"
#include "animed/levels/core/native_map.h"
#include "common/core/error.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto in = kitfuzz::bytes(data, size);
    if (size >= 12) (void)levels::isNativeMap(in.first(12));
    try {
        levels::LevelSet set;
        levels::readNativeMap(in, "fuzz.map", set);
        (void)levels::encodeLevelSet(set);
        (void)levels::encodeTestLevel(set);
    } catch (const kit::Error&) {
    }
    try {
        levels::LevelSet set;
        (void)levels::readLevelData(in, "fuzz.map", set);
    } catch (const kit::Error&) {
    }
    return 0;
}
