// Recovery copies as the windows keep and offer them, with real files in a folder of the test.
#include "common/ui/recovery_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <fstream>

#include "common/core/error.h"
#include "common/core/file_io.h"
#include "common/testing/scripted_prompts.h"
#include "common/testing/temp_dir.h"
#include "common/ui/document_state.h"
#include "common/ui/file_icons.h"
#include "common/ui/prompts.h"

namespace fs = std::filesystem;
using kit::RecoverChoice;
using kit::RecoveryStore;
using kit::SaveChoice;
using kit::testing::ScriptedPrompts;
using kit::testing::TempDir;

namespace {

// A document of bytes, as a window holds one: loading a copy makes it modified for its file,
// Save writes it there.
struct Document {
    QUndoStack stack;
    kit::DocumentState state{&stack};
    kit::Bytes content;

    kit::RecoveryLoader loader(const std::string& kind) {
        return {kind,
                [this](const kit::Bytes& data, const QString& path) {
                    if (data.size() < 2)
                        throw kit::Error(path.toStdString() + " ends before row 30 of level 4 is complete");
                    content = data;
                    state.setFileName(path);
                    state.markChanged();
                },
                [this] { return &state; },
                [this] {
                    kit::saveFileAtomic(state.fileName().toStdString(), content);
                    state.markClean();
                    return true;
                }};
    }
};

QString savedAt(std::int64_t seconds) { return QDateTime::fromSecsSinceEpoch(seconds).toString("yyyy-MM-dd HH:mm:ss"); }

std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// The copy is written under its own kind and goes with a save.
TEST(RecoveryWriter, KeepsACopyUnderItsKindWhileModifiedAndRemovesItOnASave) {
    TempDir dir;
    Document doc;
    const RecoveryStore store(dir / "recovery");
    kit::RecoveryWriter writer(
        doc.state, "prog", "levels", [&doc] { return [copy = doc.content] { return copy; }; }, store);
    doc.content = {1, 2, 3};
    doc.state.setFileName(QString::fromStdString((dir / "a.map").string()));
    doc.state.markChanged();
    writer.writeNow();
    const std::string base = "prog-" + std::to_string(::getpid()) + "-levels";
    EXPECT_EQ(namesIn(dir / "recovery"), (std::vector<std::string>{base + ".data", base + ".record"}));
    EXPECT_EQ(kit::readFile(dir / "recovery" / (base + ".data")), (kit::Bytes{1, 2, 3}));
    kit::RecoveryRecord record;
    const kit::Bytes text = kit::readFile(dir / "recovery" / (base + ".record"));
    ASSERT_TRUE(kit::parseRecoveryRecord(std::string(text.begin(), text.end()), record));
    EXPECT_EQ(record.realPath, (dir / "a.map").string());
    EXPECT_EQ(record.process.startTicks, kit::processIdentity(::getpid()).startTicks);

    doc.state.markClean();  // saved
    EXPECT_TRUE(namesIn(dir / "recovery").empty());
}

// A copy that cannot be written is told once, in a message and in the window's status bar,
// until a copy is written again.
TEST(RecoveryWriter, ACopyThatCannotBeWrittenIsToldOnce) {
    TempDir dir;
    dir.write("state", std::string("a file where the folder should be"));
    const fs::path folder = dir / "state" / "recovery";
    QMainWindow window;
    ScriptedPrompts prompts;
    Document doc;
    auto* writer = new kit::RecoveryWriter(
        doc.state, "prog", "levels", [&doc] { return [copy = doc.content] { return copy; }; }, RecoveryStore(folder),
        &window);
    writer->reportTo(prompts);
    doc.state.setFileName("/maps/levels.map");
    doc.state.markChanged();  // the first copy follows within a second, in the background
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.asked.empty(); }, 5000));
    const QString told =
        "Unsaved changes to levels.map cannot be kept for recovery: " + QString::fromStdString(std::strerror(ENOTDIR)) +
        " in " + QString::fromStdString(folder.string()) + ".";
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].kind, "warning");
    EXPECT_EQ(prompts.asked[0].text, told);
    EXPECT_EQ(window.statusBar()->currentMessage(), told);
    writer->writeNow();
    EXPECT_EQ(prompts.asked.size(), 1u);

    fs::remove(dir / "state");
    writer->writeNow();
    EXPECT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(namesIn(folder).size(), 2u);
    fs::remove_all(dir / "state");
    dir.write("state", std::string("again"));
    writer->writeNow();
    EXPECT_EQ(prompts.asked.size(), 2u);
}

