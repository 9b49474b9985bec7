// The Supaplex, BoulderDash 4 (binary and text) and Hollin readers.
#include <gtest/gtest.h>

#include "animed/importers/bd4_reader.h"
#include "animed/importers/bd4_text_reader.h"
#include "animed/importers/hollin_reader.h"
#include "animed/importers/reader_test_support.h"
#include "animed/importers/supaplex_reader.h"
#include "animed/importers/tile_codes.h"
#include "common/core/error.h"
#include "common/testing/error_of.h"

using namespace importers;
using namespace importers_test;

namespace {

// n records of `size` bytes, each map filled with `fill`.
kit::Bytes records(int n, std::size_t size, std::uint8_t fill, std::size_t mapSize, std::size_t lead = 0) {
    // Only the first mapSize bytes of a record take the fill; the `lead` bytes and the rest of
    // each record stay 0. A test that sets no count or parameter byte therefore has the reader see
    // 0 there.
    kit::Bytes data(lead + static_cast<std::size_t>(n) * size, 0);
    for (int i = 0; i < n; ++i) std::fill_n(data.begin() + static_cast<long>(lead + i * size), mapSize, fill);
    return data;
}

}  // namespace

// ---------------------------------------------------------------- Supaplex

TEST(SupaplexReader, ReadsUpTo100RecordsWithTheirFixedValues) {
    // One file shorter than the limit of 100 levels and one longer: with 111 records the last 11
    // must be ignored, so `read` below is 100.
    for (int n : {3, 111}) {
        kit::Bytes data = records(n, kSupaplexRecordSize, 2, 1440);
        // Two player bytes in one map, at column 7, row 5 and at column 1, row 20. Both become
        // object code 2, but the header can name only one, and the checks below expect the later
        // in map order.
        data[60 * 5 + 7] = 3;
        data[60 * 20 + 1] = 3;
        // Byte 1470 lies behind the 1440 map bytes and holds the number of infotrons to collect.
        // Record 2 keeps 0 there and has no infotron in its map either, so its count is 0.
        data[1470] = 5;
        // A marked set starts with width 5, cells of 42 and source offsets of -5, so a level or
        // cell the reader leaves alone can be told from one it wrote.
        auto set = markedSet();
        Script script;
        ReadSupaplexLevel(data, "s.dat", *set, script.hooks());
        const int read = std::min(n, 100);
        for (int i = 1; i <= read; ++i) {
            ASSERT_EQ(set->header(i).width(), 60) << i;
            EXPECT_EQ(set->header(i).height(), 24);
            EXPECT_EQ(set->header(i).u8(levels::field::levelTime), 200);
            EXPECT_EQ(set->header(i).u8(levels::field::emeraldScore), 3);
            EXPECT_EQ(set->sourceOffset(i), (i - 1) * 1536);
        }
        if (read < 100) {
            EXPECT_EQ(set->header(read + 1).width(), 5) << "the level after the last record is not touched";
            EXPECT_EQ(set->cell(read + 1, 0, 0), 42);
        }
        EXPECT_EQ(set->cell(1, 7, 5), 2);
        EXPECT_EQ(set->cell(1, 1, 20), 2);
        EXPECT_EQ(set->header(1).playerColumn(), 1);
        EXPECT_EQ(set->header(1).playerRow(), 20);
        EXPECT_EQ(set->cell(1, 59, 23), 1);
        // Column 60 is the first one right of the 60 wide map; it must keep its mark even though
        // the grid has room for it.
        EXPECT_EQ(set->cell(1, 60, 0), 42);
        EXPECT_EQ(set->header(1).diamondsToCollect(), 5);
        EXPECT_EQ(set->header(2).diamondsToCollect(), 0);
        EXPECT_EQ(set->currentLevel(), 1);
        EXPECT_EQ(script.progress.front(), "show0");
        // One progress step is reported per level read, not per record in the file, so 111 records
        // still give 100 steps.
        EXPECT_EQ(std::count(script.progress.begin(), script.progress.end(), "+1"), read);
    }
}

