/*
 * Runs the built program's boulderoid command on small level files written to a temporary
 * directory and reads the resulting native map back to see what arrived where. One test covers the
 * good path: files fill consecutive levels from a start number, first in a new set and then on top
 * of a base set. The other feeds it wrong input and checks status, message and an untouched output
 * file. Both rely on the number of diamonds to collect to tell which file landed in which level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "animed/levels/core/native_map.h"
#include "common/testing/temp_dir.h"
#include "kitconv/run_kitconv.h"

using namespace levels;

namespace {

std::string q(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// A Boulderoid level of 3 x 2 whose diamonds to collect tell it apart.
std::string boulderoidLevel(const std::string& diamonds) {
    return "# Boulderoid\nby test\nName=x\nWidth=3\nHeight=2\n[map]\nWPd\n.r\n\n\nTime=90\nDiamond=" + diamonds +
           "\nDiaScor=5\nTimeSc=2\n\nAmoebas=16\n\n\n\n";
}

std::unique_ptr<LevelSet> readBack(const kit::testing::TempDir& dir, const std::string& name) {
    auto set = std::make_unique<LevelSet>();
    readNativeMap(dir / name, *set);
    return set;
}

}  // namespace

TEST(KitconvBoulderoid, ImportsFilesIntoConsecutiveLevelsOfANewSetOrOfABase) {
    kit::testing::TempDir dir;
    dir.write("a.map", boulderoidLevel("11"));
    dir.write("b.map", boulderoidLevel("22"));
    dir.write("c.map", boulderoidLevel("33"));
    const std::string files = q(dir / "a.map") + " " + q(dir / "b.map") + " " + q(dir / "c.map");

    auto run = kitconv::testing::run("boulderoid " + q(dir / "out.map") + " 5 " + files);
    ASSERT_EQ(run.status, 0) << run.all();
    auto set = readBack(dir, "out.map");
    EXPECT_EQ(set->header(5).diamondsToCollect(), 11);
    EXPECT_EQ(set->header(6).diamondsToCollect(), 22);
    EXPECT_EQ(set->header(7).diamondsToCollect(), 33);
    EXPECT_EQ(set->header(7).width(), 3);
    // Column 1, row 0 is the P of the first map line, WPd.
    EXPECT_EQ(set->cell(7, 1, 0), kPlayer);
    // Time=90 comes back as 10, so the import converts the time before storing it in a byte field.
    EXPECT_EQ(set->header(7).u8(field::levelTime), 10);
    // A level nobody wrote is 1 wide, so this shows that three files fill three levels and no
    // more.
    EXPECT_EQ(set->header(8).width(), 1);

    // Into a base: its other levels stay; from 99 the third file finds no level left.
    auto base = std::make_unique<LevelSet>();
    base->header(1).setWidth(9);
    // Level 100 will itself be imported into, unlike level 1, so this value tells whether an
    // import clears the fields it does not set.
    base->header(100).setU8(field::emeraldScore, 42);
    Writelevel(dir / "base.map", *base);
    run = kitconv::testing::run("boulderoid " + q(dir / "out.map") + " 99 " + files + " --into " + q(dir / "base.map"));
    ASSERT_EQ(run.status, 0) << run.all();
    EXPECT_EQ(run.err, "Level 100 is the last level; these files were not imported: c.map\n");
    set = readBack(dir, "out.map");
    EXPECT_EQ(set->header(1).width(), 9);
    EXPECT_EQ(set->header(99).diamondsToCollect(), 11);
    EXPECT_EQ(set->header(100).diamondsToCollect(), 22);
    EXPECT_EQ(set->header(100).u8(field::emeraldScore), 42);
}

TEST(KitconvBoulderoid, AnyErrorNamesItsFileAndChangesNoFile) {
    kit::testing::TempDir dir;
    dir.write("a.map", boulderoidLevel("11"));
    dir.write("bad.map", boulderoidLevel("4x"));
    // The length 3 keeps the NUL and the x; without it the string would end at "1", a valid
    // number.
    dir.write("nul.map", boulderoidLevel(std::string("1\0x", 3)));
    dir.write("out.map", std::string("old"));
    dir.write("text.map", std::string("# CaveToMap not native\n"));
    const struct {
        std::string args;
        std::string says;
    } cases[] = {
        {"3 " + q(dir / "a.map") + " " + q(dir / "bad.map"), "bad.map, line 12: '4x' is not a valid integer value"},
        {"3 " + q(dir / "nul.map"), "nul.map, line 12: '1\\x00x' is not a valid integer value"},
        {"3 " + q(dir / "missing.map"), "missing.map"},
        {"0 " + q(dir / "a.map"), "LEVEL must be a level number from 1 to 100, not '0'"},
        {"101 " + q(dir / "a.map"), "not '101'"},
        {"3 " + q(dir / "a.map") + " --into " + q(dir / "text.map"), "text.map is not a native level map"},
        {"3", "usage: kitconv boulderoid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto run = kitconv::testing::run("boulderoid " + q(dir / "out.map") + " " + c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // In the first case a.map is good and only bad.map fails, so nothing may be written until
        // all the files have been read.
        EXPECT_EQ(dir.read("out.map"), kit::Bytes({'o', 'l', 'd'}));
    }
}
