#include "animed/importers/bd4_export.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/core/error.h"
#include "common/core/file_io.h"
#include "common/testing/temp_dir.h"

using namespace importers;
using namespace levels;

namespace {

constexpr std::size_t kRecord = 170586;

// A 40 x 20 level of dirt with the player at (5, 4), an Emerald, an Explosion, codes
// without an export entry, and four yam patterns of codes that differ within each pattern and
// from one pattern to the next (pattern, row, column).
constexpr int kYam[4][3][3] = {
    {{1, 3, 4}, {5, 6, 8}, {9, 12, 13}},
    {{14, 16, 17}, {31, 57, 58}, {59, 60, 61}},
    {{69, 70, 71}, {72, 74, 1}, {3, 4, 5}},
    {{17, 16, 14}, {13, 12, 9}, {8, 6, 200}},  // 200 is above 100: 0
};

std::unique_ptr<LevelSet> fortyByTwenty() {
    auto set = std::make_unique<LevelSet>();
    LevelHeader& h = set->header(7);
    h.setWidth(40);
    h.setHeight(20);
    for (int c = 0; c < 40; ++c)
        for (int r = 0; r < 20; ++r) set->cell(7, c, r) = 1;
    set->cell(7, 5, 4) = kPlayer;
    h.setPlayer(5, 4);
    set->cell(7, 0, 0) = 13;              // Emerald
    set->cell(7, 1, 0) = 10;              // Explosion
    set->cell(7, 2, 0) = kUnknownMarker;  // no export entry: 0
    set->cell(7, 3, 0) = 150;
    set->cell(7, 4, 0) = 0;
    for (int p = 1; p <= 4; ++p)
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c) h.setYam(p, c, r, static_cast<std::uint8_t>(kYam[p - 1][r - 1][c - 1]));
    h.setYam(5, 1, 1, 13);  // pattern 5 is not exported
    return set;
}

// A level file of 90 records whose every byte tells where it is.
kit::Bytes levelFile(std::size_t size = 90 * 2106) {
    kit::Bytes file(size);
    for (std::size_t i = 0; i < size; ++i) file[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return file;
}

}  // namespace

TEST(Bd4Export, AFortyByTwentyLevelFillsWithWallAndWritesRecord82) {
    auto set = fortyByTwenty();
    Level& level = set->level(7);
    fillBd4Walls(level);
    for (int c = 40; c <= 64; ++c)
        for (int r = 0; r < 32; ++r) ASSERT_EQ(level.grid.at(c, r), 6) << c << "," << r;
    for (int r = 20; r <= 32; ++r)
        for (int c = 0; c < 64; ++c) ASSERT_EQ(level.grid.at(c, r), 6) << c << "," << r;
    EXPECT_EQ(level.grid.at(64, 32), 0);  // neither fill reaches the far corner
    EXPECT_EQ(level.grid.at(39, 19), 1);
    EXPECT_EQ(level.header.width(), 40);
    EXPECT_EQ(level.header.height(), 20);

    const kit::Bytes before = levelFile();
    const kit::Bytes after = exportIntoBd4File(before, level);
    ASSERT_EQ(after.size(), before.size());
    const std::uint8_t* rec = after.data() + kRecord;
    for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 64; ++c) {
            const std::size_t at = static_cast<std::size_t>(64 * r + c);
            std::uint8_t expected = (c < 40 && r < 20) ? 130 : 131;
            if (at == 1983 || at == 2047) expected = 116;
            if (r == 0 && c < 5) expected = std::array<std::uint8_t, 5>{2, 0, 0, 0, 128}[static_cast<std::size_t>(c)];
            if (c == 5 && r == 4) expected = 128;  // the player's own cell is empty
            ASSERT_EQ(rec[at], expected) << c << "," << r;
        }
    // The yam bytes of the four patterns, each row by row.
    const std::uint8_t yam[36] = {12, 3, 1,  7,  14, 23, 6, 9, 2, 10, 20, 15, 13, 19, 18, 17, 16, 4,
                                  11, 5, 22, 21, 8,  12, 3, 1, 7, 15, 20, 10, 2,  9,  6,  23, 14, 0};
    for (std::size_t i = 0; i < 36; ++i) EXPECT_EQ(rec[2048 + i], yam[i]) << i;
    EXPECT_EQ(rec[2096], 0x01);
    EXPECT_EQ(rec[2097], 0x05);
    // Every other byte of the file, the other parameters included, keeps what it held.
    for (std::size_t i = 0; i < before.size(); ++i) {
        const bool written = i >= kRecord && (i < kRecord + 2084 || i == kRecord + 2096 || i == kRecord + 2097);
        if (!written) {
            ASSERT_EQ(after[i], before[i]) << i;
        }
    }
}

