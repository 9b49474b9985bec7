/*
 * Runs `kitconv info --json` and `kitconv levels` on small level files written to a temporary
 * directory. Native maps are built with a LevelSet and encoded, foreign files are put together
 * byte by byte. Results are checked twice over: at chosen offsets worked out by hand, and as a
 * whole against what readLevelFile and encodeLevelSet give in the test itself. The offsets rest on
 * one layout: level 1 starts at index 16, a header takes 358 bytes, its cells follow at one byte
 * each, and the next level's header comes straight after.
 */
#include <gtest/gtest.h>

#include "kitconv/run_kitconv.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "animed/importers/level_file.h"
#include "animed/levels/core/native_map.h"
#include "common/testing/temp_dir.h"

using namespace levels;

namespace {

using LevelsRun = kitconv::testing::Run;

// The directory is not used, so args must carry the path of every file, as q(dir / name) gives it.
LevelsRun runKitconv(const kit::testing::TempDir&, const std::string& args) { return kitconv::testing::run(args); }

std::string q(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// Level 1 of 3 x 2 with a player, a random yam and every named field set; level 2 of
// 0 x 4 in the file; the rest 1 x 1.
kit::Bytes smallMap() {
    auto set = std::make_unique<LevelSet>();
    LevelHeader& h = set->header(1);
    h.setWidth(3);
    h.setHeight(2);
    h.setPlayer(1, 1);
    h.setU8(field::diamondsToCollect, 12);
    h.setU8(field::levelTime, 150);
    h.setU16(field::magicTime, 300);
    // 513 is 0x0201, two different bytes: read in the wrong order it would show as 258.
    h.setU16(field::wheelTime, 513);
    h.setU16(field::amoebaGrowth, 7);
    // Each byte gets its own offset as its value, so a field read from the wrong place shows a
    // wrong number. The loop also crosses reserved byte 86, which is no named field.
    for (int f = field::emeraldScore; f <= field::keyScore; ++f) h.setU8(f, static_cast<std::uint8_t>(f));
    h.setYam(1, 1, 1, kYamRandom);
    // The arguments are pattern, column, row and value, counted from 1, so this 4 ends the second
    // row of pattern 1.
    h.setYam(1, 3, 2, 4);
    h.setU8(field::reservedTail + 1, 0xAB);
    // Indexed by row and then column, while cell() takes the column first. The 2 lies at column 1,
    // row 1, where setPlayer puts the player.
    const int cells[2][3] = {{6, 6, 6}, {3, 2, 255}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) set->cell(1, c, r) = cells[r][c];
    // With a width of 0 the level has no cells in the file, so level 3 follows directly after its
    // header.
    set->header(2).setWidth(0);
    set->header(2).setHeight(4);
    kit::Bytes bytes = encodeLevelSet(*set);
    bytes[16 + field::yamContents] = kYamRandom;  // saving turned it into Yam Up; the file keeps one
    return bytes;
}

}  // namespace

TEST(KitconvLevels, InfoShowsEveryPartOfANativeMap) {
    kit::testing::TempDir dir;
    dir.write("small.map", smallMap());
    const LevelsRun run = runKitconv(dir, "info --json " + q(dir / "small.map"));
    ASSERT_EQ(run.status, 0) << run.err;
    const auto info = nlohmann::ordered_json::parse(run.out);
    EXPECT_EQ(info["kind"], "native level map");
    ASSERT_EQ(info["levels"].size(), 100u);

    const auto& l1 = info["levels"][0];
    EXPECT_EQ(l1["level"], 1);
    // One less than the index of the level's first byte, which is 16 here.
    EXPECT_EQ(l1["sourceOffset"], 15);
    EXPECT_EQ(l1["width"], 3);
    EXPECT_EQ(l1["height"], 2);
    EXPECT_EQ(l1["VerevaRerivu"], nlohmann::ordered_json({{"column", 1}, {"row", 1}}));
    const auto& f = l1["fields"];
    EXPECT_EQ(f.size(), 15u);
    EXPECT_EQ(f["diamondsToCollect"], 12);
    EXPECT_EQ(f["levelTime"], 150);
    EXPECT_EQ(f["magicTime"], 300);
    EXPECT_EQ(f["wheelTime"], 513);
    EXPECT_EQ(f["amoebaGrowth"], 7);
    EXPECT_EQ(f["emeraldScore"], 84);
    EXPECT_EQ(f["dynamiteScore"], 87);  // byte 86 is reserved
    EXPECT_EQ(f["keyScore"], 94);
    ASSERT_EQ(l1["yamPatterns"].size(), 8u);
    EXPECT_EQ(l1["yamPatterns"][0], nlohmann::ordered_json({" 14   0   0", "  0   0   4", "  0   0   0"}));
    // Byte 86 holds its own offset, and 86 is 56 in hex.
    EXPECT_EQ(l1["reserved86"], "56");
    const std::string tail = l1["reservedTail"];
    // The tail runs from byte 95, right after keyScore, to the end of the 358-byte header: 263
    // bytes at two hex digits each.
    EXPECT_EQ(tail.size(), 263u * 2);
    EXPECT_EQ(tail.substr(0, 4), "00ab");
    EXPECT_EQ(l1["cells"], nlohmann::ordered_json({"  6   6   6", "  3   2 255"}));

    const auto& l2 = info["levels"][1];
    // Level 2 lies behind the first header and its 3 x 2 cells: index 380, reported as 379.
    EXPECT_EQ(l2["sourceOffset"], 16 + 358 + 6 - 1);
    EXPECT_EQ(l2["width"], 1);  // as the editor has it after reading
    EXPECT_EQ(l2["cells"].size(), 4u);
    // Only a header lies between levels 2 and 3, since 0 x 4 cells take no bytes: index 738,
    // reported as 737.
    EXPECT_EQ(info["levels"][2]["sourceOffset"], 16 + 358 + 6 + 358 - 1);
}

TEST(KitconvLevels, InfoReportsABrokenNativeMap) {
    kit::testing::TempDir dir;
    kit::Bytes bytes = smallMap();
    // The last byte is the single cell of level 100, which is 1 x 1. The file is still recognised
    // as a native map, so the reader's own error comes through.
    bytes.resize(bytes.size() - 1);
    dir.write("short.map", bytes);
    const LevelsRun run = runKitconv(dir, "info --json " + q(dir / "short.map"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("ends before row 0 of level 100 is complete"), std::string::npos) << run.err;
}

TEST(KitconvLevels, LevelsWritesWhatTheEditorWouldSave) {
    kit::testing::TempDir dir;
    dir.write("in.map", smallMap());
    const LevelsRun run = runKitconv(dir, "levels " + q(dir / "in.map") + " " + q(dir / "out.map"));
    ASSERT_EQ(run.status, 0) << run.err;

    auto set = std::make_unique<LevelSet>();
    ASSERT_EQ(readLevelFile(dir / "in.map", *set), LevelFileReader::Native);
    const kit::Bytes expected = encodeLevelSet(*set);
    EXPECT_EQ(dir.read("out.map"), expected);
    // The input holds kYamRandom at this index; the change to kYamUp happens on saving.
    EXPECT_EQ(expected[16 + field::yamContents], kYamUp);
    // Index 380 is the width byte of level 2 and 381, tested here, its height.
    EXPECT_EQ(expected[16 + 358 + 6 + 1], 4);  // level 2 is saved 1 x 4
}

TEST(KitconvLevels, LevelsRefusesFilesItCannotRead) {
    kit::testing::TempDir dir;
    struct Case {
        std::string name, content, message;
    };
    // The first two files are taken by no reader and get the command's own refusal. The other
    // three are taken by a reader that finds them cut short and says where: cut.dat, for one,
    // holds a whole record of 1536 bytes and 10 bytes of a second.
    for (const Case& c : {Case{"other.map", "not a level file", "is not a level file that can be read"},
                          Case{"LEVEL.BD4", "", "is not a level file that can be read"},
                          Case{"cut.dat", std::string(1536 + 10, '\x01'),
                               "cut.dat ends inside level record 2: it holds 10 of the record's 1536 bytes"},
                          Case{"short.bd4", "..", "short.bd4 is 2 bytes long; a BoulderDash 4 text level has 4320"},
                          Case{"b.map", "# Boulderoid\r\nwidth=03\r\nabcdefg01\r\nmapstart\r\nd",
                               "b.map ends inside the map of level 1"}}) {
        dir.write(c.name, c.content);
        const LevelsRun run = runKitconv(dir, "levels " + q(dir / c.name) + " " + q(dir / "out.map"));
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
        // Saving comes after the whole read, so a failed read must leave no output file.
        EXPECT_FALSE(std::filesystem::exists(dir / "out.map")) << c.name;
    }
    // One file name where two are needed ends in the usage error.
    EXPECT_EQ(runKitconv(dir, "levels " + q(dir / "other.map")).status, 1);
    EXPECT_EQ(runKitconv(dir, "levels " + q(dir / "missing.map") + " " + q(dir / "out.map")).status, 1);
    EXPECT_EQ(runKitconv(dir, "levels " + q(dir / "cut.dat") + " " + q(dir / "out.map") + " --unknown=ask").status, 1);
}

namespace {

// The expected pairs are samples only; the test compares the rest of the file as a whole.
struct ForeignCase {
    std::string name;
    kit::Bytes content;
    // Bytes of the written map: offset, value (level 1's record starts at 16).
    std::vector<std::pair<std::size_t, int>> expected;
};

std::vector<ForeignCase> foreignFiles() {
    kit::Bytes dat(1536, 2);
    dat[1] = 3;  // the player at column 1
    dat[1470] = 7;
    kit::Bytes lev(2106, 130);
    // The two bytes form one cell number, high byte first: 65 is 1 x 64 + 1 on a map 64 wide. The
    // same cell is expected to hold the player's code, 2.
    lev[2084 + 12] = 0;
    lev[2084 + 13] = 65;  // the player at column 1, row 1
    // 0x01 and 0x2C make 300, high byte first. The native map keeps the low byte first, so the
    // pair is expected the other way round.
    lev[2084 + 18] = 0x01;
    lev[2084 + 19] = 0x2C;
    kit::Bytes bd4(4320, '.');
    bd4[108] = 'W';
    bd4[109] = 'W';
    // The cells begin at 368 and take 64 x 32 = 2048 bytes; the yam bytes follow them.
    kit::Bytes bdpc(368 + 2304, 0);
    bdpc[368] = 60;
    // It becomes 255 without a question, as the test also wants stderr empty for this file.
    bdpc[368 + 2048] = 12;  // an unknown yam byte
    const std::string caves = "width=03\nheight=02\nmapstart\nrdP\n.Ww\n";
    // The words before the digits are not width= and height=, yet the map must come out 2 x 1.
    const std::string map = "# CaveToMap \r\nabcdef02\r\nabcdefg01\r\nmapstart\r\nXr\r\n";
    const std::size_t h = 16, cells = 16 + 358;
    namespace f = field;
    return {
        {"s.dat",
         dat,
         {{h, 60},
          {h + 1, 24},
          {h + f::playerColumn, 1},
          {h + f::diamondsToCollect, 7},
          {h + f::levelTime, 200},
          {cells, 1},
          {cells + 1, 2}}},
        {"b.lev",
         lev,
         {{h, 64},
          {h + 1, 32},
          {h + f::playerColumn, 1},
          {h + f::playerRow, 1},
          {h + f::magicTime, 0x2C},
          {h + f::magicTime + 1, 0x01},
          {cells, 1},
          {cells + 65, 2}}},
        {"t.bd4", bd4, {{h, 64}, {h + 1, 32}, {cells, 6}, {cells + 1, 1}}},
        {"h.bdpc",
         bdpc,
         {{h, 64},
          {h + f::levelTime, 200},
          {h + f::emeraldScore, 3},
          {h + f::yamContents, 255},
          {cells, 110},
          {cells + 1, 0}}},
        {"c.caves",
         kit::Bytes(caves.begin(), caves.end()),
         {{h, 3},
          {h + 1, 2},
          {h + f::playerColumn, 2},
          {h + f::levelTime, 30},
          {cells, 3},
          {cells + 2, 2},
          {cells + 3, 1},
          {cells + 4, 6},
          {cells + 5, 17}}},
        {"m.map", kit::Bytes(map.begin(), map.end()), {{h, 2}, {h + 1, 1}, {cells, 7}, {cells + 1, 3}}},
    };
}

}  // namespace

TEST(KitconvLevels, LevelsConvertsEachForeignKindByteForByte) {
    kit::testing::TempDir dir;
    for (const ForeignCase& c : foreignFiles()) {
        dir.write(c.name, c.content);
        const LevelsRun run = runKitconv(dir, "levels " + q(dir / c.name) + " " + q(dir / "out.map"));
        ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
        EXPECT_TRUE(run.err.empty()) << c.name << ": " << run.err;
        const kit::Bytes out = dir.read("out.map");
        for (const auto& [offset, value] : c.expected) {
            // Stops the test before an index past the end of a short file is read.
            ASSERT_LT(offset, out.size()) << c.name;
            EXPECT_EQ(out[offset], value) << c.name << " at " << offset;
        }
        // The whole file is what the window would save after the same read.
        auto set = std::make_unique<LevelSet>();
        readLevelFile(dir / c.name, *set);
        EXPECT_EQ(out, encodeLevelSet(*set)) << c.name;

        const LevelsRun info = runKitconv(dir, "info --json " + q(dir / c.name));
        ASSERT_EQ(info.status, 0) << c.name << ": " << info.err;
        const auto json = nlohmann::ordered_json::parse(info.out);
        EXPECT_EQ(json["levels"].size(), 100u) << c.name;
        // Index 16 is the width byte of level 1, so info and levels must agree on the same source.
        EXPECT_EQ(json["levels"][0]["width"], out[16]) << c.name;
        // Otherwise the next case could pass on the output of this one.
        std::filesystem::remove(dir / "out.map");
    }
}

TEST(KitconvLevels, QuestionsArePrintedWithTheirAnswers) {
    kit::testing::TempDir dir;
    kit::Bytes dat(1536 * 3, 1);
    // Record 2 is level 2, and byte 4 is column 4 of its top row. The 98 in record 3 brings no
    // line in either run.
    dat[1536 + 4] = 99;
    dat[1536 * 2 + 4] = 98;
    dir.write("s.dat", dat);
    LevelsRun run = runKitconv(dir, "levels " + q(dir / "s.dat") + " " + q(dir / "out.map"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "Onbekend karakter: 99 Exit ? No\n");
    run = runKitconv(dir, "levels --unknown=stop " + q(dir / "s.dat") + " " + q(dir / "out.map"));
    // Only a caves import ended by Yes makes the command fail; here the levels read so far are
    // saved.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "Onbekend karakter: 99 Exit ? Yes\n");
    auto set = std::make_unique<LevelSet>();
    readLevelFile(dir / "out.map", *set);
    EXPECT_EQ(set->cell(2, 4, 0), 255) << "the set as it stood is written";
    EXPECT_EQ(set->header(3).width(), 1) << "no level after the stop";

    // Yes at a caves character closes the editor unsaved: nothing is written.
    dir.write("c.caves", std::string("width=03\nheight=01\nmapstart\nZdZ\n"));
    // The runs above left an out.map, which would hide that nothing is written now.
    std::filesystem::remove(dir / "out.map");
    run = runKitconv(dir, "levels " + q(dir / "c.caves") + " " + q(dir / "out.map") + " --unknown=stop");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.substr(0, 32), "Onbekend karakter: 90 Exit ? Yes");
    // One line is the question, the other the command's own note that the import was ended.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "out.map"));
    run = runKitconv(dir, "levels " + q(dir / "c.caves") + " " + q(dir / "out.map") + " --unknown=keep");
    EXPECT_EQ(run.status, 0);
    // Z is character 90 and stands twice in the row: No reads on and asks again, while Yes ended
    // at the first.
    EXPECT_EQ(run.err, "Onbekend karakter: 90 Exit ? No\nOnbekend karakter: 90 Exit ? No\n");

    // A text code shows its two bytes as they are, a control byte in hex.
    kit::Bytes bd4(4320, '.');
    bd4[108] = 0;
    bd4[109] = 0xE9;
    dir.write("t.bd4", bd4);
    run = runKitconv(dir, "levels " + q(dir / "t.bd4") + " " + q(dir / "out.map"));
    // The zero byte shows as the four characters \x00, and 0xE9 as the UTF-8 pair C3 A9.
    EXPECT_EQ(run.err, "Onbekend karakter: \\x00\xc3\xa9 Exit ? No\n");
}