TEST(SupaplexReader, CountsInfotronsInEightBitsWhenTheRecordNamesNone) {
    // Byte 1470 is 0 in both records, so the reader has to count the map's infotrons. The count is
    // kept in eight bits: 300 - 256 = 44.
    kit::Bytes data = records(2, kSupaplexRecordSize, 4, 300);  // 300 infotrons in each map
    // The second map is cleared first, since records() gave it 300 infotrons too; 37 fits in eight
    // bits and comes back unchanged.
    std::fill_n(data.begin() + 1536, 1440, 0);
    std::fill_n(data.begin() + 1536, 37, 4);
    auto set = markedSet();
    ReadSupaplexLevel(data, "s.dat", *set);
    EXPECT_EQ(set->header(1).diamondsToCollect(), 44);
    EXPECT_EQ(set->header(2).diamondsToCollect(), 37);
}

TEST(SupaplexReader, OneQuestionPerFileAndYesStopsAtTheCell) {
    kit::Bytes data = records(100, kSupaplexRecordSize, 1, 1440);
    // Two different unknown bytes in two records, at column 10, row 0 of levels 2 and 9. Only the
    // first may be asked about; the second must still become -1 without a question.
    data[1536 * 1 + 10] = 41;
    data[1536 * 8 + 10] = 50;
    auto set = markedSet();
    // With no answers scripted, the question counts as a No, so reading goes on to record 100.
    Script no;
    EXPECT_FALSE(ReadSupaplexLevel(data, "s.dat", *set, no.hooks()).stopped);
    EXPECT_EQ(no.asked, std::vector<std::string>{"41"});
    EXPECT_EQ(set->cell(2, 10, 0), -1);
    EXPECT_EQ(set->cell(9, 10, 0), -1);
    EXPECT_EQ(set->header(100).width(), 60);

    kit::Bytes stop = records(100, kSupaplexRecordSize, 1, 1440);
    // The unknown byte is in record 7 at column 17, row 3. Everything before it in map order must
    // be read, and everything after it must keep the mark 42.
    stop[1536 * 6 + 60 * 3 + 17] = 99;
    stop[1536 * 6 + 1470] = 9;
    set = markedSet();
    Script yes;
    yes.answers = {true};
    EXPECT_TRUE(ReadSupaplexLevel(stop, "s.dat", *set, yes.hooks()).stopped);
    EXPECT_EQ(set->cell(6, 59, 23), 3);
    EXPECT_EQ(set->cell(7, 59, 2), 3);
    EXPECT_EQ(set->cell(7, 16, 3), 3);
    // The cell that raised the question is itself set to -1 before reading stops; the next one,
    // column 18, is not reached.
    EXPECT_EQ(set->cell(7, 17, 3), -1);
    EXPECT_EQ(set->cell(7, 18, 3), 42);
    EXPECT_EQ(set->cell(7, 0, 4), 42);
    // A Yes ends the map but not the level's header: the count from byte 1470, the fixed values
    // and the source offset are still set. Level 8 is the first that stays untouched.
    EXPECT_EQ(set->header(7).diamondsToCollect(), 9);
    EXPECT_EQ(set->header(7).u8(levels::field::levelTime), 200);
    EXPECT_EQ(set->sourceOffset(7), 6 * 1536);
    EXPECT_EQ(set->header(8).width(), 5);
    EXPECT_EQ(set->currentLevel(), 1);
}

// ---------------------------------------------------------------- BoulderDash 4 binary

namespace {

// Byte 130 reads as object code 1 in the map, which is what the cells beside the player are
// checked for.
kit::Bytes bd4(int n) { return records(n, kBd4RecordSize, 130, kBd4MapSize); }
// `level` counts from 1 as in the level set, so level 1 is the record at offset 0. The pointer
// goes into `d` and is good only until `d` is resized.
std::uint8_t* params(kit::Bytes& d, int level) { return d.data() + (level - 1) * kBd4RecordSize + kBd4ParameterOffset; }
// The position is one word with its high byte first: the low six bits are the column and the rest
// is the row. 0x0105 is 261 = 4 * 64 + 5, so column 5, row 4.
void setPosition(kit::Bytes& d, int level, int word) {
    params(d, level)[12] = static_cast<std::uint8_t>(word >> 8);
    params(d, level)[13] = static_cast<std::uint8_t>(word);
}

}  // namespace

