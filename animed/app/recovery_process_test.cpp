// A real animed window killed after edits: the next start recovers them byte for byte.
#include <gtest/gtest.h>
#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>

#include "common/core/file_io.h"
#include "common/testing/temp_dir.h"

// Runs the harness twice over one working folder. The first process edits, saves what it expects
// and is killed; the second recovers and writes what it holds, and the two sets of files must
// match.
TEST(RecoveryAfterAKill, TheNextStartRecoversTheEditsByteForByte) {
    kit::testing::TempDir dir;
    const std::filesystem::path work = dir / "work";
    std::filesystem::create_directory(work);
    kit::testing::copyDemoFolder(KIT_DEMO_DIR, work);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Both processes share this state folder, so the second finds the copies of the first, and
    // recovery data outside the test is not involved.
    env.insert("XDG_STATE_HOME", QString::fromStdString((dir / "state").string()));
    env.insert("QT_QPA_PLATFORM", "offscreen");

    QProcess edit;
    edit.setProcessEnvironment(env);
    edit.start(KIT_RECOVERY_HARNESS, {"edit", QString::fromStdString(work.string())});
    ASSERT_TRUE(edit.waitForStarted());
    QByteArray out;
    // Output can arrive in pieces, so it is gathered until the whole word is there. The loop also
    // ends when the harness exits or stays silent for 20 seconds.
    while (!out.contains("ready\n") && edit.state() == QProcess::Running && edit.waitForReadyRead(20000))
        out += edit.readAllStandardOutput();
    ASSERT_TRUE(out.contains("ready\n")) << out.toStdString() << edit.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(edit.processId()), SIGKILL);
    // The first process must be gone before the second starts on its copies.
    ASSERT_TRUE(edit.waitForFinished(10000));
    EXPECT_EQ(edit.exitStatus(), QProcess::CrashExit);

    QProcess recover;
    recover.setProcessEnvironment(env);
    recover.start(KIT_RECOVERY_HARNESS, {"recover", QString::fromStdString(work.string())});
    ASSERT_TRUE(recover.waitForFinished(30000));
    const std::string said = recover.readAllStandardOutput().toStdString();
    // The harness returns 0 only if both documents still count as modified after recovery, and 3
    // otherwise.
    EXPECT_EQ(recover.exitCode(), 0) << said << recover.readAllStandardError().toStdString();
    EXPECT_NE(said.find("recover: animed did not close properly. Recover the unsaved changes to Untitled (saved at "),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("Recover the unsaved changes to Emerald.bam (saved at "), std::string::npos) << said;
    EXPECT_EQ(kit::readFile(work / "recovered.map"), kit::readFile(work / "expected.map"));
    EXPECT_EQ(kit::readFile(work / "recovered.bam"), kit::readFile(work / "expected.bam"));
    // Without this, two equally unedited files would pass the comparison above.
    EXPECT_NE(kit::readFile(work / "recovered.bam"), kit::readFile(work / "Emerald.bam")) << "the edits are there";
    // The recovered copies are gone: nothing is offered again.
    std::size_t left = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir / "state" / "tilekit" / "recovery"))
        left += e.path().extension() == ".record";
    EXPECT_EQ(left, 0u);
}
