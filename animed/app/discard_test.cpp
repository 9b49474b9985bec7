// Every action of the window that would discard a modified document asks first.
#include <gtest/gtest.h>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>
#include "animed/animation/ui/animation_page.h"
#include "animed/app/main_window.h"
#include "animed/levels/ui/about_panel.h"
#include "animed/levels/ui/level_document.h"
#include "animed/levels/ui/level_file_commands.h"
#include "animed/levels/ui/level_launches.h"
#include "animed/levels/ui/level_navigation.h"
#include "animed/levels/ui/level_page.h"
#include "animed/levels/ui/level_view_area.h"
#include "animed/levels/ui/level_view_input.h"
#include "animed/levels/ui/object_palette.h"
#include "animed/library/ui/image_lib_page.h"
#include "common/ui/document_state.h"

#include "animed/levels/core/level_set.h"
#include "animed/levels/core/native_map.h"
#include "common/core/file_io.h"
#include "common/core/recovery_store.h"
#include "common/testing/scripted_prompts.h"
#include "common/testing/temp_dir.h"
#include "common/ui/document_state.h"
#include "common/ui/number_field.h"
#include "common/ui/recovery_writer.h"
#include "imagelib/image_library.h"

namespace {

using kit::SaveChoice;

// A main window running in its own copy of the demo folder, with scripted answers in place of
// dialogs. The member order matters: destruction runs backwards, so the window goes before the
// prompts and launcher passed to it, and the working directory object goes before the folder.
struct Window {
    kit::testing::TempDir dir;
    std::unique_ptr<kit::testing::ScopedCwd> cwd;
    kit::testing::ScriptedPrompts prompts;
    kit::testing::RecordingLauncher launcher;
    std::unique_ptr<MainWindow> window;

    Window() {
        kit::testing::copyDemoFolder(KIT_DEMO_DIR, dir.path());
        cwd = std::make_unique<kit::testing::ScopedCwd>(dir.path());
        window = std::make_unique<MainWindow>(prompts, launcher);
        window->show();
        // Whatever was asked while the window started is dropped, so a test sees only the
        // questions its own actions cause.
        prompts.clear();
    }
    AnimationPage& animation() { return *window->animationPage(); }
    // Types into the real editor field rather than setting the map, so the edit takes the same
    // path as a user's and marks the document modified by itself. The old text is selected first,
    // so the keys replace it.
    void typeSlot12(const char* text) {
        auto* field = window->findChild<kit::NumberField*>("SlotEdit12");
        field->editor()->selectAll();
        QTest::keyClicks(field->editor(), text);
    }
    // Reads the document, not the field, to show that the typed number has arrived in record 1.
    int slot12() { return animation().document().map().records[1].imageSlots[12]; }
};

}  // namespace

