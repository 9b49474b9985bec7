/*
 * Runs levels-copy on maps written to a temporary directory and checks the exit status, the
 * message and the bytes left on disk. The expected file comes from an in-memory LevelSet: a test
 * makes the same level assignment there as it asks of the command, then compares encodeLevelSet's
 * bytes with the whole file, so a change to a level that should stay shows up too. Refused runs
 * must leave the bytes that were there before.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "animed/levels/core/native_map.h"
#include "common/core/file_io.h"
#include "common/testing/temp_dir.h"
#include "kitconv/run_kitconv.h"

using namespace levels;

namespace {

std::string q(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// Level 2 is 30 x 12 with scores and cells; level n > 2 is n x 3 holding n.
std::unique_ptr<LevelSet> sampleSet() {
    auto set = std::make_unique<LevelSet>();
    set->normaliseSizes();
    set->header(2).setWidth(30);
    set->header(2).setHeight(12);
    set->header(2).setU8(field::keyScore, 9);
    set->cell(2, 29, 11) = 13;
    for (int n = 3; n <= kLevelCount; ++n) {
        // Widths lie between 3 and 62: level 3 gets 6, level 59 gets 62, level 60 falls back to 3
        // and level 100 gets 43.
        set->header(n).setWidth(n % 60 + 3);
        set->header(n).setHeight(3);
        // The first cell holds the level's own number, so a copy taken from the wrong level cannot
        // compare equal.
        set->cell(n, 0, 0) = n;
    }
    return set;
}

}  // namespace

TEST(KitconvLevelsCopy, ALevelReplacesAnotherInTheSameOrAnotherMap) {
    kit::testing::TempDir dir;
    auto set = sampleSet();
    Writelevel(dir / "in.map", *set);

    // Into another map that exists: only level 40 changes.
    auto other = std::make_unique<LevelSet>(*set);
    // Level 40 starts blank in out.map, so what it holds after the run can only come from the
    // copy.
    other->level(40) = LevelSet{}.level(1);
    Writelevel(dir / "out.map", *other);
    auto run = kitconv::testing::run("levels-copy " + q(dir / "in.map") + " " + q(dir / "out.map") + " 2 40");
    ASSERT_EQ(run.status, 0) << run.all();
    other->level(40) = set->level(2);
    EXPECT_EQ(dir.read("out.map"), encodeLevelSet(*other));

    // Within one map; into a map that does not exist yet.
    run = kitconv::testing::run("levels-copy " + q(dir / "in.map") + " " + q(dir / "in.map") + " 2 100");
    ASSERT_EQ(run.status, 0) << run.all();
    // The command reads source and target in full before it saves, so one file can serve as both.
    set->level(100) = set->level(2);
    EXPECT_EQ(dir.read("in.map"), encodeLevelSet(*set));
    run = kitconv::testing::run("levels-copy " + q(dir / "in.map") + " " + q(dir / "new.map") + " 3 1");
    ASSERT_EQ(run.status, 0) << run.all();
    auto made = std::make_unique<LevelSet>();
    readNativeMap(dir / "new.map", *made);
    EXPECT_EQ(made->level(1), set->level(3));
    EXPECT_EQ(made->header(2).width(), 1);
}

TEST(KitconvLevelsCopy, ErrorsNameTheirCauseAndWriteNothing) {
    kit::testing::TempDir dir;
    auto set = sampleSet();
    Writelevel(dir / "in.map", *set);
    dir.write("text.map", std::string("# Boulderoid\n"));
    const kit::Bytes before = dir.read("in.map");
    const struct {
        std::string args, message;
    } cases[] = {
        {q(dir / "in.map") + " " + q(dir / "in.map") + " 0 1", "LEVEL must be a level number from 1 to 100, not '0'"},
        {q(dir / "in.map") + " " + q(dir / "in.map") + " 1 101", "not '101'"},
        {q(dir / "text.map") + " " + q(dir / "in.map") + " 1 2", "text.map is not a native level map"},
        {q(dir / "in.map") + " " + q(dir / "text.map") + " 1 2", "text.map is not a native level map"},
        {q(dir / "missing.map") + " " + q(dir / "in.map") + " 1 2", "missing.map"},
        {q(dir / "in.map") + " 1 2", "usage: kitconv levels-copy"},
    };
    for (const auto& c : cases) {
        const auto run = kitconv::testing::run("levels-copy " + c.args);
        EXPECT_EQ(run.status, 1) << c.args;
        // Only a part is looked for, because the file messages carry the whole temporary path.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(dir.read("in.map"), before);
        EXPECT_EQ(dir.read("text.map"), kit::Bytes({'#', ' ', 'B', 'o', 'u', 'l', 'd', 'e', 'r', 'o', 'i', 'd', '\n'}));
    }
}

// A map the user may not write is refused, as a plain write would be, and stays as it was.
TEST(KitconvLevelsCopy, AMapTheUserMayNotWriteIsRefused) {
    kit::testing::TempDir dir;
    auto set = sampleSet();
    Writelevel(dir / "in.map", *set);
    const kit::Bytes before = dir.read("in.map");
    // The lambda reports by number: 1 for a wrong status, 2 for a wrong message, 3 for a changed
    // file.
    const int code = kit::testing::asOrdinaryUser(dir.path(), [&] {
        // Bare file names keep the temporary path out of the message, which is compared whole.
        const kit::testing::ScopedCwd cwd(dir.path());
        kit::saveFileAtomic("ro.map", before);
        ::chmod("ro.map", 0444);
        const auto run = kitconv::testing::run("levels-copy in.map ro.map 4 12");
        if (run.status != 1) return 1;
        if (run.err != "Cannot save ro.map: it is read-only; the previous file is unchanged\n") return 2;
        return kit::readFile("ro.map") == before ? 0 : 3;
    });
    // Tested before the comparison with 0, so that 77 counts as skipped and not as failed.
    if (code == 77) GTEST_SKIP() << "needs an ordinary user";
    EXPECT_EQ(code, 0);
}
