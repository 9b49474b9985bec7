/*
 * Runs the built kitconv to export a level into a BD4 level file and compares the target byte by
 * byte. The expected file is made in the test with the same importer functions, and a few bytes
 * are also checked at fixed offsets. The failure cases share one directory and confirm after each
 * run that the files in it are unchanged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "animed/importers/bd4_export.h"
#include "animed/levels/core/native_map.h"
#include "common/testing/temp_dir.h"
#include "kitconv/run_kitconv.h"

using namespace levels;

namespace {

// Quotes a path so that spaces do not split it into several arguments; the path itself must not
// contain a single quote.
std::string q(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// Level 4 of 40 x 20 with the player at (5, 4) and an Emerald. (A native map never holds a
// level too large for BD4; the core's tests cover that message.)
std::unique_ptr<LevelSet> sampleSet() {
    auto set = std::make_unique<LevelSet>();
    set->header(4).setWidth(40);
    set->header(4).setHeight(20);
    set->header(4).setPlayer(5, 4);
    set->cell(4, 5, 4) = kPlayer;
    set->cell(4, 0, 0) = 13;
    return set;
}

kit::Bytes levelFile() {
    // 85 records of 2106 bytes. The pattern repeats every 251 bytes, which does not divide 2106,
    // so neighbouring records differ and a write to the wrong record is noticed.
    kit::Bytes file(85 * 2106);
    for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i % 251);
    return file;
}

}  // namespace

TEST(KitconvBd4Export, WritesRecord82OfTheTargetAsTheEditorDoes) {
    kit::testing::TempDir dir;
    auto set = sampleSet();
    Writelevel(dir / "in.map", *set);
    dir.write("bd4.lev", levelFile());
    const auto run = kitconv::testing::run("bd4export " + q(dir / "in.map") + " 4 " + q(dir / "bd4.lev"));
    ASSERT_EQ(run.status, 0) << run.all();

    // Done after in.map was saved, so the program has to add the walls itself to match.
    importers::fillBd4Walls(set->level(4));
    EXPECT_EQ(dir.read("bd4.lev"), importers::exportIntoBd4File(levelFile(), set->level(4)));
    const kit::Bytes written = dir.read("bd4.lev");
    // Record 82 starts at 81 * 2106 = 170586.
    EXPECT_EQ(written[170586], 2);         // the Emerald
    EXPECT_EQ(written[170586 + 40], 131);  // the wall right of the level
    EXPECT_EQ(written[170586 + 2096], 0x01);
    EXPECT_EQ(written[170586 + 2097], 0x05);
}

TEST(KitconvBd4Export, AnyErrorNamesItsFileAndChangesNoFile) {
    kit::testing::TempDir dir;
    Writelevel(dir / "in.map", *sampleSet());
    dir.write("bd4.lev", levelFile());
    const std::string text = "# Boulderoid\n";
    // Serves as both a wrong target and a wrong input in the cases below.
    dir.write("text.map", text);
    const struct {
        std::string args;
        std::string says;
    } cases[] = {
        {q(dir / "in.map") + " 4 " + q(dir / "none.lev"), "none.lev"},
        {q(dir / "in.map") + " 4 " + q(dir / "text.map"),
         dir.path().string() + "/text.map is not a BoulderDash 4 level file; nothing was written."},
        {q(dir / "text.map") + " 1 " + q(dir / "bd4.lev"), "text.map is not a native level map"},
        {q(dir / "missing.map") + " 1 " + q(dir / "bd4.lev"), "missing.map"},
        {q(dir / "in.map") + " 4x " + q(dir / "bd4.lev"), "not '4x'"},
        {q(dir / "in.map") + " 4", "usage: kitconv bd4export"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto run = kitconv::testing::run("bd4export " + c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // Checked after every case, so a stray write is tied to the command that SCOPED_TRACE
        // prints.
        EXPECT_EQ(dir.read("bd4.lev"), levelFile());
        EXPECT_EQ(dir.read("text.map"), kit::Bytes(text.begin(), text.end()));
    }
    // A failed export must not create the target it was given.
    EXPECT_FALSE(std::filesystem::exists(dir / "none.lev"));
}
