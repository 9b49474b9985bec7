/*
 * Pins down a level set's starting state, its size rules, the layout of the yam patterns, the
 * range checks, and what copying and moving do to the levels. One test covers the object names
 * instead, both the built-in list and one read from a file. The tests share no state.
 */
#include "animed/levels/core/level_set.h"

#include <gtest/gtest.h>

#include "animed/levels/core/object_list.h"
#include "common/core/error.h"
#include "common/testing/temp_dir.h"

using namespace levels;

TEST(LevelSet, StartsWithOneByOneEmptyLevels) {
    LevelSet set;
    EXPECT_EQ(set.currentLevel(), 1);
    for (int n : {1, 50, 100}) {
        EXPECT_EQ(set.header(n).width(), 1);
        EXPECT_EQ(set.header(n).height(), 1);
        // Bytes 0 and 1 are the width and height checked above, so the zeros start at 2.
        for (std::size_t i = 2; i < kHeaderSize; ++i) ASSERT_EQ(set.header(n).bytes[i], 0);
        EXPECT_EQ(set.cell(n, 0, 0), 0);
        EXPECT_EQ(set.sourceOffset(n), 0);
    }
}

TEST(LevelSet, SizesAreNormalisedAndReset) {
    LevelSet set;
    set.header(3).setWidth(0);
    set.header(4).setWidth(40);
    set.header(4).setHeight(0);
    // This cell lies outside the 40 x 1 level that normalising leaves, so its 7 shows that cells
    // beyond the size are not cleared.
    set.cell(4, 10, 10) = 7;
    set.normaliseSizes();
    EXPECT_EQ(set.header(3).width(), 1);
    EXPECT_EQ(set.header(4).width(), 40);
    EXPECT_EQ(set.header(4).height(), 1);
    set.resetSizes();
    EXPECT_EQ(set.header(4).width(), 1);
    EXPECT_EQ(set.cell(4, 10, 10), 7);  // nothing but the sizes changes
}

TEST(LevelSet, YamPatternsAreStoredColumnByColumn) {
    // 5 + 9 + 6 + 0 = 20. The last pattern ends at 5 + 63 + 6 + 2 = 76, the byte before levelTime.
    EXPECT_EQ(LevelHeader::yamOffset(2, 3, 1), 20);
    EXPECT_EQ(LevelHeader::yamOffset(1, 1, 1), 5);
    EXPECT_EQ(LevelHeader::yamOffset(8, 3, 3), 76);
}

TEST(LevelSet, NoAccessOutsideTheGridOrTheLevels) {
    LevelSet set;
    // The bounds are those of the 65 x 33 grid, not of the level, which is only 1 x 1 here.
    EXPECT_NO_THROW(set.cell(100, 64, 32));
    EXPECT_THROW(set.cell(1, 65, 0), std::out_of_range);
    EXPECT_THROW(set.cell(1, 0, 33), std::out_of_range);
    EXPECT_THROW(set.cell(1, -1, 0), std::out_of_range);
    EXPECT_THROW(set.header(0), std::out_of_range);
    EXPECT_THROW(set.header(101), std::out_of_range);
}

TEST(ObjectList, TheFileLosesItsFirstLineAndTheBuiltInListNamesCodes1To228) {
    const auto& b = builtinObjectNames();
    ASSERT_EQ(b.size(), 228u);
    EXPECT_EQ(b[0], "1 :Dirt");
    EXPECT_EQ(b[9], "10:Explosion");
    EXPECT_EQ(b[18], "19:Terminal ");
    EXPECT_EQ(b[19], "20:Pattern 1  (wall)");
    EXPECT_EQ(b[29], "30:pattern 11 (wall)");
    EXPECT_EQ(b[99], "100:'A'");
    EXPECT_EQ(b[145], "146:");
    EXPECT_EQ(b[227], "228:Hatch");

    kit::testing::TempDir dir;
    // The blank line stays as an empty name, and Last counts although no line end follows it.
    dir.write("objectlist.txt", std::string("Objects\r\nDirt\r\nVerevaRerivu\r\n\r\nLast"));
    EXPECT_EQ(readObjectList(dir / "objectlist.txt"), (std::vector<std::string>{"Dirt", "VerevaRerivu", "", "Last"}));
    EXPECT_THROW(readObjectList(dir / "missing.txt"), kit::Error);
}

// Copies are whole and compare equal; a move hands the levels over without copying them.
TEST(LevelSet, CopiesCompareEqualAndAMoveTakesTheLevelsAlong) {
    LevelSet set;
    set.header(3).setWidth(40);
    set.cell(3, 10, 20) = 7;
    set.setSourceOffset(3, 99);
    set.setCurrentLevel(3);
    const LevelSet copy = set;
    EXPECT_EQ(copy, set);
    EXPECT_EQ(copy.cell(3, 10, 20), 7);
    EXPECT_NE(&copy.level(3), &set.level(3));
    LevelSet other;
    EXPECT_NE(other, set);
    other = copy;
    EXPECT_EQ(other, set);
    other.cell(3, 10, 20) = 8;
    EXPECT_NE(other, set);

    // Moving a vector hands over its heap buffer, so this address must still be that of level 3 in
    // the new set.
    const Level* levels = &set.level(3);
    LevelSet moved = std::move(set);
    EXPECT_EQ(&moved.level(3), levels);
    EXPECT_EQ(moved, copy);
    // The set moved from holds no levels; reaching one is refused, not a wild read.
    EXPECT_THROW(set.level(3), std::out_of_range);  // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    set = copy;
    EXPECT_EQ(set, copy);
}
