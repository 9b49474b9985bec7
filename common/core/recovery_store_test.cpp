/*
 * Exercises the store of recovery copies against real files in a temporary folder: which copies
 * are offered, how a record is written and read back, and what is left on disk once a copy is
 * removed or dismissed. A copy is a record file and a data file that share the name
 * program-pid-kind, so several tests also plant such files by hand to get states that write would
 * not produce. Most tests save under the id of a child that has ended or of the test itself, then
 * compare what leftBehind or scan returns.
 */
#include "common/core/recovery_store.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "common/core/file_io.h"
#include "common/core/process_info.h"
#include "common/testing/temp_dir.h"

using kit::RecoveryRecord;
using kit::RecoveryStore;

namespace {

// Forks a child that leaves at once and waits for it, which frees its number: the id returned
// names no running process unless the system hands it out again.
std::int64_t endedProcess() {
    const pid_t pid = ::fork();
    // _exit and not exit: the child shares copies of the test's stdio buffers and exit handlers,
    // and must neither flush the one nor run the other.
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

}  // namespace

TEST(RecoveryStore, OffersOnlyCopiesOfEndedProcessesOfTheProgram) {
    kit::testing::TempDir dir;
    const RecoveryStore store(dir / "recovery");
    const std::int64_t gone = endedProcess();
    store.write({"animed", "levels", "/home/a/Cave.map", 200, gone}, kit::Bytes{1, 2});
    store.write({"animed", "animation", "", 100, gone}, kit::Bytes{3});
    store.write({"animed", "levels", "/x.map", 300, ::getpid()}, kit::Bytes{4});  // still running
    store.write({"spriteedit", "sheet", "/s.bmp", 50, gone}, kit::Bytes{5});
    // Records that are not whole or not ours are passed over.
    dir.write("recovery/animed-1-levels.record", std::string("tilekit recovery 1\nprogram=animed\n"));
    // Well formed and of an ended process, but its file name does not have the program-pid-kind
    // form and no data file lies beside it.
    dir.write("recovery/other.record", kit::formatRecoveryRecord({"animed", "levels", "/y.map", 1, gone}));

    // The copies were written with the times 200 and then 100, so the order checked below comes
    // from savedAt and not from the order of writing.
    const auto found = store.leftBehind("animed");
    // ASSERT and not EXPECT, because the lines below index into the result.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].record.kind, "animation");  // oldest first
    EXPECT_EQ(found[1].record.realPath, "/home/a/Cave.map");
    EXPECT_EQ(found[1].record.savedAt, 200);
    EXPECT_EQ(kit::readFile(found[1].data), (kit::Bytes{1, 2}));

    // Removes in both ways: by an entry found, which needs no store object, and by program, kind
    // and pid. The running process's copy was not among those offered, so the count falls from 2
    // to 1 through the first call alone, and the animation copy is the one left.
    RecoveryStore::remove(found[1]);
    store.remove("animed", "levels", ::getpid());
    EXPECT_EQ(store.leftBehind("animed").size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(found[1].data));
}

// A process killed a moment ago may not yet be reaped by its parent (or never be, by a parent
// that does not wait): it has ended, and its copy is offered at once.
TEST(RecoveryStore, ACopyOfAnEndedProcessNotYetReapedIsOffered) {
    kit::testing::TempDir dir;
    const RecoveryStore store(dir / "recovery");
    // The child sleeps until it is killed, so it is certain to be alive while its identity is read
    // for the record.
    const pid_t child = ::fork();
    if (child == 0) {
        ::pause();
        ::_exit(0);
    }
    store.write({"animed", "levels", "/home/a/Cave.map", 200, child, kit::processIdentity(child)}, kit::Bytes{1});
    ::kill(child, SIGKILL);
    // Ended, not reaped: the system still lists the process until it is waited for.
    siginfo_t info{};
    // WNOWAIT reports the end of the child but leaves it waitable, so it stays a zombie during the
    // checks; the waitpid at the end reaps it. Blocking here also makes sure that the signal has
    // taken effect before processRuns is asked.
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT), 0);
    // Signal 0 can still be sent to a zombie, so a test by kill alone would take this process for
    // a running one.
    EXPECT_FALSE(kit::processRuns(child));
    EXPECT_EQ(store.leftBehind("animed").size(), 1u);
    ::waitpid(child, nullptr, 0);
}

