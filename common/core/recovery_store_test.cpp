/*
 * Exercises the recovery store in a scratch folder, with the test's own pid standing for a running
 * program and the pid of a finished child for one that ended. Copies are written through the
 * store, damaged or misnamed records are placed beside them by hand, and leftBehind has to pick
 * out the right ones. Further tests cover the record's text form and the choice of folder from the
 * environment.
 */
#include "common/core/recovery_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/core/file_io.h"
#include "common/testing/temp_dir.h"

using kit::RecoveryRecord;
using kit::RecoveryStore;

namespace {

// Gives the pid of a process that has certainly ended. The wait matters: until its parent collects
// it, an ended child still has its pid and processRuns would report it as running. _exit leaves
// without running the exit handlers the child inherited from the test program.
std::int64_t endedProcess() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

}  // namespace

TEST(RecoveryStore, OffersOnlyCopiesOfEndedProcessesOfTheProgram) {
    kit::testing::TempDir dir;
    const RecoveryStore store(dir / "recovery");
    const std::int64_t gone = endedProcess();
    // The newer copy is written first, so the order expected below can't come from the order of
    // writing.
    store.write({"animed", "levels", "/home/a/Cave.map", 200, gone}, kit::Bytes{1, 2});
    store.write({"animed", "animation", "", 100, gone}, kit::Bytes{3});
    store.write({"animed", "levels", "/x.map", 300, ::getpid()}, kit::Bytes{4});  // still running
    store.write({"spriteedit", "sheet", "/s.bmp", 50, gone}, kit::Bytes{5});
    // Records that are not whole or not ours are passed over.
    dir.write("recovery/animed-1-levels.record", std::string("tilekit recovery 1\nprogram=animed\n"));
    // This record is well formed and its process has ended; only its file name differs from the
    // one the store would give it.
    dir.write("recovery/other.record", kit::formatRecoveryRecord({"animed", "levels", "/y.map", 1, gone}));

    const auto found = store.leftBehind("animed");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].record.kind, "animation");  // oldest first
    EXPECT_EQ(found[1].record.realPath, "/home/a/Cave.map");
    EXPECT_EQ(found[1].record.savedAt, 200);
    EXPECT_EQ(kit::readFile(found[1].data), (kit::Bytes{1, 2}));

    RecoveryStore::remove(found[1]);
    // The running process's copy goes by name, the other one by its entry; the animation copy is
    // then the only one left to offer.
    store.remove("animed", "levels", ::getpid());
    EXPECT_EQ(store.leftBehind("animed").size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(found[1].data));
}

TEST(RecoveryStore, RecordsReadBackAndMalformedOnesAreRefused) {
    // The path holds an '=', a line break and a backslash, the characters that could upset a
    // format of key=value lines.
    const RecoveryRecord r{"animed", "levels", "/a b/Cave=1\n\\x.map", 1734000000, 4242};
    RecoveryRecord back;
    ASSERT_TRUE(kit::parseRecoveryRecord(kit::formatRecoveryRecord(r), back));
    EXPECT_EQ(back.realPath, r.realPath);
    EXPECT_EQ(back.savedAt, r.savedAt);
    EXPECT_EQ(back.pid, r.pid);
    for (const char* bad :
         {"", "tilekit recovery 2\n", "tilekit recovery 1\nprogram=a\nkind=b\npath=\nsaved=x\npid=1\n",
          "tilekit recovery 1\nprogram=a\nkind=b\npath=\nsaved=1\npid=1\nextra=1\n"})
        EXPECT_FALSE(kit::parseRecoveryRecord(bad, back)) << bad;
}

TEST(RecoveryStore, TheFolderFollowsXdgStateHome) {
    const char* old = std::getenv("XDG_STATE_HOME");
    // Copied into a string because the setenv calls below may invalidate the pointer getenv
    // returned.
    const std::string kept = old ? old : "";
    const char* oldHome = std::getenv("HOME");
    const std::string keptHome = oldHome ? oldHome : "";
    ::setenv("XDG_STATE_HOME", "/state", 1);
    EXPECT_EQ(kit::recoveryFolder(), std::filesystem::path("/state/tilekit/recovery"));
    ::setenv("XDG_STATE_HOME", "relative", 1);  // not absolute: ignored, as the standard says
    ::setenv("HOME", "/home/u", 1);
    EXPECT_EQ(kit::recoveryFolder(), std::filesystem::path("/home/u/.local/state/tilekit/recovery"));
    if (oldHome) ::setenv("HOME", keptHome.c_str(), 1);
    if (old) {
        ::setenv("XDG_STATE_HOME", kept.c_str(), 1);
    } else {
        ::unsetenv("XDG_STATE_HOME");
    }
}