TEST(Bd4Export, AFullSizeLevelIsNotFilledButStillGetsTheMarks) {
    Level level;
    level.header.setWidth(64);
    level.header.setHeight(32);
    for (int c = 0; c < 65; ++c)
        for (int r = 0; r < 33; ++r) level.grid.at(c, r) = 4;
    level.header.setPlayer(63, 31);
    fillBd4Walls(level);
    EXPECT_EQ(level.grid.at(64, 0), 4);
    EXPECT_EQ(level.grid.at(0, 32), 4);
    const kit::Bytes file = exportIntoBd4File(levelFile(), level);
    EXPECT_EQ(file[kRecord + 1983], 116);
    EXPECT_EQ(file[kRecord + 2047], 116);
    EXPECT_EQ(file[kRecord + 1982], 18);
    EXPECT_EQ(file[kRecord + 2096], 0x07);
    EXPECT_EQ(file[kRecord + 2097], 0xFF);
}

TEST(Bd4Export, ALevelFileShorterThanTheRecordGrowsWithZeros) {
    Level level;
    const kit::Bytes file = exportIntoBd4File(kit::Bytes(10, 0xEE), level);
    ASSERT_EQ(file.size(), kRecord + 2106);
    EXPECT_EQ(file[9], 0xEE);
    EXPECT_EQ(file[10], 0);
    EXPECT_EQ(file[kRecord - 1], 0);
    EXPECT_EQ(file[kRecord + 2100], 0);  // a parameter the export does not write
    EXPECT_EQ(file[kRecord], 128);
}

TEST(Bd4Export, ExportWritesTheTargetFileOrNothing) {
    kit::testing::TempDir dir;
    const auto target = dir / "bd4.lev";
    const kit::Bytes original = levelFile();

    // A level too large: walls for the small dimension, the size message, the file untouched.
    dir.write("bd4.lev", original);
    auto set = fortyByTwenty();
    set->header(7).setWidth(65);
    try {
        ExportBD4(*set, 7, target);
        FAIL() << "no error";
    } catch (const kit::Error& e) {
        EXPECT_STREQ(e.what(), "BD4 has a maximum level size of 64x32. ");
    }
    EXPECT_EQ(set->cell(7, 0, 25), 6);
    EXPECT_EQ(set->cell(7, 45, 5), 0);  // too wide: no column filled
    EXPECT_EQ(dir.read("bd4.lev"), original);

    // A missing file: an error naming it, no file made, the walls already filled.
    set = fortyByTwenty();
    EXPECT_THROW(
        try { ExportBD4(*set, 7, dir / "none.lev"); } catch (const kit::Error& e) {
            EXPECT_NE(std::string(e.what()).find("none.lev"), std::string::npos);
            throw;
        },
        kit::Error);
    EXPECT_FALSE(std::filesystem::exists(dir / "none.lev"));
    EXPECT_EQ(set->cell(7, 50, 0), 6);

    // A failed write leaves the old file whole.
    kit::testing::failSave = [](const std::filesystem::path&) { return true; };
    EXPECT_THROW(ExportBD4(*set, 7, target), kit::Error);
    kit::testing::failSave = nullptr;
    EXPECT_EQ(dir.read("bd4.lev"), original);

    ExportBD4(*set, 7, target);
    const kit::Bytes written = dir.read("bd4.lev");
    EXPECT_EQ(written, exportIntoBd4File(original, set->level(7)));
    EXPECT_NE(written, original);
}

TEST(Bd4Export, OnlyAFileTheBd4ReaderReadsIsWrittenInto) {
    kit::testing::TempDir dir;
    auto set = fortyByTwenty();
    std::string text = "Emerald 1\nDiamond 2\n";
    const struct {
        const char* name;
        kit::Bytes bytes;
        bool taken;
    } cases[] = {
        {"empty.lev", {}, false},
        {"objectlist.txt", kit::Bytes(text.begin(), text.end()), false},
        {"graphics.v6", levelFile(40000), false},         // ends inside record 19
        {"cut.lev", levelFile(80 * 2106 + 1000), false},  // whole records read, then part of 81
        {"short.lev", levelFile(10 * 2106), true},        // completed to record 82
        {"eighty-one.lev", levelFile(81 * 2106), true},
        {"installed.lev", levelFile(), true},
        {"longer.lev", levelFile(90 * 2106 + 5), true},  // past record 82 nothing is asked of it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isBd4LevelFile(c.bytes), c.taken);
        dir.write(c.name, c.bytes);
        if (c.taken) {
            ExportBD4(*set, 7, dir / c.name);
            EXPECT_EQ(dir.read(c.name), exportIntoBd4File(c.bytes, set->level(7)));
        } else {
            try {
                ExportBD4(*set, 7, dir / c.name);
                ADD_FAILURE() << "no error";
            } catch (const kit::Error& e) {
                EXPECT_EQ(std::string(e.what()),
                          (dir / c.name).string() + " is not a BoulderDash 4 level file; nothing was written.");
            }
            EXPECT_EQ(dir.read(c.name), c.bytes);
        }
    }
}