// A window waits for its next event without pause: the failure is told as the first copy
// fails, not at the next copy half a minute later.
TEST(RecoveryWriter, AFailedFirstCopyIsToldAtOnce) {
    TempDir dir;
    dir.write("state", std::string("a file where the folder should be"));
    QMainWindow window;
    ScriptedPrompts prompts;
    Document doc;
    auto* writer = new kit::RecoveryWriter(
        doc.state, "prog", "levels", [&doc] { return [copy = doc.content] { return copy; }; },
        RecoveryStore(dir / "state" / "recovery"), &window);
    writer->reportTo(prompts);
    doc.state.setFileName("/maps/levels.map");
    doc.state.markChanged();
    const QDeadlineTimer deadline(kit::RecoveryWriter::kFirstCopyMs + 3000);
    while (prompts.asked.empty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(prompts.asked.size(), 1u);
}

// Two copies of one kind: the second asks to save the first, which goes to its file; Cancel
// keeps the second for the next start.
TEST(OfferRecovery, TwoCopiesOfOneKindKeepBoth) {
    for (const SaveChoice answer : {SaveChoice::Save, SaveChoice::Cancel}) {
        TempDir dir;
        const RecoveryStore store(dir / "recovery");
        const std::string first = (dir / "levels.map").string(), second = (dir / "other.map").string();
        store.write({"prog", "levels", first, 100, kit::testing::endedProcess()}, kit::Bytes{1, 1});
        store.write({"prog", "levels", second, 200, kit::testing::endedProcess()}, kit::Bytes{2, 2});
        Document doc;
        ScriptedPrompts prompts;
        prompts.recoverChoices = {RecoverChoice::Recover, RecoverChoice::Recover};
        prompts.saveChoices = {answer};
        kit::offerRecovery(prompts, "prog", {doc.loader("levels")}, store);
        QStringList kinds;
        for (const auto& r : prompts.asked) kinds << r.kind;
        EXPECT_EQ(kinds, (QStringList{"recover", "recover", "saveChanges"}));
        EXPECT_EQ(prompts.saveQuestions(), QStringList{"Save changes to levels.map before recovering another copy?"});
        if (answer == SaveChoice::Save) {
            EXPECT_EQ(kit::readFile(first), (kit::Bytes{1, 1}));
            EXPECT_EQ(doc.content, (kit::Bytes{2, 2}));
            EXPECT_EQ(doc.state.fileName().toStdString(), second);
            EXPECT_TRUE(doc.state.isModified());
            EXPECT_TRUE(store.leftBehind("prog").empty());
        } else {
            EXPECT_FALSE(fs::exists(first));
            EXPECT_EQ(doc.content, (kit::Bytes{1, 1}));
            const auto left = store.leftBehind("prog");
            ASSERT_EQ(left.size(), 1u);
            EXPECT_EQ(left[0].record.realPath, second);
        }
        // The copy recovered last is this process's own until the document's writer replaces
        // it: a crash before then loses nothing.
        const std::string own = "prog-" + std::to_string(::getpid()) + "-levels";
        EXPECT_EQ(kit::readFile(dir / "recovery" / (own + ".data")), doc.content);
        kit::RecoveryRecord record;
        const kit::Bytes text = kit::readFile(dir / "recovery" / (own + ".record"));
        ASSERT_TRUE(kit::parseRecoveryRecord(std::string(text.begin(), text.end()), record));
        EXPECT_EQ(record.savedAt, answer == SaveChoice::Save ? 200 : 100);
        EXPECT_EQ(record.process.startTicks, kit::processIdentity(::getpid()).startTicks);
    }
}

// A copy that cannot be read names the copy and offers Discard; Later keeps it.
TEST(OfferRecovery, ADamagedCopyNamesTheCopyAndOffersDiscard) {
    for (const RecoverChoice answer : {RecoverChoice::Later, RecoverChoice::Discard}) {
        TempDir dir;
        const RecoveryStore store(dir / "recovery");
        store.write({"prog", "levels", "/maps/levels.map", 1700000000, kit::testing::endedProcess()}, kit::Bytes{9});
        Document doc;
        ScriptedPrompts prompts;
        prompts.recoverChoices = {RecoverChoice::Recover, answer};
        kit::offerRecovery(prompts, "prog", {doc.loader("levels")}, store);
        ASSERT_EQ(prompts.asked.size(), 2u);
        EXPECT_EQ(prompts.asked[1].kind, "damagedCopy");
        EXPECT_EQ(prompts.asked[1].text, "The recovered copy of levels.map (saved at " + savedAt(1700000000) +
                                             ") cannot be read: it ends before row 30 of level 4 is complete.");
        EXPECT_FALSE(doc.state.isModified());
        EXPECT_EQ(store.leftBehind("prog").size(), answer == RecoverChoice::Later ? 1u : 0u);
    }
}

// A record that cannot be read is told once and goes with its copy.
TEST(OfferRecovery, ARecordThatCannotBeReadIsToldOnceAndRemoved) {
    TempDir dir;
    const RecoveryStore store(dir / "recovery");
    const std::string name = "prog-" + std::to_string(kit::testing::endedProcess()) + "-levels";
    fs::create_directories(dir / "recovery");
    dir.write("recovery/" + name + ".record", std::string("tilekit recovery 2\nprogram=prog\nprogram=prog\n"));
    dir.write("recovery/" + name + ".data", kit::Bytes{1, 2});
    Document doc;
    ScriptedPrompts prompts;
    kit::offerRecovery(prompts, "prog", {doc.loader("levels")}, store);
    EXPECT_EQ(prompts.messages(), QStringList{"The recovery record " + QString::fromStdString(name) +
                                              ".record cannot be read: its key program is given twice. It is "
                                              "removed with its copy."});
    EXPECT_TRUE(namesIn(dir / "recovery").empty());
    prompts.clear();
    kit::offerRecovery(prompts, "prog", {doc.loader("levels")}, store);
    EXPECT_TRUE(prompts.asked.empty());
}

// The file dialogs name a file's type by its name alone: the start of the file is never read
// (a file like /proc/kmsg never answers a read).
TEST(FileDialogs, NameFilesByTheirNamesAlone) {
    TempDir dir;
    const kit::Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    dir.write("picture", png);
    const QFileInfo info(QString::fromStdString((dir / "picture").string()));
    const kit::NameOnlyIconProvider& icons = kit::NameOnlyIconProvider::shared();
    ASSERT_NE(QFileIconProvider().type(info), icons.type(info)) << "Qt's provider reads the file";
    EXPECT_EQ(icons.type(info), QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment());

    // Every dialog of the prompts uses it.
    kit::QtPrompts prompts;
    const QAbstractFileIconProvider* used = nullptr;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
                used = dialog->iconProvider();
                dialog->reject();
            }
    });
    kit::Prompts::FileRequest request;
    request.startFolder = QString::fromStdString(dir.path().string());
    EXPECT_FALSE(prompts.openFile(request));
    EXPECT_EQ(used, &icons);
}
