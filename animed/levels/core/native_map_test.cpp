/*
 * Checks the native map in both directions: byte layout, round trips, and what a set or file still
 * holds after an error. Input files are assembled byte by byte with MapBuilder, so the reader is
 * tested without relying on the writer. Sets filled with varied values show which parts were
 * replaced and which stayed; a copy taken beforehand serves as the reference. The last tests turn
 * to saving, where a failure must leave the disk as it was.
 */
#include "animed/levels/core/native_map.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/core/error.h"
#include "common/core/file_io.h"
#include "common/testing/error_of.h"
#include "common/testing/temp_dir.h"

using namespace levels;

namespace {

std::unique_ptr<LevelSet> freshSet() { return std::make_unique<LevelSet>(); }

// A native file built by hand: the magic, then one record per (header, cells).
struct MapBuilder {
    kit::Bytes bytes;
    MapBuilder() {
        static const char magic[] = "MirkBoulderMap\n\n";
        // The array also holds a closing zero, so only 16 of its 17 bytes are taken.
        bytes.assign(magic, magic + 16);
    }
    // Appends a record of the given size; its cells count 1, 2, 3 ... and its other header
    // bytes are `fill`.
    MapBuilder& level(int width, int height, std::uint8_t fill = 0) {
        // The fill covers the whole header first; the two size bytes are then set over it.
        kit::Bytes header(kHeaderSize, fill);
        header[0] = static_cast<std::uint8_t>(width);
        header[1] = static_cast<std::uint8_t>(height);
        bytes.insert(bytes.end(), header.begin(), header.end());
        // Values wrap after 255, so in a large level the 256th cell is 0.
        for (int i = 0; i < width * height; ++i) bytes.push_back(static_cast<std::uint8_t>(i + 1));
        return *this;
    }
    MapBuilder& levels(int count, int width, int height) {
        for (int i = 0; i < count; ++i) level(width, height);
        return *this;
    }
};

// A set whose levels differ from the initial state in every part that the file carries.
void fillSet(LevelSet& set) {
    for (int n = 1; n <= kLevelCount; ++n) {
        LevelHeader& h = set.header(n);
        // The sum puts a 14 among the yam bytes of levels 1 to 9, for example at byte 13 of level
        // 1. These are converted on saving as well as the two set below.
        for (std::size_t i = 2; i < kHeaderSize; ++i) h.bytes[i] = static_cast<std::uint8_t>(n + i);
        // Gives widths of 1 to 64 and heights of 1 to 32; level 7, for instance, is 8 x 18.
        h.setWidth(1 + n % 64);
        h.setHeight(1 + (n * 7) % 32);
        // Fills the whole grid, beyond the level's size too, so that tests can tell whether
        // outside cells were written or read.
        for (int c = 0; c < kGridColumns; ++c)
            for (int r = 0; r < kGridRows; ++r) set.cell(n, c, r) = (n + c * 3 + r) % 256;
    }
    // The formula would make level 1 only 2 x 8; the full size brings the largest record into the
    // tests.
    set.header(1).setWidth(64);
    set.header(1).setHeight(32);
    set.header(1).setYam(1, 1, 1, kYamRandom);
    set.header(1).setYam(8, 3, 3, kYamRandom);
    set.cell(2, 0, 0) = kUnknownMarker;
    set.setCurrentLevel(7);
}

}  // namespace

