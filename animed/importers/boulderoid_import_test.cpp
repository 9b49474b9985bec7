/*
 * Checks the Boulderoid import by building small level files in memory, changing a few parts per
 * test and reading the filled level back. BoulderoidText supplies a complete default file, so a
 * test sets just the members it is about, and import() passes the bytes on under the name
 * level.map, which the expected error texts repeat. A fresh set gives known starting values,
 * against which stored fields can be told from untouched ones. The test of several files works on
 * real files in a temporary directory and follows the current level from file to file.
 */
#include "animed/importers/boulderoid_import.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/core/error.h"
#include "common/testing/error_of.h"
#include "common/testing/temp_dir.h"

using namespace importers;
using namespace levels;

namespace {

// The parts of a Boulderoid level file that the import reads; the rest is filler.
struct BoulderoidText {
    bool boulderoidHeader = true;
    std::string width = "5", height = "3";
    // The number of lines has to match height, or the import takes the wrong lines for the numbers
    // after the map. The last line is one character short on purpose.
    std::vector<std::string> map = {"WWWWW", "W.Pd1", "W rW"};
    std::string time = "150", diamonds = "12", diamondScore = "7", timeScore = "3", amoeba = "100";
    std::string eol = "\r\n";

    std::string text() const {
        std::vector<std::string> lines;
        if (boulderoidHeader) lines.push_back("# Boulderoid level file");
        lines.push_back(boulderoidHeader ? "# made by hand" : "Level by hand");
        lines.push_back("Name=Test");
        lines.push_back("Width=" + width);
        lines.push_back("Height=" + height);
        lines.push_back("[map]");
        lines.insert(lines.end(), map.begin(), map.end());
        lines.push_back("[end]");
        lines.push_back("");
        // Only the length of a label counts: the import drops 5 characters here, then 8, 8 and 7,
        // and 8 before the amoeba number. Letters may change, lengths may not.
        lines.push_back("Time=" + time);
        lines.push_back("Diamond=" + diamonds);
        lines.push_back("DiaScor=" + diamondScore);
        lines.push_back("TimeSc=" + timeScore);
        // The import passes over this line unread; it has to be there so that the amoeba line is
        // the next one.
        lines.push_back("Magic=5");
        lines.push_back("Amoebas=" + amoeba);
        lines.push_back("Extra1");
        lines.push_back("Extra2");
        lines.push_back("Extra3");
        std::string out;
        for (const std::string& l : lines) out += l + eol;
        return out;
    }
    kit::Bytes bytes() const {
        const std::string t = text();
        return kit::Bytes(t.begin(), t.end());
    }
};

std::unique_ptr<LevelSet> freshSet() { return std::make_unique<LevelSet>(); }

void import(const BoulderoidText& file, LevelSet& set, int n = 1) {
    // The temporary bytes live until the call returns, which covers the views the import takes
    // into them.
    importBoulderoidLevel(file.bytes(), "level.map", set, n);
}

}  // namespace