TEST(RecoveryStore, RecordsReadBackAndMalformedOnesAreRefused) {
    // The path holds a space, an equals sign, a line break and a backslash. In a format of
    // key=value lines these would split or change the value unless writing escapes them and
    // reading undoes it.
    const RecoveryRecord r{"animed", "levels", "/a b/Cave=1\n\\x.map", 1734000000, 4242};
    RecoveryRecord back;
    ASSERT_TRUE(kit::parseRecoveryRecord(kit::formatRecoveryRecord(r), back));
    EXPECT_EQ(back.realPath, r.realPath);
    EXPECT_EQ(back.savedAt, r.savedAt);
    EXPECT_EQ(back.pid, r.pid);
    // Refused in turn: an empty text, a version 2 heading without its keys, a time that is not a
    // number, and a key that version 1 does not know.
    for (const char* bad :
         {"", "tilekit recovery 2\n", "tilekit recovery 1\nprogram=a\nkind=b\npath=\nsaved=x\npid=1\n",
          "tilekit recovery 1\nprogram=a\nkind=b\npath=\nsaved=1\npid=1\nextra=1\n"})
        EXPECT_FALSE(kit::parseRecoveryRecord(bad, back)) << bad;

    // The process's identity reads back; a record of the first version has none.
    const RecoveryRecord withProcess{"animed", "levels", "", 5, 77, {"d687-47bb", 73141}};
    ASSERT_TRUE(kit::parseRecoveryRecord(kit::formatRecoveryRecord(withProcess), back));
    EXPECT_EQ(back.process.bootId, "d687-47bb");
    EXPECT_EQ(back.process.startTicks, 73141);
    // The record is read into the same object as the one before, so the empty bootId also shows
    // that no identity lingers from the earlier parse.
    ASSERT_TRUE(kit::parseRecoveryRecord("tilekit recovery 1\nprogram=a\nkind=b\npath=\nsaved=1\npid=9\n", back));
    EXPECT_EQ(back.pid, 9);
    EXPECT_EQ(back.process.bootId, "");

    // A whole version 2 record. Most cases below change a single line of it, so the problem
    // reported can be traced to that line.
    const std::string good = "tilekit recovery 2\nprogram=a\nkind=b\npath=\nsaved=1\npid=9\nboot=x\nstarted=3\n";
    ASSERT_TRUE(kit::parseRecoveryRecord(good, back));
    // The line must occur in the good record: find would otherwise give npos, and replace throws
    // out_of_range for that position.
    auto replaced = [&](const std::string& line, const std::string& by) {
        std::string text = good;
        text.replace(text.find(line), line.size(), by);
        return text;
    };
    // The first case both repeats program and loses pid, and the repeated key is what gets
    // reported. The number cases show that neither trailing letters, a leading blank nor an empty
    // value is accepted, and "kind=" shows that a key may be present and still be refused for its
    // empty value.
    const struct {
        std::string text;
        std::string problem;
    } refused[] = {
        {replaced("pid=9\n", "program=b\n"), "its key program is given twice"},
        {replaced("pid=9\n", ""), "its key pid is missing"},
        {replaced("saved=1\n", "saved=12abc\n"), "its saved is not a number: \"12abc\""},
        {replaced("pid=9\n", "pid= 9\n"), "its pid is not a number: \" 9\""},
        {replaced("started=3\n", "started=\n"), "its started is not a number: \"\""},
        {replaced("boot=x\n", "boot\n"), "it has a line that is no key of a record: \"boot\""},
        {replaced("kind=b", "kind="), "it names no program or kind"},
        {"tilekit recovery 2x\n", "it is not a recovery record of this kit"},
    };
    for (const auto& [text, problem] : refused) {
        std::string why;
        EXPECT_FALSE(kit::parseRecoveryRecord(text, back, &why)) << text;
        EXPECT_EQ(why, problem) << text;
    }
}

// After a restart of the machine, or once the number went to another program, the process
// that wrote a copy is gone even though a process of its number runs.
TEST(RecoveryStore, ACopyIsOfferedWhenItsProcessNumberNowBelongsToAnotherProcess) {
    kit::testing::TempDir dir;
    const RecoveryStore store(dir / "recovery");
    const std::int64_t self = ::getpid();
    const kit::ProcessIdentity me = kit::processIdentity(self);
    // Without a boot id and start time the records below could not be told apart from one of the
    // running process.
    if (me.bootId.empty() || me.startTicks == 0) GTEST_SKIP() << "the system gives no process identity";
    // All four copies carry this process's own number. The first matches its identity in full, the
    // second is one tick off in the start time, the third differs only in the boot id, and the
    // last is a version 1 record with no identity, for which the number alone has to decide.
    store.write({"animed", "mine", "", 1, self, me}, kit::Bytes{1});
    store.write({"animed", "later", "", 2, self, {me.bootId, me.startTicks + 1}}, kit::Bytes{2});
    store.write({"animed", "reboot", "", 3, self, {"another-boot", me.startTicks}}, kit::Bytes{3});
    dir.write("recovery/animed-" + std::to_string(self) + "-old.record",
              "tilekit recovery 1\nprogram=animed\nkind=old\npath=\nsaved=4\npid=" + std::to_string(self) + "\n");
    dir.write("recovery/animed-" + std::to_string(self) + "-old.data", kit::Bytes{4});
    std::vector<std::string> kinds;
    for (const auto& entry : store.leftBehind("animed")) kinds.push_back(entry.record.kind);
    // The copies "mine" and "old" count as belonging to a running process and are held back; the
    // other two come in the order of their times, 2 and 3.
    EXPECT_EQ(kinds, (std::vector<std::string>{"later", "reboot"}));
}