TEST(Bd4Reader, ParametersYamAndThePlayerComeFromEachRecord) {
    kit::Bytes data = bd4(80);
    // Each parameter byte gets a value of its own, 100 plus its index, so a field read from the
    // wrong byte shows up. Bytes 12 and 13 are then overwritten by the position, and 17 to 19 by
    // the values below.
    for (int i = 0; i < 22; ++i) params(data, 1)[i] = static_cast<std::uint8_t>(100 + i);
    params(data, 1)[17] = 200;
    params(data, 1)[18] = 0x01;
    params(data, 1)[19] = 0x2C;
    setPosition(data, 1, 0x0105);
    // This is the cell the position names, column 5 of row 4. With byte 128 in it, the 2 expected
    // there can only come from the reader placing the player after the map is read.
    data[64 * 4 + 5] = 128;
    // 0x07FF is 31 * 64 + 63, the last cell of the 64 x 32 map; 0x0040 below is 64, the first cell
    // of row 1.
    setPosition(data, 2, 0x07FF);
    setPosition(data, 3, 0xFFFF);
    setPosition(data, 4, 0x0040);
    data[kBd4YamOffset + 0] = 1;           // pattern 1, row 1, column 1
    data[kBd4YamOffset + 5] = 23;          // pattern 1, row 2, column 3
    data[kBd4YamOffset + 9 * 3 + 8] = 30;  // pattern 4, row 3, column 3: above 23
    auto set = markedSet();
    // The file stores only four yam patterns, so a mark in pattern 5 shows whether the reader goes
    // beyond them.
    set->header(1).setYam(5, 1, 1, 88);
    Script script;
    ReadBD4Level(data, "b.lev", *set, script.hooks());

    const levels::LevelHeader& h = set->header(1);
    namespace f = levels::field;
    EXPECT_EQ(h.u8(f::emeraldScore), 100);
    EXPECT_EQ(h.u8(f::diamondScore), 101);
    EXPECT_EQ(h.u8(f::robotScore), 102);
    EXPECT_EQ(h.u8(f::shipScore), 103);
    EXPECT_EQ(h.u8(f::bugScore), 104);
    EXPECT_EQ(h.u8(f::yamScore), 105);
    EXPECT_EQ(h.u8(f::nutScore), 106);
    EXPECT_EQ(h.u8(f::dynamiteScore), 107);
    EXPECT_EQ(h.u8(f::keyScore), 108);
    EXPECT_EQ(h.u8(f::timeScore), 109);
    EXPECT_EQ(h.u8(f::levelTime), 110);
    EXPECT_EQ(h.diamondsToCollect(), 111);
    // The growth comes from byte 17 alone: byte 16 still holds 116 and would make the value far
    // larger. The two times below are words with the high byte first, 0x012C being 300.
    EXPECT_EQ(h.u16(f::amoebaGrowth), 200);
    EXPECT_EQ(h.u16(f::magicTime), 300);
    EXPECT_EQ(h.u16(f::wheelTime), 120 * 256 + 121);
    EXPECT_EQ(h.playerColumn(), 5);
    EXPECT_EQ(h.playerRow(), 4);
    EXPECT_EQ(set->cell(1, 5, 4), 2) << "over the empty byte";
    EXPECT_EQ(set->cell(1, 6, 4), 1);
    EXPECT_EQ(h.yam(1, 1, 1), 4);
    // yam() takes pattern, column, row. File entry 5 is row 2, column 3, so it is found at (1, 3,
    // 2).
    EXPECT_EQ(h.yam(1, 3, 2), 8);
    // Byte 30 is not in the yam table, which gives 0 for such bytes instead of the unknown marker,
    // so there is nothing to ask about.
    EXPECT_EQ(h.yam(4, 3, 3), 0);
    EXPECT_EQ(h.yam(5, 1, 1), 88) << "patterns 5 to 8 stay";

    EXPECT_EQ(set->header(2).playerColumn(), 63);
    EXPECT_EQ(set->header(2).playerRow(), 31);
    EXPECT_EQ(set->cell(2, 63, 31), 2);
    // 0xFFFF: column 63, row 1023 kept in 8 bits; no cell is written below the level.
    EXPECT_EQ(set->header(3).playerColumn(), 63);
    EXPECT_EQ(set->header(3).playerRow(), 255);
    EXPECT_EQ(set->cell(3, 63, 32), 42);
    EXPECT_EQ(set->header(4).playerRow(), 1);
    EXPECT_EQ(set->cell(4, 0, 1), 2);
    EXPECT_EQ(set->header(80).width(), 64);
    EXPECT_EQ(set->sourceOffset(80), 79 * 2106);
    EXPECT_EQ(set->header(81).width(), 5);
    EXPECT_EQ(std::count(script.progress.begin(), script.progress.end(), "+1"), 80);
}

