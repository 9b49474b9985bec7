/*
 * Checks which reader readLevelFile picks for a file and that the set stays as it was when none is
 * picked. The tests write small files into a temporary folder, read them into a set from
 * markedSet(), and compare level 1 with what the chosen reader should leave there, or the whole
 * set with a copy taken before the call. The native content comes from encodeLevelSet, so that
 * format is tested as a round trip.
 */
#include "animed/importers/level_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "animed/levels/core/native_map.h"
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

// Level 1 differs from the marks in width and in cell (1, 0), the others keep the values of a new
// LevelSet; a native read is thus visible in all levels, not just the first.
kit::Bytes nativeFile() {
    LevelSet source;
    source.header(1).setWidth(2);
    source.cell(1, 1, 0) = 7;
    return encodeLevelSet(source);
}

kit::Bytes text(const std::string& s) { return kit::Bytes(s.begin(), s.end()); }

}  // namespace

// A small file of each foreign kind, and what level 1 looks like after its own reader took
// it: width, height, source offset and level time differ from kind to kind.
struct Kind {
    kit::Bytes content;
    int width, height, sourceOffset, levelTime;
};

Kind cavesKind() {
    // The marker starts at byte 9 + 10 = 19, so the map and the source offset are at 28. The file
    // holds no time: 30 is the value the caves reader sets.
    const std::string t = "width=02\nheight=01\nmapstart\nrd\n";
    return {text(t), 2, 1, static_cast<int>(t.find("mapstart")) + 9, 30};
}
Kind supaplexKind() { return {kit::Bytes(1536, 2), 60, 24, 0, 200}; }
Kind bd4Kind() {
    kit::Bytes d(2106, 130);
    // Differs from the filler 130, so a level time of 123 can only come from this byte.
    d[2084 + 10] = 123;  // level time
    return {d, 64, 32, 0, 123};
}
Kind bd4TextKind() { return {kit::Bytes(4320, '.'), 64, 32, 108, 0}; }
// One whole record of 2304 bytes behind the 368 that are skipped, which is why level 1 has source
// offset 368.
Kind hollinKind() { return {kit::Bytes(368 + 2304, 1), 64, 32, 368, 200}; }

TEST(LevelFile, TheExtensionChoosesTheReaderInAnyLetterCase) {
    struct Case {
        std::string name;
        Kind kind;
        LevelFileReader reader;
    };
    kit::testing::TempDir dir;
    // No two kinds agree in all four numbers: the two BoulderDash 4 kinds and Hollin share 64 x 32
    // but differ in offset and time. A wrong choice of reader therefore shows in the set as well
    // as in the return value.
    for (const Case& c :
         {Case{"a.caves", cavesKind(), LevelFileReader::Caves}, Case{"a.lev", bd4Kind(), LevelFileReader::Bd4Binary},
          Case{"a.bd4", bd4TextKind(), LevelFileReader::Bd4Text}, Case{"a.bdpc", hollinKind(), LevelFileReader::Hollin},
          Case{"a.dat", supaplexKind(), LevelFileReader::Supaplex},
          Case{"LEVEL.BD4", bd4TextKind(), LevelFileReader::Bd4Text},
          Case{"b.LEV", bd4Kind(), LevelFileReader::Bd4Binary}, Case{"b.Caves", cavesKind(), LevelFileReader::Caves},
          Case{"b.DAT", supaplexKind(), LevelFileReader::Supaplex},
          Case{"b.BDPC", hollinKind(), LevelFileReader::Hollin}}) {
        dir.write(c.name, c.kind.content);
        auto set = markedSet();
        EXPECT_EQ(readLevelFile(dir / c.name, *set), c.reader) << c.name;
        const LevelHeader& h = set->header(1);
        EXPECT_EQ(h.width(), c.kind.width) << c.name;
        EXPECT_EQ(h.height(), c.kind.height) << c.name;
        EXPECT_EQ(set->sourceOffset(1), c.kind.sourceOffset) << c.name;
        EXPECT_EQ(h.u8(field::levelTime), c.kind.levelTime) << c.name;
        // The marked set has 9 here, so the reader must have set it.
        EXPECT_EQ(set->currentLevel(), 1) << c.name;
    }
    // Other extensions reach no reader, whatever the file holds; nor does an empty file.
    for (const Case& c :
         {Case{"e.caves", {}, LevelFileReader::None}, Case{"e.BD4", {}, LevelFileReader::None},
          Case{"e.map", {}, LevelFileReader::None}, Case{"a.txt", {nativeFile(), 0, 0, 0, 0}, LevelFileReader::None},
          Case{"a", {nativeFile(), 0, 0, 0, 0}, LevelFileReader::None},
          Case{"a.map.bak", {nativeFile(), 0, 0, 0, 0}, LevelFileReader::None}}) {
        dir.write(c.name, c.kind.content);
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
    // The caves reader takes these with CR LF line ends: a 3 x 2 level.
    const std::string level = "abcdef03\r\nabcdefg02\r\nmapstart\r\nrrr\r\nddd\r\n";
    // "# CaveToMapX" differs from the signature only in its 12th byte, where a space is required.
    // The last two cases contain a complete level too, which must not be enough to reach the caves
    // reader.
    for (const Case& c : {Case{"b.map", text("# Boulderoid map\r\n" + level), LevelFileReader::Caves},
                          Case{"c.map", text("# CaveToMap export\r\n" + level), LevelFileReader::Caves},
                          Case{"d.map", text("# CaveToMapX\r\n" + level), LevelFileReader::None},
                          Case{"e.map", text("Some other map file" + level), LevelFileReader::None}}) {
        dir.write(c.name, c.content);
        auto set = markedSet();
        auto before = std::make_unique<LevelSet>(*set);
        EXPECT_EQ(readLevelFile(dir / c.name, *set), c.reader) << c.name;
        if (c.reader == LevelFileReader::Caves) {
            EXPECT_EQ(set->header(1).width(), 3) << c.name;
            EXPECT_EQ(set->header(1).height(), 2) << c.name;
            EXPECT_EQ(set->cell(1, 2, 1), 4) << c.name;
        } else {
            EXPECT_TRUE(*set == *before) << c.name;
        }
    }

    // Only the last dot counts, so this is a ".map".
    dir.write("my.levels.map", nativeFile());
    auto set = markedSet();
    EXPECT_EQ(readLevelFile(dir / "my.levels.map", *set), LevelFileReader::Native);
    EXPECT_EQ(set->currentLevel(), 1);
    EXPECT_EQ(set->header(1).width(), 2);
    EXPECT_EQ(set->cell(1, 1, 0), 7);
    // Width 1 instead of the marked 3: the native reader replaces the levels after the first as
    // well.
    EXPECT_EQ(set->header(2).width(), 1);
}

TEST(LevelFile, AShortOrMissingMapIsAReadError) {
    kit::testing::TempDir dir;
    // 11 bytes, one short of the signature.
    dir.write("short.map", text("MirkBoulder"));
    auto set = markedSet();
    auto before = std::make_unique<LevelSet>(*set);
    try {
        readLevelFile(dir / "short.map", *set);
        FAIL() << "no error";
    } catch (const kit::Error& e) {
        EXPECT_EQ(std::string(e.what()), (dir / "short.map").string() + " ends before its signature is complete");
    }
    EXPECT_TRUE(*set == *before);
    // The extension is accepted, so the file is opened, and its absence is an error rather than
    // None.
    EXPECT_THROW(readLevelFile(dir / "missing.map", *set), kit::Error);
}
