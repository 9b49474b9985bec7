/*
 * Runs ReadABDLevel over small caves files built in memory, and checks the wording of
 * clippedLevelsText. A test composes its text with cave(), passes it through read() into a set
 * from markedSet(), then looks at the level set and at the Script, which answers the unknown-code
 * questions and records the questions and progress calls. The marks (width 5, cells 42, source
 * offset -5) show which levels and cells the reader left alone. Expected cell values are the codes
 * the map characters translate to, such as 3 for 'r' and 4 for 'd'.
 */
#include "animed/importers/caves_reader.h"

#include <gtest/gtest.h>

#include "animed/importers/reader_test_support.h"
#include "common/core/error.h"
#include "common/testing/error_of.h"

using namespace importers;
using namespace importers_test;

namespace {

// Holds for 0 to 99: 7 gives "07", while 100 would give ':' and '0', which is no pair of digits.
std::string twoDigits(int v) { return std::string{char('0' + v / 10), char('0' + v % 10)}; }

// One level in the caves layout: a line ending in the width, one of 7 characters and the
// height, the marker, then the rows.
std::string cave(int w, int h, const std::vector<std::string>& rows, const std::string& eol = "\n") {
    // With LF the height digits stand 3 and 2 bytes before the marker and the width digits 13 and
    // 12 before it, so the word between them must stay 7 characters long.
    std::string s = "width=" + twoDigits(w) + eol + "height=" + twoDigits(h) + eol + "mapstart" + eol;
    for (const std::string& r : rows) s += r + eol;
    return s;
}

std::vector<std::string> filledRows(int w, int h, char c) { return std::vector<std::string>(h, std::string(w, c)); }

ImportResult read(const std::string& file, levels::LevelSet& set, Script& script,
                  CavesLineMode mode = CavesLineMode::Lf) {
    const kit::Bytes data = text(file);
    // The error and message tests below expect this name at the start of their texts.
    return ReadABDLevel(data, "t.caves", mode, set, script.hooks());
}

}  // namespace

TEST(CavesReader, ReadsEachLevelWithItsFixedValuesAndLeavesTheRest) {
    // Neither the header nor the junk line holds a marker, so the three caves become levels 1 to 3
    // despite the text around them.
    const std::string file =
        "# header\n" + cave(3, 2, {".rd", "PXW"}) + "junk between\n" + cave(2, 1, {"  "}) + cave(1, 1, {"a"});
    auto set = markedSet();
    Script script;
    const ImportResult r = read(file, *set, script);
    EXPECT_FALSE(r.stopped);
    EXPECT_TRUE(script.asked.empty());
    EXPECT_EQ(set->currentLevel(), 1);
    const levels::LevelHeader& h = set->header(1);
    EXPECT_EQ(h.width(), 3);
    EXPECT_EQ(h.height(), 2);
    EXPECT_EQ(h.playerColumn(), 0);
    EXPECT_EQ(h.playerRow(), 1);
    EXPECT_EQ(h.diamondsToCollect(), 12);
    EXPECT_EQ(h.u8(levels::field::levelTime), 30);
    EXPECT_EQ(h.u8(levels::field::timeScore), 5);
    EXPECT_EQ(h.u8(levels::field::diamondScore), 10);
    EXPECT_EQ(h.u8(levels::field::emeraldScore), 5);
    EXPECT_EQ(h.u16(levels::field::amoebaGrowth), 10);
    EXPECT_EQ(h.u16(levels::field::magicTime), 40);
    EXPECT_EQ(h.u8(levels::field::keyScore), 77) << "fields the format lacks stay";
    // ".rd" becomes 1, 3, 4 and "PXW" becomes 2, 7, 6; the P that opens the second row is what
    // puts the player at column 0, row 1.
    const int row0[] = {1, 3, 4}, row1[] = {2, 7, 6};
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(set->cell(1, x, 0), row0[x]);
        EXPECT_EQ(set->cell(1, x, 1), row1[x]);
    }
    EXPECT_EQ(set->cell(1, 3, 0), 42) << "cells outside the level stay";
    // The source offset is that of the first map byte: 8 marker characters and one LF past the
    // marker's start.
    EXPECT_EQ(set->sourceOffset(1), static_cast<int>(file.find("mapstart") + 9));
    EXPECT_EQ(set->header(3).width(), 1);
    EXPECT_EQ(set->cell(3, 0, 0), 11);
    EXPECT_EQ(set->header(4).width(), 5);
    EXPECT_EQ(set->sourceOffset(4), -5);
    EXPECT_EQ(script.progress, (std::vector<std::string>{"show", "+5", "+5", "+5", "hide"}));
}