TEST(Bd4Reader, OneQuestionForTheWholeFile) {
    kit::Bytes data = bd4(80);
    // Offset 100 is 64 + 36, column 36 of row 1 in level 3. Offsets 200 to 202 in level 40 are
    // columns 8 to 10 of row 3: one more unknown byte, then two known ones.
    data[2 * kBd4RecordSize + 100] = 199;
    data[39 * kBd4RecordSize + 200] = 236;
    data[39 * kBd4RecordSize + 201] = 201;
    data[39 * kBd4RecordSize + 202] = 0;
    auto set = markedSet();
    Script script;
    ReadBD4Level(data, "b.lev", *set, script.hooks());
    // Byte 236 comes 37 levels later and is just as unknown, yet the first answer holds for the
    // rest of the file.
    EXPECT_EQ(script.asked, std::vector<std::string>{"199"});
    EXPECT_EQ(set->cell(3, 36, 1), -1);
    EXPECT_EQ(set->cell(40, 8, 3), -1);
    EXPECT_EQ(set->cell(40, 9, 3), 101);
    EXPECT_EQ(set->cell(40, 10, 3), 3);
    EXPECT_EQ(set->header(80).width(), 64);
}

TEST(Bd4Reader, YesStillReadsTheLevelsYamAndParameters) {
    kit::Bytes data = bd4(5);
    // Column 3, row 1 of level 3 stops the map. The yam byte and the score set below lie after the
    // map in the record and must be read all the same.
    data[2 * kBd4RecordSize + 64 + 3] = 1;
    data[2 * kBd4RecordSize + kBd4YamOffset] = 2;
    params(data, 3)[0] = 9;
    auto set = markedSet();
    Script script;
    script.answers = {true};
    EXPECT_TRUE(ReadBD4Level(data, "b.lev", *set, script.hooks()).stopped);
    EXPECT_EQ(set->cell(3, 3, 1), -1);
    EXPECT_EQ(set->cell(3, 4, 1), 42);
    EXPECT_EQ(set->header(3).yam(1, 1, 1), 13);
    EXPECT_EQ(set->header(3).u8(levels::field::emeraldScore), 9);
    // The position word of this record is 0, which means column 0, row 0. Map byte 130 alone would
    // have left a 1 there.
    EXPECT_EQ(set->cell(3, 0, 0), 2) << "the player is placed after a Yes too";
    EXPECT_EQ(set->header(4).width(), 5);
}

// ---------------------------------------------------------------- BoulderDash 4 text

namespace {

kit::Bytes bd4Text(char lead) {
    // Every byte starts as `lead`, but map and yam are overwritten below, so only the leading
    // bytes keep it. The sizes add up as 108 leading bytes, 32 rows of 129 and 12 yam rows of 7,
    // which is 4320.
    kit::Bytes d(kBd4TextSize, static_cast<std::uint8_t>(lead));
    for (int y = 0; y < 32; ++y) {
        std::uint8_t* line = d.data() + kBd4TextMapOffset + kBd4TextLineSize * y;
        for (int x = 0; x < 64; ++x) {
            line[2 * x] = '.';
            line[2 * x + 1] = '.';
        }
        line[128] = '\n';
    }
    // Twelve lines are four patterns of three rows, each row three codes of two characters. Line l
    // belongs to pattern 1 + l / 3, row 1 + l % 3.
    for (int l = 0; l < 12; ++l) {
        std::uint8_t* line = d.data() + kBd4TextYamOffset + kBd4TextYamLineSize * l;
        for (int c = 0; c < 6; c += 2) {
            line[c] = '$';
            line[c + 1] = '1';
        }
        line[6] = '\n';
    }
    return d;
}

}  // namespace

