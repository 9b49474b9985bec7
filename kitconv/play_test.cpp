// kitconv play: the outcome, the exit status and the JSON of scripted play, and its errors.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "animed/levels/core/native_map.h"
#include "common/testing/temp_dir.h"
#include "kitconv/run_kitconv.h"

using namespace levels;

namespace {

using kitconv::testing::run;

// The first row sets the width, so the rows must be equally long and there must be at least one.
// Cells are given as rows of columns, but set.cell takes the column before the row.
void draw(LevelSet& set, int n, const std::vector<std::vector<int>>& rows) {
    LevelHeader& h = set.header(n);
    h.setWidth(static_cast<int>(rows[0].size()));
    h.setHeight(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            set.cell(n, static_cast<int>(c), static_cast<int>(r)) = rows[r][c];
}

// Level 2: a player, two diamonds and an exit in a row; level 3: a rock over the player;
// level 4: a player with one second on the clock.
std::unique_ptr<LevelSet> playSet() {
    auto set = std::make_unique<LevelSet>();
    draw(*set, 2, {{2, 4, 4, 7}});
    // Both diamonds are needed. With 10 points for each and 2 for each second left, winning with
    // all 10 seconds left scores 2 * 10 + 10 * 2 = 40.
    set->header(2).setU8(field::diamondsToCollect, 2);
    set->header(2).setU8(field::levelTime, 10);
    set->header(2).setU8(field::diamondScore, 10);
    set->header(2).setU8(field::timeScore, 2);
    draw(*set, 3, {{0, 3, 0}, {0, 0, 0}, {1, 2, 1}, {6, 6, 6}});
    // The level holds no diamond, so it cannot be won by collecting; the same goes for level 4.
    set->header(3).setU8(field::diamondsToCollect, 1);
    draw(*set, 4, {{0, 2, 0}, {0, 0, 0}});
    set->header(4).setU8(field::diamondsToCollect, 1);
    set->header(4).setU8(field::levelTime, 1);
    return set;
}

struct Files {
    kit::testing::TempDir dir;
    std::string map;
    std::string test;
    Files() {
        auto set = playSet();
        dir.write("play.map", encodeLevelSet(*set));
        // Chooses the level that encodeTestLevel writes: test.tmp holds level 2 of the map as its
        // only level, which play then calls level 1.
        set->setCurrentLevel(2);
        dir.write("test.tmp", encodeTestLevel(*set));
        map = (dir / "play.map").string();
        test = (dir / "test.tmp").string();
    }
};

}  // namespace

TEST(KitconvPlay, PrintsTheOutcomeWithItsExitStatus) {
    const Files files;
    // The first two steps each take a diamond and the third enters the exit.
    const auto won = run({"play", files.map, "2", "--moves", "RRR"});
    EXPECT_EQ(won.status, 0) << won.err;
    EXPECT_EQ(won.out, "outcome: won\nticks: 3\ncollected: 2\nscore: 40\ntime left: 10\n");

    // The rock starts two rows above the player and the game ends after two ticks, so the last two
    // letters are never played.
    const auto crushed = run({"play", files.map, "3", "--moves", "...."});
    EXPECT_EQ(crushed.status, 1) << crushed.err;
    EXPECT_EQ(crushed.out, "outcome: lost: crushed\nticks: 2\ncollected: 0\nscore: 0\ntime left: 0\n");

    // --ticks runs on past the string and stops at the end of the tick that loses.
    const auto timedOut = run({"play", files.map, "4", "--moves", "", "--ticks", "20"});
    EXPECT_EQ(timedOut.status, 1) << timedOut.err;
    EXPECT_EQ(timedOut.out, "outcome: lost: time\nticks: 8\ncollected: 0\nscore: 0\ntime left: 0\n");

    // Only the start of the output is compared, which leaves the time left unchecked.
    const auto playing = run({"play", files.map, "2", "--moves", "R"});
    EXPECT_EQ(playing.status, 3) << playing.err;
    EXPECT_EQ(playing.out.rfind("outcome: playing\nticks: 1\ncollected: 1\nscore: 10\n", 0), 0u) << playing.out;
}

TEST(KitconvPlay, JsonHoldsTheFinalCells) {
    const Files files;
    // Exactly 3 ticks of a longer string.
    const auto r = run({"play", files.map, "4", "--moves", "RRRRRR", "--ticks", "3", "--json"});
    EXPECT_EQ(r.status, 3) << r.err;
    // Parsed as ordered_json so that the dump keeps the key order of the output and the comparison
    // covers it.
    const auto json = nlohmann::ordered_json::parse(r.out);
    // The player starts in column 1. The first R takes it to column 2, the last one, and the other
    // two leave it there.
    EXPECT_EQ(json.dump(), R"({"outcome":"playing","ticks":3,"collected":0,"score":0,"time_left":1,)"
                           R"("cells":[[0,0,2],[0,0,0]]})");
}

TEST(KitconvPlay, PlaysATestRunsLevel) {
    const Files files;
    const auto r = run({"play", files.test, "1", "--moves", "RRR"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("outcome: won\n", 0), 0u) << r.out;

    const auto info = run({"info", files.test, "--json"});
    ASSERT_EQ(info.status, 0) << info.err;
    const auto json = nlohmann::ordered_json::parse(info.out);
    EXPECT_EQ(json["kind"], "test level");
    ASSERT_EQ(json["levels"].size(), 1u);
    EXPECT_EQ(json["levels"][0]["width"], 4);
    // Here info gives each row as one string, with every number padded to three characters and a
    // space between them, unlike the number arrays that play prints.
    EXPECT_EQ(json["levels"][0]["cells"], nlohmann::ordered_json::array({"  2   4   4   7"}));
}

TEST(KitconvPlay, RefusesBadFilesAndArgumentsWithStatus2) {
    const Files files;
    files.dir.write("notes.txt", std::string("not a map"));
    const std::string notes = (files.dir / "notes.txt").string();
    const std::string missing = (files.dir / "missing.map").string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The bad character is counted from 1, so the x in RxR is at position 2. The level number, the
    // move string and the options are checked before the file is read, so those cases would fail
    // the same way with any file.
    const std::vector<Case> cases{
        {{"play", missing, "1", "--moves", "R"}, "Cannot open " + missing + ": "},
        {{"play", notes, "1", "--moves", "R"}, notes + " is not a native level map"},
        {{"play", files.test, "2", "--moves", "R"}, files.test + " holds one level, so N must be 1, not 2"},
        {{"play", files.map, "101", "--moves", "R"}, "LEVEL must be a level number from 1 to 100, not '101'"},
        {{"play", files.map, "1", "--moves", "RxR"}, "the move string has x at position 2"},
        {{"play", files.map, "1", "--ticks", "-3"}, "--ticks must be a number of ticks"},
        {{"play", files.map, "1", "--moves"}, "--moves needs a value"},
        {{"play", files.map, "1"}, "usage: kitconv play LEVELS N"},
        {{"play", files.map, "1", "--moves", "R", "--fast"}, "unknown option --fast"},
    };
    for (const Case& c : cases) {
        const auto r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_TRUE(r.out.empty()) << r.out;
        // A substring is enough, as some messages go on with text that is not fixed here, such as
        // the reason after "Cannot open".
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}