// Runs four actions against four states of the map, each of the 16 combinations in a fresh window,
// and derives the expected question, file and slot value from the combination.
TEST(DiscardingActions, AskAboutTheAnimationMapAndDoAsAnswered) {
    enum class Action { Close, New, Open, LoadLibrary };
    struct Case {
        Action action;
        const char* name;
        const char* question;  // "closing" or "opening another file"
    };
    const Case actions[] = {{Action::Close, "close", "closing"},
                            {Action::New, "File > New", "closing"},
                            {Action::Open, "Open", "opening another file"},
                            {Action::LoadLibrary, "Load Image Library", "opening another file"}};
    struct Answer {
        bool modified;
        SaveChoice choice;
    };
    // The unmodified case is scripted with Cancel on purpose: if a question were asked after all,
    // the action would stop and the checks below would fail.
    const Answer answers[] = {
        {false, SaveChoice::Cancel}, {true, SaveChoice::Save}, {true, SaveChoice::Discard}, {true, SaveChoice::Cancel}};
    for (const Case& a : actions)
        for (const Answer& c : answers) {
            Window w;
            const std::string what = std::string(a.name) + (c.modified ? " modified" : " clean") + " answer " +
                                     std::to_string(static_cast<int>(c.choice));
            // The file's bytes and the slot's value are taken before the edit, as the reference
            // for whether the action saved and what a reread must bring back.
            const kit::Bytes onDisk = kit::readFile(w.dir / "Emerald.bam");
            const int original = w.slot12();
            if (c.modified) w.typeSlot12("42");
            ASSERT_EQ(w.window->isWindowModified(), c.modified) << what;
            w.prompts.saveChoices = {c.choice};
            // Answers the file dialog of Open and Load Image Library. Close and New have no use
            // for it and leave it in the queue.
            w.prompts.files.push_back(QString::fromStdString((w.dir / "Emerald.iml").string()));
            switch (a.action) {
                case Action::Close: w.window->close(); break;
                case Action::New: w.window->findChild<QAction*>("New1")->trigger(); break;
                case Action::Open:
                    QTest::mouseClick(w.window->findChild<QPushButton*>("OpenButton"), Qt::LeftButton);
                    break;
                case Action::LoadLibrary: w.window->findChild<QAction*>("LoadImageLibrary1")->trigger(); break;
            }
            // An unmodified map lets the action go on whatever the scripted choice, since nobody
            // asks for it.
            const bool goOn = !c.modified || c.choice != SaveChoice::Cancel;
            EXPECT_EQ(w.prompts.saveQuestions(),
                      c.modified ? QStringList{QString("Save changes to Emerald.bam before %1?").arg(a.question)}
                                 : QStringList{})
                << what;
            EXPECT_TRUE(w.prompts.errors().isEmpty()) << what << w.prompts.errors().join('\n').toStdString();
            const bool saved = c.modified && c.choice == SaveChoice::Save;
            // The file may change in exactly one case, a modified map answered with Save. Discard
            // and Cancel both have to leave it byte for byte as it was.
            EXPECT_EQ(kit::readFile(w.dir / "Emerald.bam") != onDisk, saved) << what;
            if (a.action == Action::Close) {
                EXPECT_EQ(w.window->isVisible(), !goOn) << what;
            } else {
                // Gone on: the new or reread map, clean; cancelled: the edit is there.
                const int expected = !goOn ? 42 : a.action == Action::New ? 0 : saved ? 42 : original;
                // After Save, Open rereads the 42 just written; after Discard it rereads the
                // original number. New gives 0 in both cases, and Cancel keeps the typed 42 in the
                // window.
                EXPECT_EQ(w.slot12(), expected) << what;
                EXPECT_EQ(w.window->isWindowModified(), !goOn) << what;
            }
        }
}

// The map is asked about before the level set, and a cancel at any point, even in the file dialog
// of the last document, has to keep the window open.
TEST(DiscardingActions, ClosingAsksAboutEachModifiedDocumentInTurn) {
    Window w;
    w.typeSlot12("42");
    // Writing a cell directly does not touch the document's state, so the change is marked by
    // hand. The same pair of steps is used in the tests below.
    w.window->levelPage()->document().levelSet().cell(1, 0, 0) = 5;
    w.window->levelPage()->document().state().markChanged();
    // Discard the map, save the level set through its dialog, which is cancelled: the
    // window stays, and so do the changes.
    w.prompts.saveChoices = {SaveChoice::Discard, SaveChoice::Save};
    // An empty entry stands for a cancelled file dialog, which turns the answer Save into a
    // refusal to close.
    w.prompts.files.push_back(std::nullopt);
    EXPECT_FALSE(w.window->close());
    EXPECT_EQ(w.prompts.saveQuestions(),
              (QStringList{"Save changes to Emerald.bam before closing?", "Save changes to Untitled before closing?"}));
    EXPECT_TRUE(w.window->isWindowModified());
    // Then saved for real.
    w.prompts.clear();
    // Both answers are scripted again, because the second attempt to close starts over with the
    // map.
    w.prompts.saveChoices = {SaveChoice::Discard, SaveChoice::Save};
    w.prompts.files.push_back(QString::fromStdString((w.dir / "levels.map").string()));
    w.prompts.answers.push_back(true);  // replace the levels.map there, which is not the set's own file
    EXPECT_TRUE(w.window->close());
    EXPECT_TRUE(std::filesystem::exists(w.dir / "levels.map"));
    EXPECT_FALSE(w.window->levelPage()->document().state().isModified());
}

