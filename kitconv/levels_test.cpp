#include <gtest/gtest.h>

#include "kitconv/run_kitconv.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "animed/levels/level_file.h"
#include "animed/levels/native_map.h"
#include "common/testing/temp_dir.h"

using namespace levels;

namespace {

using LevelsRun = kitconv::testing::Run;

LevelsRun runKitconv(const kit::testing::TempDir&, const std::string& args) { return kitconv::testing::run(args); }

std::string q(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// Level 1 of 3 x 2 with a VerevaRerivu, a random yam and every named field set; level 2 of
// 0 x 4 in the file; the rest 1 x 1.
kit::Bytes smallMap() {
    auto set = std::make_unique<LevelSet>();
    LevelHeader& h = set->header(1);
    h.setWidth(3);
    h.setHeight(2);
    h.setFellow(1, 1);
    h.setU8(field::diamondsToCollect, 12);
    h.setU8(field::levelTime, 150);
    h.setU16(field::magicTime, 300);
    h.setU16(field::wheelTime, 513);
    h.setU16(field::amoebaGrowth, 7);
    for (int f = field::emeraldScore; f <= field::keyScore; ++f) h.setU8(f, static_cast<std::uint8_t>(f));
    h.setYam(1, 1, 1, kYamRandom);
    h.setYam(1, 3, 2, 4);
    h.setU8(field::reservedTail + 1, 0xAB);
    const int cells[2][3] = {{6, 6, 6}, {3, 2, 255}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) set->cell(1, c, r) = cells[r][c];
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
    const LevelsRun run = runKitconv(dir, "info " + q(dir / "small.map"));
    ASSERT_EQ(run.status, 0) << run.err;
    const auto info = nlohmann::ordered_json::parse(run.out);
    EXPECT_EQ(info["kind"], "native level map");
    ASSERT_EQ(info["levels"].size(), 100u);

    const auto& l1 = info["levels"][0];
    EXPECT_EQ(l1["level"], 1);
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
    EXPECT_EQ(l1["reserved86"], "56");
    const std::string tail = l1["reservedTail"];
    EXPECT_EQ(tail.size(), 263u * 2);
    EXPECT_EQ(tail.substr(0, 4), "00ab");
    EXPECT_EQ(l1["cells"], nlohmann::ordered_json({"  6   6   6", "  3   2 255"}));

    const auto& l2 = info["levels"][1];
    EXPECT_EQ(l2["sourceOffset"], 16 + 358 + 6 - 1);
    EXPECT_EQ(l2["width"], 1);  // as the editor has it after reading
    EXPECT_EQ(l2["cells"].size(), 4u);
    EXPECT_EQ(info["levels"][2]["sourceOffset"], 16 + 358 + 6 + 358 - 1);
}

TEST(KitconvLevels, InfoReportsABrokenNativeMap) {
    kit::testing::TempDir dir;
    kit::Bytes bytes = smallMap();
    bytes.resize(bytes.size() - 1);
    dir.write("short.map", bytes);
    const LevelsRun run = runKitconv(dir, "info " + q(dir / "short.map"));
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
    EXPECT_EQ(expected[16 + field::yamContents], kYamUp);
    EXPECT_EQ(expected[16 + 358 + 6 + 1], 4);  // level 2 is saved 1 x 4
}

TEST(KitconvLevels, LevelsRefusesFilesItCannotRead) {
    kit::testing::TempDir dir;
    struct Case {
        std::string name, content, message;
    };
    for (const Case& c : {Case{"other.map", "not a level file", "is not a level file that can be read"},
                          Case{"LEVEL.BD4", "", "is not a level file that can be read"},
                          Case{"cave.caves", "Cave 1", "caves level files cannot be read yet"},
                          Case{"b.map", "# Boulderoid\r\n", "caves level files cannot be read yet"}}) {
        dir.write(c.name, c.content);
        const LevelsRun run = runKitconv(dir, "levels " + q(dir / c.name) + " " + q(dir / "out.map"));
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
        EXPECT_FALSE(std::filesystem::exists(dir / "out.map")) << c.name;
    }
    EXPECT_EQ(runKitconv(dir, "levels " + q(dir / "other.map")).status, 1);
    EXPECT_EQ(runKitconv(dir, "levels " + q(dir / "missing.map") + " " + q(dir / "out.map")).status, 1);
}