TEST(Bd4TextReader, ReadsLevelOneWhateverItsLeadingBytes) {
    kit::Bytes a = bd4Text('x');
    a[kBd4TextMapOffset + kBd4TextLineSize * 2 + 2 * 5] = 'W';
    a[kBd4TextMapOffset + kBd4TextLineSize * 2 + 2 * 5 + 1] = 'w';
    a[kBd4TextYamOffset + kBd4TextYamLineSize * 4 + 2] = 'W';  // pattern 2, row 2, column 2: "W1"
    // Off the diagonal: pattern 3, row 1, column 3 is ".o" (Rock); pattern 4, row 3, column 1 "WW".
    a[kBd4TextYamOffset + kBd4TextYamLineSize * 6 + 4] = '.';
    a[kBd4TextYamOffset + kBd4TextYamLineSize * 6 + 5] = 'o';
    a[kBd4TextYamOffset + kBd4TextYamLineSize * 11 + 0] = 'W';
    a[kBd4TextYamOffset + kBd4TextYamLineSize * 11 + 1] = 'W';
    // The second file differs from the first only before the map, so comparing the two whole sets
    // proves that those bytes have no influence.
    kit::Bytes b = a;
    for (std::size_t i = 0; i < kBd4TextMapOffset; ++i) b[i] = static_cast<std::uint8_t>(i * 13);
    std::unique_ptr<levels::LevelSet> sets[2];
    for (int k = 0; k < 2; ++k) {
        sets[k] = markedSet();
        Script script;
        ReadBD4V2Level(k ? b : a, "t.bd4", *sets[k], script.hooks());
        EXPECT_TRUE(script.asked.empty());
    }
    EXPECT_TRUE(*sets[0] == *sets[1]);
    const levels::LevelSet& set = *sets[0];
    EXPECT_EQ(set.header(1).width(), 64);
    EXPECT_EQ(set.cell(1, 5, 2), 17);
    EXPECT_EQ(set.cell(1, 63, 31), 1);
    EXPECT_EQ(set.header(1).yam(1, 1, 1), 4);
    EXPECT_EQ(set.header(1).yam(2, 2, 2), 255) << "an unknown yam code, not asked about";
    // Patterns 3 and 4 are changed off the diagonal because a reader that swapped row and column
    // would still pass on the entry (2, 2) above. The mirrored entries must keep the default 4.
    EXPECT_EQ(set.header(1).yam(3, 3, 1), 3);  // pattern 3, column 3, row 1
    EXPECT_EQ(set.header(1).yam(3, 1, 3), 4);
    EXPECT_EQ(set.header(1).yam(4, 1, 3), 6);  // pattern 4, column 1, row 3
    EXPECT_EQ(set.header(1).yam(4, 3, 1), 4);
    EXPECT_EQ(set.header(1).u8(levels::field::keyScore), 77);
    EXPECT_EQ(set.sourceOffset(1), 108);
    EXPECT_EQ(set.header(2).width(), 5);
}

TEST(Bd4TextReader, YesAtTheFirstCodeLeavesTheRestAsItWas) {
    kit::Bytes d = bd4Text(' ');
    d[kBd4TextMapOffset] = 'w';
    d[kBd4TextMapOffset + 1] = 'w';
    auto set = markedSet();
    // The mark 9 differs from the 4 that the file's "$1" gives. It survives because a Yes here
    // ends the whole read, unlike in the binary reader, which still takes the yam patterns.
    set->header(1).setYam(1, 1, 1, 9);
    Script script;
    script.answers = {true};
    EXPECT_TRUE(ReadBD4V2Level(d, "t.bd4", *set, script.hooks()).stopped);
    EXPECT_EQ(script.asked, std::vector<std::string>{"ww"});
    EXPECT_EQ(set->cell(1, 0, 0), -1);
    EXPECT_EQ(set->cell(1, 1, 0), 42);
    EXPECT_EQ(set->header(1).yam(1, 1, 1), 9);
}

TEST(Bd4TextReader, TwoDifferentUnknownCodesAreAskedAboutOnce) {
    kit::Bytes d = bd4Text(' ');
    const auto put = [&](int x, int y, const char* code) {
        std::uint8_t* cell = d.data() + kBd4TextMapOffset + kBd4TextLineSize * static_cast<std::size_t>(y) + 2 * x;
        cell[0] = static_cast<std::uint8_t>(code[0]);
        cell[1] = static_cast<std::uint8_t>(code[1]);
    };
    // The test means something only if both codes are missing from the table, so this is checked
    // before they are used.
    ASSERT_EQ(importers::Bd4TextCodes('w', 'w'), levels::kUnknownMarker);
    ASSERT_EQ(importers::Bd4TextCodes('z', 'z'), levels::kUnknownMarker);
    put(3, 0, "ww");
    put(5, 2, "zz");
    put(6, 2, "ww");
    auto set = markedSet();
    Script script;
    script.answers = {false};
    EXPECT_FALSE(ReadBD4V2Level(d, "t.bd4", *set, script.hooks()).stopped);
    // "zz" is a different code, but the question is asked once per file and not once per code.
    EXPECT_EQ(script.asked, std::vector<std::string>{"ww"});
    EXPECT_EQ(set->cell(1, 3, 0), -1);
    EXPECT_EQ(set->cell(1, 5, 2), -1);
    EXPECT_EQ(set->cell(1, 6, 2), -1);
    EXPECT_EQ(set->cell(1, 63, 31), 1) << "the whole map is read";
    EXPECT_EQ(set->header(1).yam(1, 1, 1), 4) << "and the yam patterns";
}