TEST(NativeMap, RoundTripTurnsYamRandomIntoYamUpAndLeavesCellsOutsideTheSize) {
    kit::testing::TempDir dir;
    auto set = freshSet();
    fillSet(*set);
    // Copied before saving, because Writelevel changes the yam contents of the set it is given.
    auto expected = std::make_unique<LevelSet>(*set);

    Writelevel(dir / "levels.map", *set);
    // The file holds what the whole-set encoding gives.
    EXPECT_EQ(dir.read("levels.map"), encodeLevelSet(*set));

    // The conversion is made in the set itself.
    EXPECT_EQ(set->header(1).yam(1, 1, 1), kYamUp);
    EXPECT_EQ(set->header(1).yam(8, 3, 3), kYamUp);
    EXPECT_EQ(set->currentLevel(), 7);
    // Applies the same conversion to the copy, after which the headers must agree in every byte
    // and not just in the yam contents.
    for (int n = 1; n <= kLevelCount; ++n)
        for (int i = 0; i < 72; ++i) {
            std::uint8_t& b = expected->header(n).bytes[static_cast<std::size_t>(field::yamContents + i)];
            if (b == kYamRandom) b = kYamUp;
        }
    for (int n = 1; n <= kLevelCount; ++n) ASSERT_EQ(set->header(n), expected->header(n)) << n;

    auto back = freshSet();
    // No level read from the file may touch cells outside its size, so these must still be 77
    // afterwards.
    for (int n = 1; n <= kLevelCount; ++n)
        for (int c = 0; c < kGridColumns; ++c)
            for (int r = 0; r < kGridRows; ++r) back->cell(n, c, r) = 77;
    // Reading has to bring this back to 1.
    back->setCurrentLevel(50);
    readNativeMap(dir / "levels.map", *back);

    EXPECT_EQ(back->currentLevel(), 1);
    // Follows the records independently of the reader: the first starts at 16, and each adds 358
    // bytes plus its cells.
    std::int32_t offset = 16;
    for (int n = 1; n <= kLevelCount; ++n) {
        const LevelHeader& h = set->header(n);
        ASSERT_EQ(back->header(n), h) << n;
        EXPECT_EQ(back->sourceOffset(n), offset - 1) << n;
        offset += static_cast<std::int32_t>(kHeaderSize) + h.width() * h.height();
        for (int c = 0; c < kGridColumns; ++c)
            for (int r = 0; r < kGridRows; ++r) {
                const bool inside = c < h.width() && r < h.height();
                const std::int32_t want = inside ? (set->cell(n, c, r) & 0xFF) : 77;
                ASSERT_EQ(back->cell(n, c, r), want) << n << " " << c << "," << r;
            }
    }
    EXPECT_EQ(back->sourceOffset(1), 15);
    EXPECT_EQ(back->cell(2, 0, 0), 255);  // the unknown marker is stored as its low 8 bits
    // The sum ends exactly at the file size, so nothing follows the last record.
    EXPECT_EQ(static_cast<std::size_t>(offset), dir.read("levels.map").size());
}

TEST(NativeMap, FileLayout) {
    auto set = freshSet();
    const kit::Bytes oneByOne = encodeLevelSet(*set);
    // 16 bytes of magic and line feeds plus 100 records of 358 + 1 bytes.
    EXPECT_EQ(oneByOne.size(), 35916u);
    EXPECT_EQ(std::string(oneByOne.begin(), oneByOne.begin() + 16), std::string("MirkBoulderMap\n\n"));

    set->header(3).setWidth(40);
    set->header(3).setHeight(22);
    set->header(3).setU16(field::magicTime, 300);
    set->cell(3, 39, 21) = -1;
    set->cell(3, 1, 0) = 4;
    const kit::Bytes bytes = encodeLevelSet(*set);
    // Two 1 x 1 records come before level 3, which puts it at 16 + 718 = 734.
    const std::size_t level3 = 16 + 2 * 359;
    EXPECT_EQ(bytes[level3], 40);
    // 300 is 1 x 256 + 44, so 44 comes first and 1 after it.
    EXPECT_EQ(bytes[level3 + 78], 300 & 0xFF);
    EXPECT_EQ(bytes[level3 + 79], 300 >> 8);
    EXPECT_EQ(bytes[level3 + kHeaderSize + 1], 4);               // row 0, column 1
    EXPECT_EQ(bytes[level3 + kHeaderSize + 21 * 40 + 39], 255);  // -1 in the last cell
    // Level 3 now has 880 cells in place of one, so the file grows by 879 bytes.
    EXPECT_EQ(bytes.size(), 35916u + 40 * 22 - 1);
}

TEST(NativeMap, OnlyTheFirst12BytesTellANativeFile) {
    struct Case {
        std::string first;
        bool native;
    };
    // The second case goes wrong only at its 13th character and still counts as native.
    // "MirkBoulder" is one character too short.
    for (const Case& c :
         {Case{"MirkBoulderMap", true}, Case{"MirkBoulderMX..", true}, Case{"MirkBoulderM", true},
          Case{"# Boulderoid", false}, Case{"mirkBoulderMap", false}, Case{"MirkBoulder", false}, Case{"", false}}) {
        const kit::Bytes b(c.first.begin(), c.first.end());
        EXPECT_EQ(isNativeMap(b), c.native) << c.first;
    }
}

TEST(NativeMap, AZeroWidthLevelHasNoCellsAndReadsAsOneWide) {
    MapBuilder file;
    // The first record is a bare header of 358 bytes, so level 2 starts at 374. If the reader took
    // the width as 1 too early, it would swallow five bytes of that record.
    file.level(0, 5).level(2, 1).levels(98, 1, 1);
    auto set = freshSet();
    // Once the width becomes 1 this cell lies inside the level, yet it keeps the old value because
    // the file had none for it.
    set->cell(1, 0, 4) = 9;
    readNativeMap(file.bytes, "zero.map", *set);
    EXPECT_EQ(set->header(1).width(), 1);
    EXPECT_EQ(set->header(1).height(), 5);
    EXPECT_EQ(set->cell(1, 0, 4), 9);  // no cells read for it
    EXPECT_EQ(set->header(2).width(), 2);
    EXPECT_EQ(set->cell(2, 0, 0), 1);
    EXPECT_EQ(set->cell(2, 1, 0), 2);
    EXPECT_EQ(set->sourceOffset(2), 16 + 358 - 1);
}