// After a mismatch the search goes on behind the failing byte instead of trying it as a new start.
// In "mmapstart" the second m breaks the first attempt and is used up, leaving "apstart", so no
// level is found. A stray "ma" before a whole cave does no harm, because the w that breaks it
// begins no marker.
TEST(CavesReader, MarkerSearchConsumesTheByteThatBreaksIt) {
    struct Case {
        std::string file;
        int width;  // of level 1; 5 means untouched
    };
    const std::string level = cave(2, 1, {".."});
    const std::string noMarker = "width=02\nheight=01\nmmapstart\n..\n";
    for (const Case& c :
         {Case{noMarker, 5}, Case{"width=02\nheight=01\nmapstart", 5}, Case{"ma" + level, 2}, Case{level, 2}}) {
        auto set = markedSet();
        Script script;
        read(c.file, *set, script);
        EXPECT_EQ(set->header(1).width(), c.width) << c.file;
        EXPECT_EQ(set->currentLevel(), 1);
    }
}

TEST(CavesReader, ThirtyLevelsGiveTwentyFiveAndTheGaugeStopsFull) {
    std::string file;
    // Level 25 gets width 25 % 9 + 1 = 8; the 26th cave would have given 9, so the 5 expected for
    // level 26 proves it was not read.
    for (int i = 1; i <= 30; ++i) file += cave(i % 9 + 1, 1, {std::string(i % 9 + 1, 'd')});
    auto set = markedSet();
    Script script;
    read(file, *set, script);
    for (int i = 1; i <= 25; ++i) EXPECT_EQ(set->header(i).width(), i % 9 + 1) << i;
    EXPECT_EQ(set->header(26).width(), 5);
    // The 25 steps add up to 125, yet all are reported: holding the gauge at 100 is left to the
    // hook.
    EXPECT_EQ(std::count(script.progress.begin(), script.progress.end(), "+5"), 25);
}

TEST(CavesReader, TheLastPTakesThePlayer) {
    auto set = markedSet();
    Script script;
    // The three P stand at row-order positions 0, 6 and 9, and the last gives column 9 % 4 = 1 and
    // row 9 / 4 = 2. Going column by column, the one in column 2 would win instead. The earlier
    // ones stay in the map as code 2.
    read(cave(4, 3, {"P...", "..P.", ".P.."}), *set, script);
    EXPECT_EQ(set->cell(1, 0, 0), 2);
    EXPECT_EQ(set->cell(1, 2, 1), 2);
    EXPECT_EQ(set->header(1).playerColumn(), 1);
    EXPECT_EQ(set->header(1).playerRow(), 2);
}

TEST(CavesReader, CrlfSizesStandWhereTheLineEndsPutThem) {
    // The letters are arbitrary, as only positions count: with CR LF the height digits stand 4 and
    // 3 bytes before the marker, the width digits 15 and 14.
    const std::string file = "abcdef12\r\nabcdefg08\r\nmapstart\r\n" + std::string(12, '.') + "\r\n";
    std::string full = file;
    for (int r = 1; r < 8; ++r) full += std::string(12, 'r') + "\r\n";
    auto set = markedSet();
    Script script;
    read(full, *set, script, CavesLineMode::Crlf);
    EXPECT_EQ(set->header(1).width(), 12);
    EXPECT_EQ(set->header(1).height(), 8);
    EXPECT_EQ(set->sourceOffset(1), static_cast<int>(file.find("mapstart") + 10));
    EXPECT_EQ(set->cell(1, 11, 0), 1);
    EXPECT_EQ(set->cell(1, 0, 7), 3);
    EXPECT_TRUE(script.asked.empty());

    // Read as LF, the digits fall elsewhere: other sizes or none at all.
    auto lf = markedSet();
    try {
        // Counted for LF, the height's place holds '8' and CR and the width's place CR and LF.
        read(full, *lf, script, CavesLineMode::Lf);
        EXPECT_FALSE(lf->header(1).width() == 12 && lf->header(1).height() == 8);
    } catch (const kit::Error&) {
        EXPECT_EQ(lf->header(1).width(), 5);
    }
}

TEST(CavesReader, UnknownCharactersAskUntilTheUserSaysExit) {
    auto set = markedSet();
    Script script;
    // The first Z is answered No and the second Yes. Yes sets `stopped` but does not end the
    // reading: the rest of level 1 and the Z of level 2 are still stored as -1, without a
    // question.
    script.answers = {false, true};
    const ImportResult r = read(cave(4, 1, {"ZZZZ"}) + cave(1, 1, {"Z"}), *set, script);
    EXPECT_EQ(script.asked, (std::vector<std::string>{"90", "90"})) << "no question after Yes";
    EXPECT_TRUE(r.stopped);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(set->cell(1, x, 0), -1);
    EXPECT_EQ(set->cell(2, 0, 0), -1) << "the reader goes on to its end";
    EXPECT_EQ(set->header(2).width(), 1);
}