// Exit at a bad character leads to closing the window, which asks a second time. Cancel there has
// to undo the whole open, including what was already read into the level set.
TEST(DiscardingActions, CancelAtTheCavesExitKeepsTheWindowAndTheSetAsBeforeTheOpen) {
    Window w;
    LevelPage& page = *w.window->levelPage();
    page.document().levelSet().cell(1, 0, 0) = 5;
    page.document().state().markChanged();
    // A copy of the whole set, so the comparison at the end would also notice a cell other than
    // the edited one being changed by the aborted read.
    const auto before = std::make_unique<levels::LevelSet>(page.document().levelSet());
    // One row of three cells; the % in the middle is the character the reader does not know.
    w.dir.write("a.caves", std::string("width=03\nheight=01\nmapstart\nZ%Z\n"));
    w.prompts.answers = {true};  // Exit at the unknown character
    // Discard answers the question before the open and Cancel the one before closing, in the order
    // the two texts are checked below.
    w.prompts.saveChoices = {SaveChoice::Discard, SaveChoice::Cancel};
    w.prompts.files.push_back(QString::fromStdString((w.dir / "a.caves").string()));
    page.fileCommands().openLevels();
    EXPECT_EQ(w.prompts.saveQuestions(), (QStringList{"Save changes to Untitled before opening another file?",
                                                      "Save changes to Untitled before closing?"}));
    EXPECT_TRUE(w.window->isVisible());
    EXPECT_TRUE(page.document().levelSet() == *before);
    EXPECT_TRUE(page.document().state().isModified());
}

TEST(DiscardingActions, ALibraryCopyLeftBehindIsRecoveredAsAModifiedLibrary) {
    // Yields the id of a process that has ended, so the copy counts as left behind. The child
    // leaves with _exit to skip the test program's exit handlers, and it is waited for because an
    // unreaped child would still hold its id.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    imagelib::ImageLibrary lib;
    lib.images.push_back(imagelib::makeImage(2, 2, "Rock", std::vector<std::uint8_t>(4, 7)));
    const kit::RecoveryStore store;
    store.write({"animed", "library", "/libs/Rocks.iml", 1700000000, gone}, imagelib::writeLibrary(lib));
    kit::testing::ScriptedPrompts prompts;
    // Scripted before the window is built, since the constructor itself offers the copies for
    // recovery.
    prompts.recoverChoices = {kit::RecoverChoice::Recover};
    kit::testing::RecordingLauncher launcher;
    {
        kit::testing::TempDir dir;
        kit::testing::copyDemoFolder(KIT_DEMO_DIR, dir.path());
        kit::testing::ScopedCwd cwd(dir.path());
        MainWindow window(prompts, launcher);
        EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join('\n').toStdString();
        ImageLibPage& page = *window.imageLibPage();
        ASSERT_EQ(page.editorLibrary().images.size(), 1u);
        EXPECT_EQ(page.editorLibrary().images[0].header.name(), "Rock");
        // The page takes the name stored with the copy. The test creates no file at that path, so
        // the contents can only come from the copy.
        EXPECT_EQ(page.libraryFileName(), "/libs/Rocks.iml");
        EXPECT_TRUE(page.document().state().isModified());
        EXPECT_TRUE(window.isWindowModified());
    }
    // Once recovered, the copy must not be offered again at the next start.
    EXPECT_TRUE(store.leftBehind("animed").empty());
}