// ---------------------------------------------------------------- Hollin

namespace {
kit::Bytes hollin(int n, std::size_t tail = kHollinRecordSize) {
    kit::Bytes d = records(n, kHollinRecordSize, 1, kHollinYamOffset, kHollinFirstRecord);
    // Shortens the last record to `tail` bytes; the default leaves the data at full length. The
    // fill covers the map only, so the yam bytes are 0 unless a test sets them.
    d.resize(d.size() - (kHollinRecordSize - tail));
    return d;
}
}  // namespace

TEST(HollinReader, RecordsUpToEightyEvenWhenTheLastStopsAfterItsYam) {
    // The second file ends right after the last record's yam bytes. The unused rest of a record
    // may be missing, so its third level still counts; the third file has 85 records, of which 80
    // are read.
    for (const auto& [data, levelsRead] :
         {std::pair{hollin(3), 3}, std::pair{hollin(3, kHollinUsedSize), 3}, std::pair{hollin(85), 80}}) {
        auto set = markedSet();
        Script script;
        ReadHollinLevel(data, "h.bdpc", *set, script.hooks());
        for (int i = 1; i <= levelsRead; ++i) {
            ASSERT_EQ(set->header(i).width(), 64) << i;
            EXPECT_EQ(set->header(i).diamondsToCollect(), 0);
            EXPECT_EQ(set->header(i).u8(levels::field::levelTime), 200);
            EXPECT_EQ(set->header(i).u8(levels::field::emeraldScore), 3);
            EXPECT_EQ(set->sourceOffset(i), 368 + (i - 1) * 2304);
        }
        EXPECT_EQ(set->cell(levelsRead, 63, 31), 1);
        if (levelsRead < 100) {
            EXPECT_EQ(set->header(levelsRead + 1).width(), 5);
        }
    }
}

TEST(HollinReader, MapAndYamBytesAndThePlayer) {
    kit::Bytes d = hollin(2);
    std::uint8_t* rec = d.data() + kHollinFirstRecord;
    // Byte 60 is at column 9, row 2. The two bytes 3 after it are both players, and the header
    // again names the later one, column 2, row 30.
    rec[64 * 2 + 9] = 60;
    rec[64 * 3 + 1] = 3;
    rec[64 * 30 + 2] = 3;
    // Byte 12 is not in the Hollin table. A yam content is a single byte, so the unknown marker -1
    // is stored as 255.
    rec[kHollinYamOffset + 0] = 12;
    rec[kHollinYamOffset + 1] = 101;  // pattern 1, row 1, column 2
    auto set = markedSet();
    ReadHollinLevel(d, "h.bdpc", *set);
    EXPECT_EQ(set->cell(1, 9, 2), 110);
    EXPECT_EQ(set->cell(1, 1, 3), 2);
    EXPECT_EQ(set->cell(1, 2, 30), 2);
    EXPECT_EQ(set->header(1).playerColumn(), 2);
    EXPECT_EQ(set->header(1).playerRow(), 30);
    EXPECT_EQ(set->header(1).yam(1, 1, 1), 255);
    EXPECT_EQ(set->header(1).yam(1, 2, 1), 4);
}

