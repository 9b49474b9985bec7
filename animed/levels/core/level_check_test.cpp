/*
 * Tests the level check from two sides. The shared case table is run through whole sets of 100
 * levels and compared line by line, and single levels are then built by hand for cell lists,
 * counts, odd sizes and extreme values. Several tests start from cases()[0], the clean level, and
 * change it, so whatever they find comes from their own changes.
 */
#include "animed/levels/core/level_check.h"

#include <gtest/gtest.h>

#include <limits>

#include "animed/levels/core/level_check_cases.h"

using namespace levels;
using namespace levels::check_cases;

namespace {

// Flattens the reports into lines in level order, then finding order, so comparing with a case
// also checks the order of its findings.
std::vector<std::string> lines(const std::vector<LevelReport>& reports) {
    std::vector<std::string> out;
    for (const LevelReport& r : reports)
        for (const Finding& f : r.findings) out.push_back(findingLine(f));
    return out;
}

}  // namespace

TEST(LevelCheck, EachKindOfFindingIsReportedExactlyAndOnlyWhereItIs) {
    for (const Case& c : cases()) {
        const auto set = makeSet(c);
        const auto reports = checkLevels(*set);
        ASSERT_EQ(reports.size(), 100u);
        EXPECT_EQ(lines(reports), c.lines) << c.name;
        const CheckTotals totals = checkTotals(reports);
        // Only kCaseLevel is given a size and contents; the other 99 levels stay 1 x 1 and empty,
        // and a stray finding in one of them would break the line comparison above.
        EXPECT_EQ(totals.used, 1) << c.name;
        EXPECT_EQ(totals.unused, 99) << c.name;
        EXPECT_EQ(totals.findings, static_cast<int>(c.lines.size())) << c.name;
        EXPECT_EQ(totals.levelsWithFindings, c.lines.empty() ? 0 : 1) << c.name;
    }
}

TEST(LevelCheck, FindingsNameTheCellsTheyConcern) {
    auto set = makeSet(cases()[0]);
    // These four changes cause one finding each. 4,1 holds the exit, so the header now points at a
    // cell without the player.
    set->header(kCaseLevel).setPlayer(4, 1);
    set->cell(kCaseLevel, 5, 2) = kPlayer;
    set->cell(kCaseLevel, 3, 0) = kUnknownMarker;
    set->header(kCaseLevel).setYam(2, 3, 1, 255);
    const LevelReport r = checkLevel(*set, kCaseLevel);
    ASSERT_EQ(r.findings.size(), 4u);
    EXPECT_EQ(r.findings[0].kind, FindingKind::MoreThanOnePlayer);
    // Both players are listed by column: the clean level's own at 1,1 and the added one at 5,2.
    EXPECT_EQ(r.findings[0].cells, (std::vector<CellPlace>{{1, 1}, {5, 2}}));
    // Where the header points, then where the player are.
    EXPECT_EQ(r.findings[1].kind, FindingKind::PlayerPositionOff);
    EXPECT_EQ(r.findings[1].cells, (std::vector<CellPlace>{{4, 1}, {1, 1}, {5, 2}}));
    EXPECT_EQ(r.findings[2].kind, FindingKind::CodesThatDrawNothing);
    EXPECT_EQ(r.findings[2].cells, (std::vector<CellPlace>{{3, 0}}));
    EXPECT_EQ(r.findings[2].codes, (std::vector<std::int32_t>{kUnknownMarker}));
    EXPECT_EQ(r.findings[3].kind, FindingKind::YamContentsThatDrawNothing);
    EXPECT_TRUE(r.findings[3].cells.empty());
    EXPECT_EQ(r.findings[3].yamCells, (std::vector<YamPlace>{{2, 3, 1}}));
    for (const Finding& f : r.findings) EXPECT_EQ(f.level, kCaseLevel);
}

TEST(LevelCheck, CountsWhatTheLevelHoldsBesideWhatItAsksFor) {
    auto set = makeSet(cases()[0]);
    set->cell(kCaseLevel, 0, 0) = kUnknownMarker;
    const LevelReport r = checkLevel(*set, kCaseLevel);
    EXPECT_EQ(r.diamondsToCollect, 2);
    EXPECT_EQ(r.diamonds(), 1);
    EXPECT_EQ(r.emeralds(), 1);
    // 6 x 3 makes 18 cells; the player, the exit, the Diamond, the Emerald and the unknown marker
    // take 5, which leaves 13 of code 1.
    EXPECT_EQ(r.codeCounts[1], 18 - 5);
    EXPECT_EQ(r.codeCounts[kPlayer], 1);
    EXPECT_EQ(r.codeCounts[255], 0);  // the 255 beside the level is not in it
    EXPECT_EQ(r.otherValues, 1);
    // Too few diamonds is information, never a finding.
    set->header(kCaseLevel).setU8(field::diamondsToCollect, 200);
    // Puts back the dirt, since the unknown marker would be a finding of its own.
    set->cell(kCaseLevel, 0, 0) = 1;
    EXPECT_TRUE(checkLevel(*set, kCaseLevel).findings.empty());
}