TEST(CavesReader, LevelsBeyond64By32AreClippedAndTheFollowingOnesStayInStep) {
    std::vector<std::string> rows = filledRows(99, 99, 'r');
    rows[0][70] = 'P';  // outside: not stored, no player
    rows[40][3] = 'Z';  // outside: not asked about
    // Column 63 of row 31 is the last cell that is kept.
    rows[31][63] = 'd';
    auto set = markedSet();
    Script script;
    const ImportResult r = read(cave(99, 99, rows) + cave(2, 1, {"dd"}), *set, script);
    EXPECT_EQ(r.clippedLevels, std::vector<int>{1});
    EXPECT_TRUE(script.asked.empty());
    EXPECT_EQ(set->header(1).width(), 64);
    EXPECT_EQ(set->header(1).height(), 32);
    EXPECT_EQ(set->header(1).playerColumn(), 0) << "unchanged from the marked set";
    EXPECT_EQ(set->cell(1, 63, 31), 4);
    // Column 64 and row 32 are the first beyond the kept part; their marks show that no clipped
    // cell spilled over.
    EXPECT_EQ(set->cell(1, 64, 0), 42);
    EXPECT_EQ(set->cell(1, 0, 32), 42);
    EXPECT_EQ(set->header(2).width(), 2);
    EXPECT_EQ(set->cell(2, 1, 0), 4);
}

TEST(CavesReader, ALevelTooTallOrTooWideAloneIsClippedInThatDirection) {
    const struct { int width, height; } cases[] = {{10, 40}, {70, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        std::vector<std::string> rows = filledRows(c.width, c.height, 'r');
        // This is column 9 of row 39 in the tall level and column 69 of row 4 in the wide one,
        // each outside in one direction only.
        rows.back().back() = 'Z';  // outside the kept part: not asked about
        auto set = markedSet();
        Script script;
        const ImportResult r = read(cave(c.width, c.height, rows) + cave(2, 1, {"dd"}), *set, script);
        EXPECT_EQ(r.clippedLevels, std::vector<int>{1});
        EXPECT_TRUE(script.asked.empty());
        const int keptWidth = std::min(c.width, 64), keptHeight = std::min(c.height, 32);
        EXPECT_EQ(set->header(1).width(), keptWidth);
        EXPECT_EQ(set->header(1).height(), keptHeight);
        EXPECT_EQ(set->cell(1, keptWidth - 1, keptHeight - 1), 3);  // 'r'
        EXPECT_EQ(set->cell(1, keptWidth, 0), 42) << "beyond the kept width";
        EXPECT_EQ(set->cell(1, 0, keptHeight), 42) << "beyond the kept height";
        EXPECT_EQ(set->header(2).width(), 2) << "the next level stays in step";
        EXPECT_EQ(set->cell(2, 1, 0), 4);
    }
}

TEST(CavesReader, AFileMayEndRightAfterItsLastMapCharacter) {
    auto set = markedSet();
    Script script;
    std::string file = cave(3, 2, {"ddd", "rrr"});
    // Drops the LF of the last row, so the final 'r' is the last byte of the file.
    file.pop_back();
    read(file, *set, script);
    EXPECT_EQ(set->cell(1, 2, 1), 3);
}

TEST(CavesReader, ShortFilesAndMissingDigitsAreErrorsThatKeepEarlierLevels) {
    struct Case {
        std::string second;
        std::string message;
    };
    const std::string first = cave(2, 1, {"dd"});
    for (const Case& c :
         {Case{"width=03\nheight=02\nmapstart\nddd\ndd", "t.caves ends inside the map of level 2 (3 x 2, offset "},
          Case{"width=0x\nheight=02\nmapstart\nddd\nddd\n", "t.caves: level 2 has no digits where its width stands"},
          Case{"width=03\nheight= 2\nmapstart\nddd\nddd\n",
               "t.caves: level 2 has no digits where its height stands"}}) {
        auto set = markedSet();
        Script script;
        // Only the start of the message is compared, since the first case goes on with an offset.
        EXPECT_EQ(kit::testing::errorOf([&] { read(first + c.second, *set, script); }).substr(0, c.message.size()),
                  c.message);
        EXPECT_EQ(set->header(1).width(), 2);
        const auto marked = markedSet();
        for (int n = 2; n <= levels::kLevelCount; ++n) {
            ASSERT_EQ(set->header(n), marked->header(n)) << "level " << n << " is not touched";
            ASSERT_TRUE(set->level(n).grid == marked->level(n).grid) << "level " << n;
        }
        EXPECT_EQ(script.progress.back(), "hide");
    }
    auto set = markedSet();
    Script script;
    // Just two bytes precede this marker, so the places of the sizes would lie before the start of
    // the file.
    EXPECT_THROW(read("x\nmapstart\nd\n", *set, script), kit::Error);
}

TEST(CavesReader, TheClippedMessageNamesEveryClippedLevel) {
    EXPECT_EQ(clippedLevelsText("t.caves", {3}),
              "t.caves: level 3 was larger than 64 x 32; only its first 64 columns and 32 rows were kept");
    EXPECT_EQ(clippedLevelsText("t.caves", {2, 5}),
              "t.caves: levels 2, 5 were larger than 64 x 32; only their first 64 columns and 32 rows were kept");
}
