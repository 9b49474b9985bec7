// Seeds of native_map_fuzz: level sets written by the native map writer.
#include "animed/levels/core/native_map.h"
#include "fuzz/fuzz_support.h"

// One level set is edited in steps and encoded along the way, so the set behind set.map still has
// level 1 as filled for one.map.
int main(int argc, char** argv) {
    const auto dir = kitfuzz::seedDir(argc, argv);
    levels::LevelSet set;
    kitfuzz::writeSeed(dir, "blank.map", levels::encodeTestLevel(set));
    set.header(1).setWidth(10);
    set.header(1).setHeight(6);
    set.header(1).setPlayer(2, 3);
    // Numbers run down each column: column 2, row 3 gets 15, and the last cell gets 59.
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 6; ++r) set.cell(1, c, r) = (c * 6 + r) % 256;
    set.header(1).setYam(1, 2, 2, 14);
    kitfuzz::writeSeed(dir, "one.map", levels::encodeTestLevel(set));
    set.header(2).setWidth(64);
    set.header(2).setHeight(32);
    kitfuzz::writeSeed(dir, "set.map", levels::encodeLevelSet(set));
    kitfuzz::writeSeed(dir, "caves.map", std::string("# Boulderoid\n"));
    return 0;
}