namespace {

// A level set whose level 1 starts with `code`, as a window would have saved it.
kit::Bytes levelsWith(int code) {
    const auto set = std::make_unique<levels::LevelSet>();
    set->cell(1, 0, 0) = static_cast<std::uint8_t>(code);
    return levels::encodeLevelSet(*set);
}

// Counterpart of levelsWith: decodes a level file and returns the one cell that tells the copies
// apart.
int firstCell(const kit::Bytes& map) {
    const auto set = std::make_unique<levels::LevelSet>();
    levels::readNativeMap(map, "levels.map", *set);
    return set->cell(1, 0, 0);
}

}  // namespace

// Two windows on one level file were killed: both copies are kept, the first saved to its file
// before the second is recovered into the window.
TEST(DiscardingActions, TwoLevelCopiesLeftBehindAreBothKept) {
    kit::testing::TempDir files;
    const std::string map = (files / "levels.map").string();
    const kit::RecoveryStore store;
    // The cell value identifies each copy: 5 is recovered first and has to end up in the file, 6
    // comes second and has to end up in the window.
    store.write({"animed", "levels", map, 100, kit::testing::endedProcess()}, levelsWith(5));
    store.write({"animed", "levels", map, 200, kit::testing::endedProcess()}, levelsWith(6));
    kit::testing::ScriptedPrompts prompts;
    // Two recoveries but only one save: the question comes up when the second copy would replace
    // the first, which is modified and not yet in its file.
    prompts.recoverChoices = {kit::RecoverChoice::Recover, kit::RecoverChoice::Recover};
    prompts.saveChoices = {SaveChoice::Save};
    prompts.files.push_back(QString::fromStdString(map));  // Save's dialog
    kit::testing::RecordingLauncher launcher;
    kit::testing::TempDir dir;
    kit::testing::copyDemoFolder(KIT_DEMO_DIR, dir.path());
    const kit::testing::ScopedCwd cwd(dir.path());
    {
        MainWindow window(prompts, launcher);
        EXPECT_EQ(prompts.saveQuestions(), QStringList{"Save changes to levels.map before recovering another copy?"});
        EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join('\n').toStdString();
        // The file now holds the first copy, although the test itself never wrote it; only the
        // Save answer can have put it there.
        EXPECT_EQ(firstCell(kit::readFile(map)), 5);
        LevelPage& page = *window.levelPage();
        EXPECT_EQ(page.document().levelSet().cell(1, 0, 0), 6);
        EXPECT_TRUE(page.document().state().isModified());
        EXPECT_TRUE(store.leftBehind("animed").empty());
        // The second copy is still unsaved at this point; marking it clean ends the test without a
        // pending change.
        page.document().state().markClean();
    }
}

// A damaged copy names the copy, not the level file, and Discard removes it.
TEST(DiscardingActions, ADamagedLevelCopyNamesTheCopyAndCanBeDiscarded) {
    kit::Bytes damaged = levelsWith(5);
    // Half of a valid file: the beginning can be read, but the data stops too early, which is the
    // reason the message has to give.
    damaged.resize(damaged.size() / 2);
    const kit::RecoveryStore store;
    store.write({"animed", "levels", "/maps/levels.map", 100, kit::testing::endedProcess()}, damaged);
    kit::testing::ScriptedPrompts prompts;
    // The first answer tries to recover the copy, the second answers the question that follows
    // when reading fails.
    prompts.recoverChoices = {kit::RecoverChoice::Recover, kit::RecoverChoice::Discard};
    kit::testing::RecordingLauncher launcher;
    kit::testing::TempDir dir;
    kit::testing::copyDemoFolder(KIT_DEMO_DIR, dir.path());
    const kit::testing::ScopedCwd cwd(dir.path());
    {
        MainWindow window(prompts, launcher);
        // Asserted rather than expected, because the lines below index the second question.
        ASSERT_EQ(prompts.asked.size(), 2u);
        EXPECT_EQ(prompts.asked[1].kind, "damagedCopy");
        EXPECT_TRUE(prompts.asked[1].text.startsWith("The recovered copy of levels.map (saved at "))
            << prompts.asked[1].text.toStdString();
        EXPECT_TRUE(prompts.asked[1].text.contains(") cannot be read: it ends before "))
            << prompts.asked[1].text.toStdString();
        // The folder must not appear, or the message would seem to blame the level file itself,
        // which may be intact.
        EXPECT_FALSE(prompts.asked[1].text.contains("/maps/")) << prompts.asked[1].text.toStdString();
        // The failed recovery has to leave the level document as it was, without a half-read set
        // marked as changed.
        EXPECT_FALSE(window.levelPage()->document().state().isModified());
    }
    EXPECT_TRUE(store.leftBehind("animed").empty());
}