TEST(LevelCheck, OnlyWhollyEmptyLevelsAreUnused) {
    const struct {
        int width, height;
        std::int32_t cell;
        bool unused;
    } rows[] = {{1, 1, 0, true}, {0, 0, 0, true}, {1, 1, 6, false}, {2, 1, 0, false}, {1, 2, 0, false}};
    for (const auto& row : rows) {
        Level level;
        level.header.setWidth(row.width);
        level.header.setHeight(row.height);
        level.grid.at(0, 0) = row.cell;
        const LevelReport r = checkLevel(level, 3);
        EXPECT_EQ(r.unused, row.unused) << row.width << " x " << row.height << " holding " << row.cell;
        // None of the rows holds an exit code, so a level that counts as used has at least the no
        // exit finding, and having no findings goes together with being unused.
        EXPECT_EQ(r.findings.empty(), row.unused) << row.width << " x " << row.height << " holding " << row.cell;
    }
}

TEST(LevelCheck, ANewSetIsAllUnusedAndTheSummarySaysSo) {
    const LevelSet set;
    const CheckTotals totals = checkTotals(checkLevels(set));
    EXPECT_EQ(totals.unused, 100);
    EXPECT_EQ(summaryLine(totals), "0 levels checked, 100 unused: no findings");
    // The values follow the field order of CheckTotals: used, unused, levelsWithFindings,
    // findings. So {3, 97, 1, 2} is 2 findings in 1 level.
    EXPECT_EQ(summaryLine({3, 97, 1, 2}), "3 levels checked, 97 unused: 2 findings in 1 level");
    EXPECT_EQ(summaryLine({1, 99, 1, 1}), "1 level checked, 99 unused: 1 finding in 1 level");
}

TEST(LevelCheck, SizesBeyondTheGridStayInsideIt) {
    // A header may say anything; the check reads only cells the grid has.
    Level level;
    level.header.setWidth(255);
    level.header.setHeight(255);
    level.header.setPlayer(200, 200);
    // The last cell of the 65 x 33 grid; finding the player there shows that the walk reaches the
    // edge. The sentence still quotes the header's own 255 x 255.
    level.grid.at(64, 32) = kPlayer;
    const LevelReport r = checkLevel(level, 1);
    EXPECT_EQ(r.codeCounts[kEmpty] + r.codeCounts[kPlayer], kGridColumns * kGridRows);
    ASSERT_EQ(r.findings.size(), 2u);
    EXPECT_EQ(findingLine(r.findings[0]),
              "level 1: player position off: 200,200 lies outside the level (255 x 255), the VerevaRerivu is at 64,32");
    EXPECT_EQ(r.findings[1].kind, FindingKind::NoExit);
}

TEST(LevelCheck, EveryValueACellCanHoldIsNamedInFull) {
    // Only files make -1 and 255; the grid holds any 32-bit value, and each is named as it is.
    Level level;
    level.header.setWidth(64);
    level.header.setHeight(32);
    level.header.setPlayer(63, 31);
    level.grid.at(63, 31) = kPlayer;
    level.grid.at(62, 31) = kExitOpen;
    // Fills all but 62,31 and 63,31, where the exit and the player are: 64 * 32 - 2 = 2046 cells.
    // The longest number there is fills most of them, which also tries the buffer estimate of the
    // sentence.
    for (int c = 0; c < 64; ++c)
        for (int r = 0; r < 32; ++r)
            if (c < 62 || r < 31) level.grid.at(c, r) = std::numeric_limits<std::int32_t>::min();
    level.grid.at(10, 5) = 1000;
    level.grid.at(0, 0) = 256;
    const LevelReport r = checkLevel(level, 1);
    ASSERT_EQ(r.findings.size(), 1u);
    const std::string& s = r.findings[0].sentence;
    // The lowest code comes first, and its places begin at 0,1 because 0,0 holds 256. The 256 and
    // the 1000 form the last two groups, in ascending order.
    EXPECT_EQ(s.rfind("codes that draw nothing (2046): -2147483648 at 0,1 0,2 ", 0), 0u) << s.substr(0, 80);
    EXPECT_NE(s.find(" 61,31 62,0 "), std::string::npos);
    EXPECT_EQ(s.substr(s.size() - 26), "; 256 at 0,0; 1000 at 10,5");
    EXPECT_EQ(r.otherValues, 2046);
}