TEST(NativeMap, ATruncatedFileReplacesTheLevelsBeforeAndKeepsTheLaterOnes) {
    MapBuilder file;
    file.level(0, 3).level(3, 2, 5).level(4, 4, 6);
    // Of 16 cells 11 remain: rows 0 and 1 are whole, and row 2 has three of its four.
    file.bytes.resize(file.bytes.size() - 5);  // level 3 loses part of its last row

    auto set = freshSet();
    fillSet(*set);
    // A size of 0 in a level far behind the break shows whether normalising ran after the error.
    set->header(60).setWidth(0);
    auto before = std::make_unique<LevelSet>(*set);
    try {
        readNativeMap(file.bytes, "short.map", *set);
        FAIL() << "no error";
    } catch (const kit::Error& e) {
        // Rows are counted from 0 in the message and levels from 1.
        EXPECT_EQ(std::string(e.what()), "short.map ends before row 2 of level 3 is complete");
    }
    EXPECT_EQ(set->header(1).width(), 0);  // not normalised
    EXPECT_EQ(set->header(2).u8(10), 5);
    // Row 1, column 2 of a level 3 wide is the sixth cell, hence 6.
    EXPECT_EQ(set->cell(2, 2, 1), 6);
    EXPECT_EQ(set->sourceOffset(2), 16 + 358 - 1);
    EXPECT_EQ(set->header(3).width(), 4);  // the failing level has what was read into it
    EXPECT_EQ(set->cell(3, 3, 1), 8);
    // The three cells present of row 2 are not copied: a row goes in whole or not at all.
    EXPECT_EQ(set->cell(3, 3, 2), before->cell(3, 3, 2));
    EXPECT_EQ(set->header(60).width(), 0);
    for (int n = 4; n <= kLevelCount; ++n) ASSERT_EQ(set->level(n), before->level(n)) << n;
    EXPECT_EQ(set->sourceOffset(4), before->sourceOffset(4));

    // A file that ends inside a header.
    MapBuilder headerOnly;
    headerOnly.level(1, 1);
    // After one whole record come 100 zero bytes, too few for the 358 of the next header.
    headerOnly.bytes.resize(headerOnly.bytes.size() + 100);
    EXPECT_THROW(readNativeMap(headerOnly.bytes, "short.map", *set), kit::Error);
}

TEST(NativeMap, AnOversizeLevelIsRefusedAndTheSetKeepsItsContent) {
    struct Case {
        int width, height;
    };
    // One column too many, one row too many, and the largest size that a header byte can state.
    for (const Case& c : {Case{65, 10}, Case{10, 33}, Case{255, 255}}) {
        MapBuilder file;
        // Two valid levels come first, so a reader that checked sizes only on reaching each level
        // would already have replaced them.
        file.levels(2, 64, 32).level(c.width, c.height).levels(97, 1, 1);
        auto set = freshSet();
        fillSet(*set);
        auto before = std::make_unique<LevelSet>(*set);
        try {
            readNativeMap(file.bytes, "big.map", *set);
            FAIL() << "no error for " << c.width << " x " << c.height;
        } catch (const kit::Error& e) {
            EXPECT_EQ(std::string(e.what()), "big.map: level 3 is " + std::to_string(c.width) + " x " +
                                                 std::to_string(c.height) + "; a level is at most 64 x 32");
        }
        // This covers the current level too: it must still be 7, so the refusal has to come before
        // the reset to 1.
        EXPECT_TRUE(*set == *before);
    }
    // The largest level that fits is read.
    MapBuilder file;
    file.levels(100, 64, 32);
    auto set = freshSet();
    readNativeMap(file.bytes, "full.map", *set);
    // This is cell number 2047, whose low byte is 255. The next and last cell would be 2048,
    // giving 0, the same as a cell never read.
    EXPECT_EQ(set->cell(100, 62, 31), (31 * 64 + 62 + 1) & 0xFF);
}