// Each page's document is copied under its own kind: the copies never overwrite each other.
TEST(DiscardingActions, EachPagesCopyIsKeptUnderItsOwnKind) {
    Window w;
    ImageLibPage& library = *w.window->imageLibPage();
    LevelPage& levelPage = *w.window->levelPage();
    // Only marked, not edited: the flag alone is enough for a copy to be written.
    library.document().state().markChanged();
    w.animation().document().map().records[5].imageSlots[9] = 1234;
    w.animation().document().state().markChanged();
    levelPage.document().levelSet().cell(1, 0, 0) = 7;
    levelPage.document().state().markChanged();
    // Writes the copies at once, so the test need not wait for the writers to act by themselves.
    for (kit::RecoveryWriter* writer : w.window->recoveryWriters()) writer->writeNow();
    const kit::RecoveryStore store;
    // The process id in the name keeps copies of several running programs apart, and the kind
    // after it keeps the pages of one window apart.
    const std::string base = "animed-" + std::to_string(::getpid()) + "-";
    // snapshot returns a function that produces the bytes, hence the second pair of parentheses.
    // The copy has to equal what the document would give now.
    EXPECT_EQ(kit::readFile(store.folder() / (base + "library.data")), library.document().snapshot()());
    EXPECT_EQ(kit::readFile(store.folder() / (base + "animation.data")), w.animation().document().snapshot()());
    EXPECT_EQ(firstCell(kit::readFile(store.folder() / (base + "levels.data"))), 7);
    // Becoming clean removes a document's copy, so this also leaves the folder without files from
    // this test.
    for (kit::DocumentState* document :
         {&library.document().state(), &w.animation().document().state(), &levelPage.document().state()})
        document->markClean();
    EXPECT_FALSE(std::filesystem::exists(store.folder() / (base + "library.data")));
}

// A recovery folder that cannot be written is told for each page's document, so nobody takes an
// edit for protected when it is not.
TEST(DiscardingActions, EachPagesCopyThatCannotBeKeptIsTold) {
    const kit::RecoveryStore store;
    // A plain file takes the folder's place, so no copy can be written below it, even by a user
    // whom permissions would not stop. The parent is created first because it may not exist yet.
    std::filesystem::remove_all(store.folder());
    std::filesystem::create_directories(store.folder().parent_path());
    std::ofstream(store.folder()) << "a file where the folder should be";
    Window w;
    w.window->imageLibPage()->document().state().markChanged();
    w.animation().document().state().markChanged();
    w.window->levelPage()->document().state().markChanged();
    for (kit::RecoveryWriter* writer : w.window->recoveryWriters()) writer->writeNow();
    // Counts only the warnings about recovery, so another prompt would not disturb the result. One
    // is expected from each of the three documents.
    int told = 0;
    for (const auto& asked : w.prompts.asked)
        if (asked.kind == "warning" && asked.text.contains("cannot be kept for recovery")) ++told;
    EXPECT_EQ(told, 3);
    // Without this the file would stay in the folder's place and block the store for whatever runs
    // next.
    std::filesystem::remove(store.folder());
}