TEST(HollinReader, OneQuestionAndYesReadsTheYamFromItsPlace) {
    kit::Bytes d = hollin(4);
    // Offset 70 is 64 + 6, column 6 of row 1 in level 2. The same byte stands in level 3 to show
    // that it is not asked about again.
    d[kHollinFirstRecord + 2304 + 70] = 48;
    d[kHollinFirstRecord + 2304 + kHollinYamOffset] = 101;
    d[kHollinFirstRecord + 2304 * 2 + 5] = 48;
    auto set = markedSet();
    Script no;
    ReadHollinLevel(d, "h.bdpc", *set, no.hooks());
    EXPECT_EQ(no.asked, std::vector<std::string>{"48"});
    EXPECT_EQ(set->cell(3, 5, 0), -1);
    EXPECT_EQ(set->header(4).width(), 64);

    set = markedSet();
    Script yes;
    yes.answers = {true};
    EXPECT_TRUE(ReadHollinLevel(d, "h.bdpc", *set, yes.hooks()).stopped);
    EXPECT_EQ(set->cell(2, 6, 1), -1);
    EXPECT_EQ(set->cell(2, 7, 1), 42);
    // Although the map stopped at its 71st byte, the yam patterns are read from their fixed offset
    // and not from where reading ended.
    EXPECT_EQ(set->header(2).yam(1, 1, 1), 4);
    EXPECT_EQ(set->header(2).u8(levels::field::levelTime), 200);
    EXPECT_EQ(set->header(3).width(), 5);
}

// ---------------------------------------------------------------- every record reader

// A file that holds no level, or ends inside a record, is an error naming it; the levels read
// before it keep what they got, the level whose record is cut and those after it are not
// touched (header, cells, offset), and the progress panel is hidden again.
TEST(RecordReaders, BadFilesAreErrorsThatLeaveTheRestAlone) {
    using Read =
        ImportResult (*)(std::span<const std::uint8_t>, const std::string&, levels::LevelSet&, const ImportHooks&);
    // Takes the data by value, so it shortens its own copy and hands that back.
    auto cut = [](kit::Bytes d, std::size_t size) {
        d.resize(size);
        return d;
    };
    const struct {
        const char* what;
        Read read;
        kit::Bytes data;
        const char* name;
        std::string message;
        // 3 where the third record is cut, since two levels are complete by then, and 1 where no
        // level can be read at all.
        int firstUntouched;  // the levels from this one on stay as they were
    } cases[] = {
        {"supaplex cut", ReadSupaplexLevel, cut(records(3, kSupaplexRecordSize, 6, 1440), 1536 * 2 + 768), "s.dat",
         "s.dat ends inside level record 3: it holds 768 of the record's 1536 bytes", 3},
        {"supaplex empty", ReadSupaplexLevel, {}, "e.dat", "e.dat holds no level", 1},
        {"bd4 cut", ReadBD4Level, cut(bd4(3), 2 * kBd4RecordSize + 2100), "b.lev",
         "b.lev ends inside level record 3: it holds 2100 of the record's 2106 bytes", 3},
        {"bd4 empty", ReadBD4Level, {}, "e.lev", "e.lev holds no level", 1},
        {"bd4 text short", ReadBD4V2Level, cut(bd4Text(' '), 4319), "t.bd4",
         "t.bd4 is 4319 bytes long; a BoulderDash 4 text level has 4320", 1},
        {"hollin header only", ReadHollinLevel, kit::Bytes(368, 0), "h.bdpc", "h.bdpc holds no level", 1},
        {"hollin cut", ReadHollinLevel, hollin(3, 2083), "h.bdpc",
         "h.bdpc ends inside level record 3: it holds 2083 of the record's 2084 bytes", 3},
    };
    // Never given to a reader; it is the reference that the untouched levels are compared with.
    const auto marked = markedSet();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto set = markedSet();
        Script script;
        EXPECT_EQ(kit::testing::errorOf([&] { c.read(c.data, c.name, *set, script.hooks()); }), c.message);
        // 5 is the marked width, and the readers set 60 or 64, so any other value than 5 shows
        // that the level was read before the error.
        for (int n = 1; n < c.firstUntouched; ++n) EXPECT_NE(set->header(n).width(), 5) << "level " << n << " was read";
        for (int n = c.firstUntouched; n <= levels::kLevelCount; ++n) {
            ASSERT_EQ(set->header(n), marked->header(n)) << "level " << n;
            ASSERT_TRUE(set->level(n).grid == marked->level(n).grid) << "level " << n;
            ASSERT_EQ(set->sourceOffset(n), -5) << "level " << n;
        }
        // A reader may fail before it reports any progress; once it has reported some, the last
        // call must hide the panel even when an error is thrown.
        EXPECT_TRUE(script.progress.empty() || script.progress.back() == "hide");
    }
}