TEST(RecoveryStore, RecordsThatCannotBeReadAreListedAndGoWithTheirCopies) {
    kit::testing::TempDir dir;
    const RecoveryStore store(dir / "recovery");
    const std::int64_t gone = endedProcess();
    store.write({"animed", "levels", "/a.map", 1, gone}, kit::Bytes{1});
    const std::string base = "recovery/animed-" + std::to_string(gone);
    dir.write(base + "-animation.record",
              "tilekit recovery 2\nprogram=animed\nprogram=animed\nkind=animation\npath=\nsaved=1\nboot=\nstarted=0\n");
    dir.write(base + "-animation.data", kit::Bytes{2});
    dir.write(base + "-library.record", kit::formatRecoveryRecord({"animed", "library", "", 1, gone}));  // no copy
    dir.write(base + "-sheet.record", kit::formatRecoveryRecord({"animed", "levels", "", 1, gone}));     // other name
    dir.write(base + "-later.record", std::string("tilekit recovery 7\nwhatever\n"));  // a later kit's
    dir.write("recovery/spriteedit-1-sheet.record", std::string("junk"));              // another program's

    // Unlike leftBehind, scan also hands back the records it could not use, each with its reason.
    const kit::RecoveryScan found = store.scan("animed");
    ASSERT_EQ(found.copies.size(), 1u);
    std::vector<std::pair<std::string, std::string>> unreadable;
    for (const auto& entry : found.unreadable)
        unreadable.emplace_back(entry.recordFile.filename().string(), entry.problem);
    // Sorted by file name, so the comparison does not hang on the order in which scan lists them.
    std::sort(unreadable.begin(), unreadable.end());
    const std::string name = "animed-" + std::to_string(gone);
    EXPECT_EQ(unreadable, (std::vector<std::pair<std::string, std::string>>{
                              {name + "-animation.record", "its key program is given twice"},
                              {name + "-library.record", "its copy " + name + "-library.data is missing"},
                              {name + "-sheet.record", "it is not the record its name says"}}));
    // Dismissing takes an unreadable record as well as a good copy, and the data file beside the
    // record goes with it, as for animation here.
    for (const auto& entry : found.unreadable) store.dismiss(entry);
    store.dismiss(found.copies[0]);
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir / "recovery"))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    // The record of a later version and the one of another program were not listed as unreadable,
    // and they must survive: neither is this program's to delete.
    EXPECT_EQ(left, (std::vector<std::string>{name + "-later.record", "spriteedit-1-sheet.record"}));
}

// A read-only recovery folder: a copy cannot be written and says why; one that cannot be
// removed is noted beside the folder and not offered again.
TEST(RecoveryStore, AReadOnlyFolderSaysWhyAndDismissedCopiesAreNotOfferedAgain) {
    kit::testing::TempDir dir;
    const std::filesystem::path folder = dir / "recovery";
    std::filesystem::create_directory(folder);
    const RecoveryStore store(folder);
    const std::int64_t gone = endedProcess();
    // The first function fills the folder and the second works on it while it is read-only. The
    // second returns a number of its own for each failed check, so the code compared at the end
    // tells which one it was; 0 means that all passed.
    const int code = kit::testing::inReadOnlyFolder(
        folder,
        [&] {
            store.write({"animed", "levels", "/a.map", 1, gone}, kit::Bytes{1});
            store.write({"animed", "animation", "/a.bam", 2, gone}, kit::Bytes{2});
        },
        [&] {
            try {
                store.write({"animed", "library", "", 3, ::getpid()}, kit::Bytes{3});
                return 1;
            } catch (const kit::Error& e) {
                // Permission bits do not stop root, so for root the folder is a read-only mount
                // and the system's reason differs from the one other users get.
                const std::string reason = ::geteuid() == 0 ? "Read-only file system" : "Permission denied";
                if (e.message() != reason + " in " + folder.string()) return 2;
            }
            auto found = store.leftBehind("animed");
            if (found.size() != 2) return 3;
            // The oldest comes first, so this dismisses levels (time 1) and leaves animation (time
            // 2).
            store.dismiss(found[0]);
            found = store.leftBehind("animed");
            if (found.size() != 1 || found[0].record.kind != "animation") return 4;
            if (!std::filesystem::exists(found[0].data)) return 5;
            store.dismiss(found[0]);
            if (!store.leftBehind("animed").empty()) return 6;
            // Writable again: the copies dismissed go.
            const int writable = ::geteuid() == 0 ? ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT, nullptr)
                                                  : ::chmod(folder.c_str(), 0755);
            if (writable != 0) return 7;
            // The order of the two operands matters: leftBehind is the call that clears away the
            // dismissed files, and only then is the folder looked at.
            if (!store.leftBehind("animed").empty() || !std::filesystem::is_empty(folder)) return 8;
            return 0;
        });
    if (code == 77) GTEST_SKIP() << "needs mount namespaces for a read-only file system";
    EXPECT_EQ(code, 0);
}

TEST(RecoveryStore, TheFolderFollowsXdgStateHome) {
    // The values are copied into strings because a later setenv may invalidate the pointers that
    // getenv returned.
    const char* old = std::getenv("XDG_STATE_HOME");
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