TEST(BoulderoidImport, ReadsSizeMapPlayerAndFiveFieldsAndNothingElse) {
    for (bool withHeader : {true, false}) {
        SCOPED_TRACE(withHeader ? "# Boulderoid first line" : "plain first line");
        auto set = freshSet();
        set->setSourceOffset(3, 77);
        set->cell(3, 10, 10) = 99;  // outside the new size: stays
        LevelHeader& h = set->header(3);
        // Neither this score nor the yam cell below is in the file, so both must come through the
        // import unchanged.
        h.setU8(field::emeraldScore, 44);
        h.setYam(1, 1, 1, 13);
        BoulderoidText file;
        file.boulderoidHeader = withHeader;
        import(file, *set, 3);

        EXPECT_EQ(h.width(), 5);
        EXPECT_EQ(h.height(), 3);
        // One code per map character: W is 6, the dot 1, P 2, d 4, the digit 48, r 3 and the space
        // 0. The final 0 only fills the array, as the third line has four characters.
        const int expected[3][5] = {{6, 6, 6, 6, 6}, {6, 1, 2, 4, 48}, {6, 0, 3, 6, 0}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4 + (r < 2); ++c) EXPECT_EQ(set->cell(3, c, r), expected[r][c]) << c << "," << r;
        EXPECT_EQ(set->cell(3, 4, 2), 0);  // the short last line did not reach it; it was 0 before
        EXPECT_EQ(h.playerColumn(), 2);
        EXPECT_EQ(h.playerRow(), 1);
        EXPECT_EQ(h.u8(field::levelTime), 16);  // 150 / 10 + 1
        EXPECT_EQ(h.diamondsToCollect(), 12);
        EXPECT_EQ(h.u8(field::diamondScore), 7);
        EXPECT_EQ(h.u8(field::timeScore), 3);
        EXPECT_EQ(h.u16(field::amoebaGrowth), 12);  // 100 / 8
        EXPECT_EQ(h.u8(field::emeraldScore), 44);
        EXPECT_EQ(h.yam(1, 1, 1), 13);
        EXPECT_EQ(h.u16(field::magicTime), 0);
        EXPECT_EQ(set->sourceOffset(3), 77);
        EXPECT_EQ(set->cell(3, 10, 10), 99);
        EXPECT_EQ(set->currentLevel(), 1);
        // The neighbouring level must equal one of a new set, so nothing was written past level 3.
        EXPECT_EQ(set->level(2), freshSet()->level(2));
    }
}

TEST(BoulderoidImport, NumbersAreStoredInTheirFieldsWidth) {
    struct Case {
        std::string time, amoeba;
        int levelTime, amoebaGrowth;
    } cases[] = {
        {"9", "7", 1, 0},     {"0", "8", 1, 1}, {"2550", "800000", 0, 100000 % 65536}, {"-150", "-16", 242, 65534},
        {"+40", "+24", 5, 3},
    };
    // The time is divided by 10, raised by 1 and cut to 8 bits: 2550 gives 256, stored as 0, and
    // -150 gives -14, stored as 242. The amoeba number is divided by 8 and cut to 16 bits: -16
    // gives -2, stored as 65534, and 7 gives 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time + " / " + c.amoeba);
        auto set = freshSet();
        BoulderoidText file;
        file.time = c.time;
        file.amoeba = c.amoeba;
        // Too large for one byte: 300 - 256 leaves the 44 expected below.
        file.diamonds = "300";
        import(file, *set);
        EXPECT_EQ(set->header(1).u8(field::levelTime), c.levelTime);
        EXPECT_EQ(set->header(1).u16(field::amoebaGrowth), c.amoebaGrowth);
        EXPECT_EQ(set->header(1).diamondsToCollect(), 44);
    }
}

TEST(BoulderoidImport, MapLinesShortLongAndTwoPlayers) {
    auto set = freshSet();
    // Marks the whole second row beforehand, so cells that a short line does not reach can be
    // recognised.
    for (int c = 0; c < kGridColumns; ++c) set->cell(1, c, 1) = 77;
    BoulderoidText file;
    file.width = "4";
    // Covers three cases at once: two players in one row, a line shorter than the width, and one
    // of 70 characters, longer than the grid's 65 columns.
    file.map = {"P..P", "dd", std::string(70, 'r')};
    import(file, *set);
    EXPECT_EQ(set->cell(1, 0, 0), 2);
    EXPECT_EQ(set->cell(1, 3, 0), 2);
    EXPECT_EQ(set->header(1).playerColumn(), 3);  // the later one
    EXPECT_EQ(set->header(1).playerRow(), 0);
    // The stated width of 4 does not limit which cells are written; the line's own length and the
    // grid do.
    EXPECT_EQ(set->cell(1, 1, 1), 4);
    EXPECT_EQ(set->cell(1, 2, 1), 77);                                             // beyond the short line: as it was
    for (int c = 0; c < kGridColumns; ++c) EXPECT_EQ(set->cell(1, c, 2), 3) << c;  // up to the grid's edge
    EXPECT_EQ(set->header(1).width(), 4);
}

