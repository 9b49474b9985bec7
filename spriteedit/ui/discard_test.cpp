// Every action of the window that would discard a modified sheet asks first.
#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

#include "common/core/file_io.h"
#include "common/core/recovery_store.h"
#include "common/testing/scripted_prompts.h"
#include "common/testing/temp_dir.h"
#include "spriteedit/core/test_sheets.h"
#include "spriteedit/ui/main_window.h"
#include "spriteedit/ui/window_steps_test.h"

using namespace spriteedit;
using namespace spriteedit::testing;
using kit::SaveChoice;

namespace {

// `held` is the set of buttons down after the event, so a release passes NoButton. A move names no
// button of its own, as in Qt's real events. sendEvent delivers at once, so the effect can be
// checked on return.
void mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

// Runs three actions with four answers each, twelve rounds, every one with its own directory,
// prompts and window. The clean sheet is paired with Cancel on purpose: if a question were asked
// after all, that answer would stop the action and the checks below would fail.
TEST(SpriteEditDiscarding, CloseCtrlKeyAndLoadAskAboutAModifiedSheet) {
    enum class Action { Exit, CtrlKey, Load };
    struct Answer {
        bool modified;
        SaveChoice choice;
    };
    for (const Action action : {Action::Exit, Action::CtrlKey, Action::Load})
        for (const Answer c : {Answer{false, SaveChoice::Cancel}, Answer{true, SaveChoice::Save},
                               Answer{true, SaveChoice::Discard}, Answer{true, SaveChoice::Cancel}}) {
            kit::testing::TempDir dir;
            // The window writes Sprite.bdi to the working directory, so each round needs its own
            // for the check that the file exists. Declared before the window, the directory also
            // outlives it.
            kit::testing::ScopedCwd cwd(dir.path());
            dir.write("s16.bmp", encodeSheet(spriteedit::testing::patternSheet(16)));
            dir.write("other.bmp", encodeSheet(spriteedit::testing::patternSheet(32)));
            kit::testing::ScriptedPrompts prompts;
            MainWindow w(prompts);
            w.show();
            prompts.files.push_back(QString::fromStdString((dir / "s16.bmp").string()));
            w.openSheet();
            const std::string what = std::to_string(static_cast<int>(action)) + (c.modified ? " modified" : " clean") +
                                     " answer " + std::to_string(static_cast<int>(c.choice));
            QWidget* view = w.findChild<QWidget*>("Paintbox1");
            if (c.modified) {
                // The swatches are 12 by 8 pixels and run down columns of 32: x 17 is column 1, y
                // 19 is row 2, so the entry is 1 * 32 + 2 = 34.
                choosePaletteEntry(w, QPoint(12 + 5, 8 * 2 + 3));  // colour 34
                mouse(view, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton);
                mouse(view, QEvent::MouseButtonPress, QPoint(3, 3), Qt::LeftButton);
                mouse(view, QEvent::MouseButtonRelease, QPoint(3, 3), Qt::NoButton);
            }
            // Guards the set-up: if the click had changed nothing, the rounds meant for a modified
            // sheet would test a clean one.
            ASSERT_EQ(w.isWindowModified(), c.modified) << what;
            const SpriteSheet edited = w.sheet();
            // Drops what opening s16.bmp left in the prompts, so that the questions and errors
            // checked below come from the action alone.
            prompts.clear();
            prompts.saveChoices = {c.choice};
            prompts.files.push_back(QString::fromStdString((dir / "saved.bmp").string()));  // the save dialog
            // The file answers are used in order. With Save the queue is saved.bmp, then
            // other.bmp; without it no save dialog opens, and a leftover saved.bmp would be handed
            // to the load dialog instead.
            if (c.choice != SaveChoice::Save) prompts.files.clear();
            prompts.files.push_back(QString::fromStdString((dir / "other.bmp").string()));  // the load dialog
            switch (action) {
                case Action::Exit: triggerAction(w, "Exit1"); break;
                case Action::CtrlKey:
                    pressKeyOnWindow(w, Qt::Key_K, Qt::ControlModifier);
                    break;  // no shortcut of the window
                case Action::Load: w.openSheet(); break;
            }
            // A clean sheet goes on whatever the scripted choice, since nobody is asked; a
            // modified one is stopped by Cancel alone.
            const bool goOn = !c.modified || c.choice != SaveChoice::Cancel;
            // Comparing the whole list also proves that the question comes once, and not at all
            // for a clean sheet.
            EXPECT_EQ(prompts.saveQuestions(),
                      c.modified ? QStringList{QString("Save changes to s16.bmp before %1?")
                                                   .arg(action == Action::Load ? "opening another file" : "closing")}
                                 : QStringList{})
                << what;
            EXPECT_TRUE(prompts.errors().isEmpty()) << what;
            const bool saved = c.modified && c.choice == SaveChoice::Save;
            EXPECT_EQ(std::filesystem::exists(dir / "saved.bmp"), saved) << what;
            if (saved) {
                SpriteSheet back;
                loadSheetInto((dir / "saved.bmp").string(), back);
                // The size tells which sheet was saved: 16 is the edited one, 32 would be
                // other.bmp, loaded before the save.
                EXPECT_EQ(back.cellSize, 16) << what;
            }
            if (action == Action::Load) {
                // The two files differ in cell size, so 32 means that other.bmp replaced the sheet
                // and 16 that the old one stayed.
                EXPECT_EQ(w.sheet().cellSize, goOn ? 32 : 16) << what;
                if (!goOn) {
                    EXPECT_TRUE(w.sheet().working == edited.working) << what;
                }
            } else {
                EXPECT_EQ(w.isVisible(), !goOn) << what;
                // The settings are written only by a close that happens.
                EXPECT_EQ(std::filesystem::exists(dir / "Sprite.bdi"), goOn) << what;
            }
            // Clean after a save or a load; a sheet discarded by a close stays as it was.
            const bool loaded = action == Action::Load && goOn;
            // For example, Discard leaves the sheet modified after Exit, but clean after Load,
            // because the new sheet has taken its place.
            EXPECT_EQ(w.isWindowModified(), c.modified && !saved && !loaded) << what;
        }
}

TEST(SpriteEditRecovery, ACopyLeftByAnEndedProcessIsOfferedOnceAndRecovered) {
    kit::testing::TempDir dir;
    kit::testing::ScopedCwd cwd(dir.path());
    // A copy counts as left behind when its process has ended, so a real process id is needed that
    // no longer runs. The child leaves by _exit, without running the test program's exit handlers,
    // and waitpid reaps it, so that it does not linger as a zombie.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const kit::RecoveryStore store;
    SpriteSheet edited = spriteedit::testing::patternSheet(16);
    // One changed cell sets the copy apart from the plain pattern. No s16.bmp is written to the
    // directory, so the recovered content can come from the copy alone.
    edited.cells[3][5] = 77;
    store.write({"spriteedit", "sheet", (dir / "s16.bmp").string(), 1700000000, gone}, encodeSheet(edited));
    struct Case {
        kit::RecoverChoice choice;
        bool recovered, offeredAgain;
    };
    // The order matters: Later keeps the copy, which gives the second window something to offer,
    // and Discard then removes it. That is why the copy is written again before the Recover case.
    for (const Case c :
         {Case{kit::RecoverChoice::Later, false, true}, Case{kit::RecoverChoice::Discard, false, false}}) {
        kit::testing::ScriptedPrompts prompts;
        prompts.recoverChoices = {c.choice};
        // The offer is made while the window is being constructed; it need not be shown.
        MainWindow w(prompts);
        ASSERT_EQ(prompts.asked.size(), 1u);
        // Only the start of the text is compared, as the time that follows depends on how it is
        // formatted.
        EXPECT_TRUE(prompts.asked[0].text.startsWith(
            "spriteedit did not close properly. Recover the unsaved changes to s16.bmp (saved at "))
            << prompts.asked[0].text.toStdString();
        EXPECT_FALSE(w.isWindowModified());
        EXPECT_EQ(store.leftBehind("spriteedit").size(), c.offeredAgain ? 1u : 0u);
    }
    store.write({"spriteedit", "sheet", (dir / "s16.bmp").string(), 1700000000, gone}, encodeSheet(edited));
    kit::testing::ScriptedPrompts prompts;
    prompts.recoverChoices = {kit::RecoverChoice::Recover};
    MainWindow w(prompts);
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join('\n').toStdString();
    // Recovered edits are not in the sheet's file yet, so the window has to count as modified.
    EXPECT_TRUE(w.isWindowModified());
    EXPECT_EQ(w.document().fileName(), QString::fromStdString((dir / "s16.bmp").string()));
    EXPECT_EQ(encodeSheet(w.sheet()), encodeSheet(edited));
    EXPECT_TRUE(store.leftBehind("spriteedit").empty());
}

// A second copy of a sheet would replace the first one recovered: the window asks, and Cancel
// keeps the second for the next start.
TEST(SpriteEditRecovery, ASecondCopyAsksBeforeReplacingTheFirst) {
    kit::testing::TempDir dir;
    kit::testing::ScopedCwd cwd(dir.path());
    const kit::RecoveryStore store;
    // The two sheets differ in a single cell, 77 against 78, so comparing the encoded sheets tells
    // which one the window holds.
    SpriteSheet first = spriteedit::testing::patternSheet(16), second = first;
    first.cells[3][5] = 77;
    second.cells[3][5] = 78;
    store.write({"spriteedit", "sheet", (dir / "a.bmp").string(), 100, kit::testing::endedProcess()},
                encodeSheet(first));
    store.write({"spriteedit", "sheet", (dir / "b.bmp").string(), 200, kit::testing::endedProcess()},
                encodeSheet(second));
    kit::testing::ScriptedPrompts prompts;
    // Both copies are accepted. Recovering a.bmp leaves the window modified, so accepting b.bmp
    // brings up the save question, and its Cancel keeps a.bmp in place.
    prompts.recoverChoices = {kit::RecoverChoice::Recover, kit::RecoverChoice::Recover};
    prompts.saveChoices = {SaveChoice::Cancel};
    {
        MainWindow w(prompts);
        EXPECT_EQ(prompts.saveQuestions(), QStringList{"Save changes to a.bmp before recovering another copy?"});
        EXPECT_EQ(encodeSheet(w.sheet()), encodeSheet(first));
        const auto left = store.leftBehind("spriteedit");
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left[0].record.realPath, (dir / "b.bmp").string());
        // Lets the window go without unsaved edits.
        w.document().state().markClean();
    }
    // Cancel kept the copy of b.bmp, so it is removed here and the test leaves none behind.
    for (const auto& entry : store.leftBehind("spriteedit")) kit::RecoveryStore::remove(entry);
}
