// The native level map reader, the test level reader, the choice of reader for a ".map" file,
// and the game engine over the level read.
#include "animed/importers/level_file.h"
#include "animed/levels/core/native_map.h"
#include "common/core/error.h"
#include "fuzz/fuzz_support.h"
#include "play/core/game.h"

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
        levels::Level level;
        if (levels::isTestLevel(in)) {
            levels::readTestLevel(in, "test.tmp", level);
            // Every input of the game, a few ticks each, over whatever the level holds.
            play::Game game(level, 1);
            constexpr char kInputs[] = "LURDlurd*.";
            for (int t = 0; t < 64; ++t) game.tick(static_cast<play::Input>(kInputs[(t * 7 + size) % 10]));
        }
    } catch (const kit::Error&) {
    }
    try {
        levels::LevelSet set;
        (void)levels::readLevelData(in, "fuzz.map", set);
    } catch (const kit::Error&) {
    }
    return 0;
}