TEST(BoulderoidImport, SizesAreHeldToTheGridAndEveryMapLineIsStillRead) {
    struct Case {
        std::string width, height;
        int mapLines, expectWidth, expectHeight;
    } cases[] = {
        {"100", "40", 40, 64, 32},
        {"-5", "-2", 0, 1, 1},
        {"0", "0", 0, 1, 1},
        {"64", "32", 32, 64, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width + " x " + c.height);
        auto set = freshSet();
        BoulderoidText file;
        file.width = c.width;
        file.height = c.height;
        // The line count follows the height the file states, not the held one; a negative height
        // announces no lines at all.
        file.map.assign(static_cast<std::size_t>(c.mapLines), "d");
        // Index 33 is the first row past the grid's 33 rows, 0 to 32.
        if (c.mapLines > 33) file.map[33] = "..P";  // outside the grid: dropped, no player there
        file.time = "310";
        import(file, *set);
        EXPECT_EQ(set->header(1).width(), c.expectWidth);
        EXPECT_EQ(set->header(1).height(), c.expectHeight);
        // 310 / 10 + 1 is 32; a map loop that stopped at the held height would take a map line for
        // the time.
        EXPECT_EQ(set->header(1).u8(field::levelTime), 32);  // the lines after the map stayed in step
        EXPECT_EQ(set->header(1).playerColumn(), 0);
        EXPECT_EQ(set->header(1).playerRow(), 0);
        // Row 32 lies below the largest level height but still inside the grid, so its cell is
        // filled.
        if (c.mapLines >= 33) {
            EXPECT_EQ(set->cell(1, 0, 32), 4);
        }
    }
}

TEST(BoulderoidImport, LineEndsOfEveryKindGiveTheSameLevel) {
    std::unique_ptr<LevelSet> first;
    for (const char* eol : {"\r\n", "\n", "\r"}) {
        auto set = freshSet();
        BoulderoidText file;
        file.eol = eol;
        import(file, *set);
        // The first set, read with CR LF, is kept as the one the other two line ends are compared
        // with.
        if (!first) first = std::move(set);
        else EXPECT_EQ(*set, *first);
    }
    EXPECT_EQ(first->header(1).u8(field::levelTime), 16);
}

