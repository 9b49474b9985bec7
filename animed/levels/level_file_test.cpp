/*
 * Checks which reader readLevelFile reports for a file, and that of the cases here just the native
 * map alters the level set passed in. The tests write small files into a temporary folder, read
 * them into a set filled with marker values and compare it with a copy. That copy has to be taken
 * before the call, because the reader works on the set by reference.
 */
#include "animed/levels/level_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "animed/levels/native_map.h"
#include "common/core/error.h"
#include "common/testing/temp_dir.h"

using namespace levels;

namespace {

// A set that no reader would produce, so any change by a reader shows.
std::unique_ptr<LevelSet> markedSet() {
    auto set = std::make_unique<LevelSet>();
    for (int n = 1; n <= kLevelCount; ++n) {
        set->header(n).setWidth(3);
        set->cell(n, 1, 0) = 42;
    }
    set->setCurrentLevel(9);
    return set;
}

// Level 1 is 2 wide here with a 7 at (1, 0), against 3 and 42 in markedSet, so a native read can
// be told from an untouched set.
kit::Bytes nativeFile() {
    LevelSet source;
    source.header(1).setWidth(2);
    source.cell(1, 1, 0) = 7;
    return encodeLevelSet(source);
}

kit::Bytes text(const std::string& s) { return kit::Bytes(s.begin(), s.end()); }

}  // namespace

TEST(LevelFile, TheExtensionChoosesTheReaderExactlyAsTyped) {
    struct Case {
        std::string name;
        LevelFileReader reader;
    };
    kit::testing::TempDir dir;
    // Letter case matters, and the text after the last dot decides: "a.MAP" and "a.map.bak" both
    // give None.
    for (const Case& c : {Case{"a.caves", LevelFileReader::Caves}, Case{"a.lev", LevelFileReader::Bd4Binary},
                          Case{"a.bd4", LevelFileReader::Bd4Text}, Case{"a.bdpc", LevelFileReader::Hollin},
                          Case{"a.dat", LevelFileReader::Supaplex}, Case{"LEVEL.BD4", LevelFileReader::None},
                          Case{"a.LEV", LevelFileReader::None}, Case{"a.Caves", LevelFileReader::None},
                          Case{"a.MAP", LevelFileReader::None}, Case{"a.txt", LevelFileReader::None},
                          Case{"a", LevelFileReader::None}, Case{"a.map.bak", LevelFileReader::None}}) {
        // Every file holds a native map: only a ".map" may be taken as one.
        dir.write(c.name, nativeFile());
        auto set = markedSet();
        auto before = std::make_unique<LevelSet>(*set);
        EXPECT_EQ(readLevelFile(dir / c.name, *set), c.reader) << c.name;
        EXPECT_TRUE(*set == *before) << c.name << ": the set changed";
    }
}

TEST(LevelFile, AMapIsToldByItsFirst12Bytes) {
    kit::testing::TempDir dir;
    struct Case {
        std::string name;
        kit::Bytes content;
        LevelFileReader reader;
    };
    const std::string boulderoid = "# Boulderoid map\r\nwidth 40\r\n";
    // Both signatures are exactly 12 characters: "# Boulderoid", and "# CaveToMap " with its
    // closing space. In d.map the twelfth byte is an X instead of that space, so no reader is
    // reported.
    for (const Case& c : {Case{"b.map", text(boulderoid), LevelFileReader::Caves},
                          Case{"c.map", text("# CaveToMap export\r\n"), LevelFileReader::Caves},
                          Case{"d.map", text("# CaveToMapX\r\n"), LevelFileReader::None},
                          Case{"e.map", text("Some other map file"), LevelFileReader::None}}) {
        dir.write(c.name, c.content);
        auto set = markedSet();
        auto before = std::make_unique<LevelSet>(*set);
        EXPECT_EQ(readLevelFile(dir / c.name, *set), c.reader) << c.name;
        EXPECT_TRUE(*set == *before) << c.name;
    }

    dir.write("my.levels.map", nativeFile());
    auto set = markedSet();
    EXPECT_EQ(readLevelFile(dir / "my.levels.map", *set), LevelFileReader::Native);
    EXPECT_EQ(set->currentLevel(), 1);
    EXPECT_EQ(set->header(1).width(), 2);
    EXPECT_EQ(set->cell(1, 1, 0), 7);
    // Level 2 was marked with width 3. The 1 comes from the file, so a native read also replaces
    // levels that nativeFile left at their defaults.
    EXPECT_EQ(set->header(2).width(), 1);
}

TEST(LevelFile, AShortOrMissingMapIsAReadError) {
    kit::testing::TempDir dir;
    // "MirkBoulder" is 11 bytes, one short of the 12 needed to tell the kind of map.
    dir.write("short.map", text("MirkBoulder"));
    auto set = markedSet();
    auto before = std::make_unique<LevelSet>(*set);
    // Caught by hand because EXPECT_THROW does not compare the message, which must name the full
    // path.
    try {
        readLevelFile(dir / "short.map", *set);
        FAIL() << "no error";
    } catch (const kit::Error& e) {
        EXPECT_EQ(std::string(e.what()), (dir / "short.map").string() + " ends before its signature is complete");
    }
    EXPECT_TRUE(*set == *before);
    EXPECT_THROW(readLevelFile(dir / "missing.map", *set), kit::Error);
}