TEST(NativeMap, TheTestLevelIsTheCurrentLevelWithItsYamUnchanged) {
    kit::testing::TempDir dir;
    auto set = freshSet();
    fillSet(*set);
    // Level 1 is the full-size one, with Yam Random in the first and last yam bytes, 5 and 76.
    set->setCurrentLevel(1);
    auto before = std::make_unique<LevelSet>(*set);
    WriteTestLevel(dir / "test.tmp", *set);
    // Unlike Writelevel, saving the test level must not convert anything in the set.
    EXPECT_TRUE(*set == *before);

    const kit::Bytes bytes = dir.read("test.tmp");
    ASSERT_EQ(bytes.size(), 16u + 358u + 64u * 32u);
    EXPECT_EQ(bytes[16 + 5], kYamRandom);
    EXPECT_EQ(bytes[16 + 76], kYamRandom);
    EXPECT_EQ(kit::Bytes(bytes.begin() + 16, bytes.begin() + 16 + 358),
              kit::Bytes(set->header(1).bytes.begin(), set->header(1).bytes.end()));
    // The last of the 2048 cell bytes is row 31, column 63.
    EXPECT_EQ(bytes[16 + 358 + 31 * 64 + 63], set->cell(1, 63, 31));
}

TEST(NativeMap, ATestLevelReadsBackAsItWasWritten) {
    auto set = freshSet();
    fillSet(*set);
    // The current level is 7, so this is 16 + 358 + 8 x 18 = 518 bytes.
    const kit::Bytes bytes = encodeTestLevel(*set);
    ASSERT_TRUE(isTestLevel(bytes));
    auto level = std::make_unique<Level>();
    readTestLevel(bytes, "test.tmp", *level);
    EXPECT_EQ(level->header, set->header(7));
    const int width = set->header(7).width();
    const int height = set->header(7).height();
    for (int c = 0; c < kGridColumns; ++c)
        for (int r = 0; r < kGridRows; ++r)
            ASSERT_EQ(level->grid.at(c, r), c < width && r < height ? set->cell(7, c, r) : 0) << c << "," << r;

    // A whole set, a record cut short or one too many bytes are not a test level.
    EXPECT_FALSE(isTestLevel(encodeLevelSet(*set)));
    kit::Bytes cut(bytes.begin(), bytes.end() - 1);
    EXPECT_FALSE(isTestLevel(cut));
    EXPECT_EQ(kit::testing::errorOf([&] { readTestLevel(cut, "test.tmp", *level); }),
              "test.tmp: " + std::to_string(cut.size()) + " bytes are not one level record");
    // Twenty zero bytes are also no level record, but the missing magic is reported first.
    EXPECT_EQ(kit::testing::errorOf([&] { readTestLevel(kit::Bytes(20, 0), "test.tmp", *level); }),
              "test.tmp is not a native level map");
    // Its length agrees with its stated 65 x 1, so it gets past the record check and fails on the
    // size alone.
    EXPECT_EQ(kit::testing::errorOf([&] { readTestLevel(MapBuilder().level(65, 1).bytes, "test.tmp", *level); }),
              "test.tmp: level 1 is 65 x 1; a level is at most 64 x 32");

    // The same level object is used again and must be replaced completely.
    readTestLevel(MapBuilder().level(0, 4).bytes, "test.tmp", *level);
    EXPECT_EQ(level->header.width(), 1);
    EXPECT_EQ(level->header.height(), 4);
}

TEST(NativeMap, AFailedSaveLeavesThePreviousFileWhole) {
    kit::testing::TempDir dir;
    auto set = freshSet();
    Writelevel(dir / "levels.map", *set);
    const kit::Bytes old = dir.read("levels.map");

    // The set now differs from the saved one, so a save that went through would change the file.
    fillSet(*set);
    // Makes every save fail until it is cleared. The checks in between do not end the test when
    // they fail, so the clearing line is reached.
    kit::testing::failSave = [](const std::filesystem::path&) { return true; };
    EXPECT_THROW(Writelevel(dir / "levels.map", *set), kit::Error);
    EXPECT_THROW(WriteTestLevel(dir / "levels.map", *set), kit::Error);
    kit::testing::failSave = nullptr;
    EXPECT_EQ(dir.read("levels.map"), old);
}

TEST(NativeMap, ASetHoldingAnOversizeLevelIsNotWritten) {
    auto set = freshSet();
    set->header(5).setWidth(65);
    EXPECT_THROW(encodeLevelSet(*set), kit::Error);
    kit::testing::TempDir dir;
    EXPECT_THROW(Writelevel(dir / "levels.map", *set), kit::Error);
    // Encoding throws before the save starts, so no file may appear, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(dir / "levels.map"));
    // With the width valid again, only the height of 40 is left to be refused.
    set->header(5).setWidth(1);
    set->header(5).setHeight(40);
    // Needed because encodeTestLevel checks just the current level.
    set->setCurrentLevel(5);
    EXPECT_THROW(encodeTestLevel(*set), kit::Error);
}