TEST(BoulderoidImport, ANumberLineThatIsNoNumberStopsTheImportNamingItsText) {
    struct Case {
        std::string BoulderoidText::*line;
        std::string text;
        const char* message;
    } cases[] = {
        {&BoulderoidText::time, "4x", "level.map, line 12: '4x' is not a valid integer value"},
        {&BoulderoidText::time, " 4", "level.map, line 12: ' 4' is not a valid integer value"},
        {&BoulderoidText::time, "4 ", "level.map, line 12: '4 ' is not a valid integer value"},
        {&BoulderoidText::time, "-", "level.map, line 12: '-' is not a valid integer value"},
        {&BoulderoidText::time, "0x10", "level.map, line 12: '0x10' is not a valid integer value"},
        {&BoulderoidText::time, "2147483648", "level.map, line 12: '2147483648' is not a valid integer value"},
        {&BoulderoidText::time, "", "level.map, line 12: '' is not a valid integer value"},
        {&BoulderoidText::height, "three", "level.map, line 5: 'three' is not a valid integer value"},
        // Every byte of the line arrives, control bytes written out, others as Latin-1.
        {&BoulderoidText::time, std::string("1\0x", 3), "level.map, line 12: '1\\x00x' is not a valid integer value"},
        {&BoulderoidText::time, "1\x1b\xe9", "level.map, line 12: '1\\x1B\xc3\xa9' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto set = freshSet();
        set->header(1).setU8(field::levelTime, 99);
        BoulderoidText file;
        // The member pointer picks the line to spoil, so one loop serves both the time and the
        // height cases.
        file.*(c.line) = c.text;
        EXPECT_EQ(kit::testing::errorOf([&] { import(file, *set); }), c.message);
        // A new level has width 1, so 5 shows that the width was stored although a later line
        // failed.
        EXPECT_EQ(set->header(1).width(), 5);  // stored before the failing line
        // Only when the time fails has the map been read already; a bad height stops the import
        // before the first map line. The time keeps its 99 and the diamonds are not reached.
        if (c.line == &BoulderoidText::time) {
            EXPECT_EQ(set->cell(1, 2, 1), 2);
            EXPECT_EQ(set->header(1).u8(field::levelTime), 99);
            EXPECT_EQ(set->header(1).diamondsToCollect(), 0);
        }
    }
    // The smallest and largest numbers are numbers.
    auto set = freshSet();
    BoulderoidText file;
    file.time = "-2147483648";
    file.amoeba = "2147483647";
    import(file, *set);
    // 2147483647 / 8 is 268435455, whose low 16 bits are all set, so 65535 is expected.
    EXPECT_EQ(set->header(1).u16(field::amoebaGrowth), (2147483647 / 8) & 0xFFFF);
}

TEST(BoulderoidImport, AFileEndingEarlyFailsAtItsFirstMissingNumber) {
    BoulderoidText file;
    std::string text = file.text();
    text.resize(text.find("[end]"));
    auto set = freshSet();
    try {
        importBoulderoidLevel(kit::Bytes(text.begin(), text.end()), "short.map", *set, 1);
        FAIL() << "no error";
    } catch (const kit::Error& e) {
        EXPECT_STREQ(e.what(), "short.map, line 12: '' is not a valid integer value");
    }
    EXPECT_EQ(set->cell(1, 2, 1), 2);

    // A height far beyond the file's end costs nothing and fails at the same kind of line.
    file.height = "2000000000";
    set = freshSet();
    EXPECT_EQ(kit::testing::errorOf([&] { import(file, *set); }).substr(0, 22), "level.map, line 200000");
    EXPECT_EQ(set->header(1).height(), 32);
}

TEST(BoulderoidImport, SeveralFilesFillConsecutiveLevelsUpToLevel100) {
    kit::testing::TempDir dir;
    std::vector<std::filesystem::path> files;
    for (const char* name : {"a.map", "b.map", "c.map"}) {
        BoulderoidText file;
        // Stores the character's code, 97 for a.map, 98 for b.map and 99 for c.map, so a level's
        // diamond count tells which file filled it.
        file.diamonds = std::to_string(name[0]);
        dir.write(name, file.bytes());
        files.push_back(dir / name);
    }

    auto set = freshSet();
    set->setCurrentLevel(5);
    BoulderoidImport result = importBoulderoidFiles(files, *set);
    EXPECT_EQ(result.imported, 3);
    EXPECT_TRUE(result.left.empty());
    EXPECT_EQ(set->header(5).diamondsToCollect(), 'a');
    EXPECT_EQ(set->header(6).diamondsToCollect(), 'b');
    EXPECT_EQ(set->header(7).diamondsToCollect(), 'c');
    EXPECT_EQ(set->currentLevel(), 8);

    set = freshSet();
    // Leaves room for two files: a.map fills 99, b.map fills 100, and c.map has to be listed as
    // left.
    set->setCurrentLevel(99);
    result = importBoulderoidFiles(files, *set);
    EXPECT_EQ(result.imported, 2);
    ASSERT_EQ(result.left.size(), 1u);
    EXPECT_EQ(result.left[0], files[2]);
    EXPECT_EQ(set->header(99).diamondsToCollect(), 'a');
    EXPECT_EQ(set->header(100).diamondsToCollect(), 'b');  // not overwritten by c.map
    EXPECT_EQ(set->currentLevel(), 100);
    EXPECT_EQ(leftFilesMessage(result.left), "Level 100 is the last level; these files were not imported: c.map");

    // A file that fails ends the import there: the current level is its level.
    BoulderoidText bad;
    // The time score is read after the diamonds, so level 6 gets the default 12 diamonds before
    // the import fails.
    bad.timeScore = "x";
    dir.write("b.map", bad.bytes());
    set = freshSet();
    set->setCurrentLevel(5);
    EXPECT_THROW(importBoulderoidFiles(files, *set), kit::Error);
    EXPECT_EQ(set->currentLevel(), 6);
    EXPECT_EQ(set->header(6).diamondsToCollect(), 12);
    // Width 1 is that of a new level: c.map was not read after the failure.
    EXPECT_EQ(set->header(7).width(), 1);

    EXPECT_THROW(importBoulderoidFiles({dir / "missing.map"}, *set), kit::Error);
}
