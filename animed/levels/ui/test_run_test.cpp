// The test run in the game runtime, the Development menu and the About panel.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "animed/levels/core/native_map.h"
#include "animed/levels/ui/game_command.h"
#include "animed/levels/ui/level_page_fixture.h"
#include "animed/levels/ui/properties_panel.h"
#include "animed/levels/ui/test_run.h"
#include "common/core/error.h"
#include "common/core/file_io.h"
#include "common/core/ini_file.h"
#include "common/ui/launcher.h"

using namespace levels_test;

namespace {

// The bytes are taken as they are, so comparisons also cover the line ends.
std::string text(const kit::testing::TempDir& dir, const std::string& name) {
    const kit::Bytes b = dir.read(name);
    return std::string(b.begin(), b.end());
}

// Offers two ways to run: the fixture's own page uses the recording launcher, whose requests can
// be inspected, while tests that build their own LevelPage pass `real` to start actual processes.
class TestRunTest : public PageTest {
protected:
    // A stand-in runtime that keeps a copy of Opt.bdi as it found it.
    void writeRuntime() {
        // Both names are relative, so seen.bdi appears in the start folder only if the script is
        // also run there.
        dir.write("Rivirav.exe", std::string("#!/bin/sh\ncp Opt.bdi seen.bdi\n"));
        std::filesystem::permissions(dir / "Rivirav.exe", std::filesystem::perms::owner_all);
    }
    // Writes straight into the level set, so no commands are recorded on the way. The level is 3 x
    // 2, which makes (2, 1) its last cell.
    void prepareLevel7() {
        page->fileCommands().openLevels();
        set().setCurrentLevel(7);
        header(7).setWidth(3);
        header(7).setHeight(2);
        header(7).setYam(1, 1, 1, levels::kYamRandom);
        set().cell(7, 2, 1) = 13;
    }
    kit::ProcessLauncher real;
};

// Has a comment, sections on both sides of [Messages], a foreign key inside it and CRLF line ends,
// all of which must survive a rewrite. TestLevel is absent, so the run has to add it.
const std::string kSettings =
    "; runtime "
    "options\r\n[Screen]\r\nMode=2\r\n\r\n[Messages]\r\nTesting=0\r\nGreeting=hello\r\n[Sound]\r\nVolume=7\r\n";

TEST_F(TestRunTest, RunsTheRuntimeWithTheLevelAndTheTestingFlag) {
    writeRuntime();
    dir.write("Opt.bdi", kSettings);
    LevelPage p({prompts, real, library, strip, 255});
    p.launches().setStartFolder(dir.path());
    p.fileCommands().openLevels();
    p.document().levelSet().setCurrentLevel(7);
    p.document().levelSet().header(7).setWidth(3);
    p.document().levelSet().header(7).setHeight(2);
    p.document().levelSet().header(7).setYam(1, 1, 1, levels::kYamRandom);
    p.document().levelSet().cell(7, 2, 1) = 13;

    // The click happens while the working folder is somewhere else, so the run must go by the
    // start folder and not by where the program happens to be.
    kit::testing::TempDir elsewhere;
    kit::testing::ScopedCwd cwd(elsewhere.path());
    QTest::mouseClick(p.findChild<QToolButton*>("BitBtn7"), Qt::LeftButton);
    ASSERT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join("; ").toStdString();

    const kit::Bytes tmp = dir.read("test.tmp");
    EXPECT_EQ(tmp, levels::encodeTestLevel(p.document().levelSet()));
    // The last term is the cells, one byte each: 3 x 2 = 6. They are stored row by row, so cell
    // (2, 1) is at 1 * 3 + 2 = 5, the offset checked below.
    ASSERT_EQ(tmp.size(), 16u + 358u + 6u);
    EXPECT_EQ(tmp[16 + 5], levels::kYamRandom) << "the test file keeps Yam Random";
    EXPECT_EQ(tmp[16 + 358 + 5], 13);

    // The script's copy shows the flag as the runtime met it; Opt.bdi itself is already back at 0
    // by now.
    const auto seen = kit::IniFile::parse(text(dir, "seen.bdi"));
    EXPECT_EQ(seen.get("Messages", "Testing", ""), "1");
    EXPECT_EQ(seen.get("Messages", "TestLevel", ""), "0");
    std::string after = text(dir, "Opt.bdi");
    const auto ini = kit::IniFile::parse(after);
    EXPECT_EQ(ini.get("Messages", "Testing", ""), "0");
    EXPECT_EQ(ini.get("Messages", "TestLevel", ""), "0");
    // Looks for each piece as raw text, since parsed values would not reveal a lost comment or
    // changed line ends.
    for (const char* kept :
         {"; runtime options\r\n", "[Screen]\r\nMode=2\r\n", "Greeting=hello\r\n", "[Sound]\r\nVolume=7\r\n"})
        EXPECT_NE(after.find(kept), std::string::npos) << kept;
    EXPECT_TRUE(p.isEnabled());
}

TEST_F(TestRunTest, TheWindowTakesNoInputWhileTheRuntimeRuns) {
    prepareLevel7();
    bool enabledDuringRun = true;
    QString note;
    // The hook is called from within the launch, while the window is held, so what it sees is the
    // state during the run.
    launcher.onStart = [&](const kit::Launcher::Request&) {
        enabledDuringRun = page->window()->isEnabled();
        // The note is found among the top-level widgets by its object name; if none is visible,
        // `note` stays empty and the check below fails.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "PlayingNote" && w->isVisible()) note = w->findChild<QLabel*>()->text();
    };
    page->launches().testLevel();
    ASSERT_EQ(launcher.requests.size(), 1u);
    EXPECT_EQ(note, "Playing level 7. Close the player to return.");
    const auto& r = launcher.requests[0];
    EXPECT_EQ(r.program, QString::fromStdString((levels::animedFolder() / "kitplay").string()))
        << "no Rivirav.exe anywhere: the kit's player beside animed";
    EXPECT_TRUE(r.arguments.isEmpty());
    EXPECT_TRUE(r.wait);
    EXPECT_FALSE(enabledDuringRun);
    EXPECT_TRUE(page->window()->isEnabled());

    // With a runtime now in the start folder, the second launch must pick it over the player,
    // which shows that the command is worked out anew for each run.
    writeRuntime();
    page->launches().testLevel();
    EXPECT_EQ(launcher.requests[1].program, QString::fromStdString((dir / "Rivirav.exe").string()));
}

TEST_F(TestRunTest, InputDuringTheRunIsDroppedAndTheWindowsTimersHold) {
    // Half a second leaves room for the click at 150 ms, and for dozens of ticks of the 10 ms
    // timer had it not been stopped.
    dir.write("Rivirav.exe", std::string("#!/bin/sh\nsleep 0.5\n"));
    std::filesystem::permissions(dir / "Rivirav.exe", std::filesystem::perms::owner_all);
    QWidget window;
    // The page is a child of the window, so the window is what the run disables and whose timers
    // it stops.
    LevelPage p({prompts, real, library, strip, 255}, &window);
    p.launches().setStartFolder(dir.path());
    window.resize(955, 598);
    window.show();
    p.fileCommands().openLevels();
    // Belongs to the window, because the block finds timers only among the window's descendants.
    QTimer playback(&window);  // as the animation page's playback timer
    int ticks = 0, ticksDuringRun = 0;
    bool running = false;
    QObject::connect(&playback, &QTimer::timeout, [&] {
        ++ticks;
        if (running) ++ticksDuringRun;
    });
    playback.start(10);
    auto* clear = p.findChild<QToolButton*>("BitBtn8");
    ASSERT_NE(clear, nullptr);
    // A user clicking Clear and typing while the runtime runs.
    QTimer::singleShot(150, [&] {
        // The single shot is not tied to the window, so the block leaves it running and the input
        // really is made during the run.
        QTest::mouseClick(clear, Qt::LeftButton);
        QTest::keyClick(&window, Qt::Key_Space);
    });
    running = true;
    p.launches().testLevel();
    running = false;
    // Some extra rounds of the event loop give any input still queued the chance to show up before
    // the checks.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_TRUE(prompts.asked.empty()) << "a click made during the run was replayed after it";
    EXPECT_EQ(ticksDuringRun, 0);
    EXPECT_TRUE(playback.isActive());
    EXPECT_TRUE(window.isEnabled());
    // Counting starts over, so only ticks after the run are seen. About ten fit into the wait, but
    // one is enough, which keeps a slow machine from failing the test.
    ticks = 0;
    QTest::qWait(100);
    EXPECT_GT(ticks, 0) << "the timer runs again after the run";
}

TEST_F(TestRunTest, InputQueuedDuringTheRunIsNotReplayedAfterIt) {
    QWidget window;
    page->setParent(&window);
    window.show();
    prepareLevel7();
    auto* clear = child<QToolButton>("BitBtn8");
    launcher.onStart = [&](const kit::Launcher::Request&) {
        // What the window system holds for the program while the runtime runs.
        const QPointF at(4, 4);
        // Posted rather than sent: the events stay in the queue, and as this launcher returns at
        // once they are still there when the block ends. They must be dropped in its destructor,
        // not merely during the launch. The queue owns posted events, so they are created with new
        // and not deleted here.
        QCoreApplication::postEvent(clear, new QMouseEvent(QEvent::MouseButtonPress, at, clear->mapToGlobal(at),
                                                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(clear, new QMouseEvent(QEvent::MouseButtonRelease, at, clear->mapToGlobal(at),
                                                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        // A queued close request has to be refused as well; the window is checked to be visible
        // afterwards.
        QCoreApplication::postEvent(&window, new QCloseEvent);
    };
    page->launches().testLevel();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_TRUE(prompts.asked.empty()) << "the Clear question came up after the run";
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isEnabled());
    // The fixture owns the page, but the local window would delete its children when it goes out
    // of scope, so the page is taken out first.
    page->setParent(nullptr);
}

TEST_F(TestRunTest, ARuntimeThatCannotStartLeavesTestingAtOne) {
    dir.write("Opt.bdi", kSettings);
    // The command is set by hand because, with none set, the search would fall back to kitplay
    // instead of a runtime that is not there.
    dir.write("Animed.bdi", std::string("[Game]\nCommand=Rivirav.exe\n"));
    LevelPage p({prompts, real, library, strip, 255});
    p.launches().setStartFolder(dir.path());
    p.fileCommands().openLevels();
    p.launches().testLevel();  // no Rivirav.exe here nor on the search path
    EXPECT_EQ(prompts.errors(), QStringList{"Cannot start Rivirav.exe: File was not found.\n"
                                            "Set the game command in Animed.bdi, [Game] Command, or install kitplay."});
    // The error is thrown before the line that lowers the flag, so the value written ahead of the
    // launch remains.
    EXPECT_EQ(kit::IniFile::parse(text(dir, "Opt.bdi")).get("Messages", "Testing", ""), "1");
    EXPECT_TRUE(p.isEnabled());
}

TEST_F(TestRunTest, SettingsFileIsMadeWhenMissing) {
    // No Opt.bdi is written here, so the run itself has to create it, with both keys.
    prepareLevel7();
    page->launches().testLevel();
    const auto ini = kit::IniFile::parse(text(dir, "Opt.bdi"));
    EXPECT_EQ(ini.get("Messages", "Testing", ""), "0");
    EXPECT_EQ(ini.get("Messages", "TestLevel", ""), "0");
}

TEST_F(TestRunTest, AnUnwritableTestFileStartsNothing) {
    prepareLevel7();
    dir.write("Opt.bdi", kSettings);
    // Makes saving fail for test.tmp alone, so the settings file could still be written if the run
    // got that far.
    kit::testing::failSave = [](const std::filesystem::path& p) { return p.filename() == "test.tmp"; };
    page->launches().testLevel();
    // The hook is global and would affect later tests, so it is cleared before the checks.
    kit::testing::failSave = nullptr;
    EXPECT_EQ(prompts.errors().size(), 1);
    EXPECT_TRUE(launcher.requests.empty());
    // Byte for byte the same: the failure came before the testing flag was raised.
    EXPECT_EQ(text(dir, "Opt.bdi"), kSettings);
}

// PATH for as long as it lives.
class ScopedPath {
public:
    // Replaces the whole search path with one folder, so programs installed on the machine cannot
    // change the result. The old value is saved by the initializer before the body overwrites it.
    explicit ScopedPath(const std::filesystem::path& dir) : old_(qgetenv("PATH")) {
        qputenv("PATH", QByteArray::fromStdString(dir.string()));
    }
    ~ScopedPath() { qputenv("PATH", old_); }

private:
    QByteArray old_;
};

// The script does nothing; to be found on the search path it only has to exist and be executable.
void writeProgram(const kit::testing::TempDir& dir, const std::string& name) {
    dir.write(name, std::string("#!/bin/sh\n"));
    std::filesystem::permissions(dir / name, std::filesystem::perms::owner_all);
}

TEST_F(TestRunTest, DevelopmentMenuOpensTheKitsTextFiles) {
    kit::testing::TempDir bin;
    writeProgram(bin, "notepad.exe");
    ScopedPath path(bin.path());
    QMenuBar bar;
    // The menu is given a function that looks up the launches object, not the object itself.
    LevelLaunches::addDevelopmentMenu(&bar, page.get(), [this]() -> LevelLaunches& { return page->launches(); });
    struct Case {
        const char* action;
        const char* file;
    };
    for (const Case& c :
         {Case{"EditReadme1", "readme.txt"}, Case{"EditGameTech1", "Gametech.txt"}, Case{"EditIdeas1", "Ideas.txt"}}) {
        auto* action = bar.findChild<QAction*>(c.action);
        ASSERT_NE(action, nullptr) << c.action;
        action->trigger();
        // The launcher keeps its requests in order, so the last one belongs to the action just
        // triggered.
        const auto& r = launcher.requests.back();
        EXPECT_EQ(r.program, "notepad.exe");
        EXPECT_EQ(r.arguments, QStringList{c.file});
        EXPECT_FALSE(r.wait);
    }
    QStringList titles;
    for (QAction* a : bar.actions()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&Development"}));
    QStringList items;
    for (QAction* a : bar.actions()[0]->menu()->actions()) items << a->text();
    EXPECT_EQ(items, (QStringList{"Edit Readme", "Edit Game_Tech", "Edit Ideas"}));

    // From here on the recording launcher reports this failure. Called through the page, the error
    // ends up with the prompts instead of reaching the test as an exception.
    launcher.result = QString("File was not found");
    page->launches().editIdeas();
    EXPECT_EQ(prompts.errors(), QStringList{"Cannot start notepad.exe: File was not found"});
}

TEST_F(TestRunTest, WithoutNotepadTheDesktopOpensTheFileAndAFailureNamesTheProgram) {
    kit::testing::TempDir bin;  // a search path without notepad.exe
    // The folder is empty, so xdg-open cannot be found either and the real launcher fails in the
    // same way on every machine.
    ScopedPath path(bin.path());
    EXPECT_EQ(levels::editorRequest("Ideas.txt").program, "xdg-open");

    // The real launcher, with nothing on the search path to start.
    try {
        levels::openTextFile(real, "Ideas.txt");
        // Reached only if nothing was thrown, which would otherwise pass unnoticed.
        ADD_FAILURE() << "started";
    } catch (const kit::Error& e) {
        EXPECT_STREQ(e.what(), "Cannot start xdg-open: File was not found");
    }
    // Added to the same search path halfway through: the next call must find it, as the editor is
    // looked up every time.
    writeProgram(bin, "notepad.exe");
    launcher.result = QString("Permission denied");
    try {
        levels::openTextFile(launcher, "readme.txt");
        ADD_FAILURE() << "started";
    } catch (const kit::Error& e) {
        EXPECT_STREQ(e.what(), "Cannot start notepad.exe: Permission denied");
    }
    // The launcher records a request even when it is set to fail, so the arguments can still be
    // checked.
    EXPECT_EQ(launcher.requests.back().arguments, QStringList{"readme.txt"});
}

// Goes up the order of preference from the bottom, adding one candidate at a time: kitplay by bare
// name, kitplay beside animed, the runtime, then the user's own command. Earlier candidates mostly
// stay in place, so each step shows that the new one wins over them.
TEST_F(TestRunTest, TheGameCommandIsTheUsersElseTheRuntimeWhereItIsElseKitplay) {
    kit::testing::TempDir bin;     // the search path
    kit::testing::TempDir animed;  // animed's own folder
    ScopedPath path(bin.path());
    const auto settings = dir / "Animed.bdi";
    // Works the command out afresh at each call, so every change to the folders or the settings
    // counts at once.
    auto command = [&] { return levels::gameCommand(dir.path(), settings, animed.path()).toStdString(); };
    EXPECT_EQ(command(), "kitplay") << "nothing anywhere: kitplay on the search path";
    writeProgram(animed, "kitplay");
    EXPECT_EQ(command(), (animed / "kitplay").string());
    writeProgram(bin, "Rivirav.exe");
    EXPECT_EQ(command(), "Rivirav.exe") << "the runtime on the search path";
    // Taken away so that the next check can succeed only through the copy in the start folder.
    std::filesystem::remove(bin / "Rivirav.exe");
    writeProgram(dir, "Rivirav.exe");
    EXPECT_EQ(command(), "Rivirav.exe") << "the runtime in the start folder";
    // The command stays a bare name; turning it into the full path in the start folder is left to
    // the request.
    EXPECT_EQ(levels::gameRequest("Rivirav.exe", dir.path()).program,
              QString::fromStdString((dir / "Rivirav.exe").string()));
    // The blanks around the value must go, while the quotes stay in the command. Splitting happens
    // later in gameRequest(), where the quoted part becomes one argument without its quotes.
    dir.write("Animed.bdi", std::string("[Recent]\nFile1=a.map\n[Game]\nCommand= wine \"My Game.exe\" -w \n"));
    EXPECT_EQ(command(), "wine \"My Game.exe\" -w") << "the user's own command line";
    const kit::Launcher::Request r = levels::gameRequest(QString::fromStdString(command()), dir.path());
    EXPECT_EQ(r.program, "wine");
    EXPECT_EQ(r.arguments, (QStringList{"My Game.exe", "-w"}));
    EXPECT_EQ(r.folder, QString::fromStdString(dir.path().string()));
    EXPECT_TRUE(r.wait);
    // The runtime from the earlier step is still in the start folder, so it is what an empty entry
    // falls back to.
    dir.write("Animed.bdi", std::string("[Game]\nCommand=\n"));
    EXPECT_EQ(command(), "Rivirav.exe") << "an empty command is no command";
}

// The test button with the kit's own player: it plays test.tmp with the start folder's
// pictures, and the editor takes input again once it has ended.
TEST_F(TestRunTest, TheTestButtonPlaysTheLevelInKitplayAndTheEditorReturnsWhenItEnds) {
    kit::testing::copyDemoFolder(KIT_DEMO_DIR, dir.path());
    // The player's path is quoted because it may contain blanks. The record file is a relative
    // name, so it is expected in the start folder.
    dir.write("Animed.bdi",
              "[Game]\nCommand=\"" + std::string(KITPLAY_PATH) + "\" --moves RRDD --fast --exit --record played.txt\n");
    LevelPage p({prompts, real, library, strip, 255});
    p.launches().setStartFolder(dir.path());
    p.fileCommands().openLevels();
    p.document().levelSet().setCurrentLevel(3);
    auto& h = p.document().levelSet().header(3);
    h.setWidth(6);
    h.setHeight(4);
    p.document().levelSet().cell(3, 1, 1) = 2;
    QTest::mouseClick(p.findChild<QToolButton*>("BitBtn7"), Qt::LeftButton);
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join("; ").toStdString();
    // The record matches the moves given on the command line, which shows that the real player ran
    // to its end before the click returned.
    EXPECT_EQ(text(dir, "played.txt"), "RRDD\n") << "kitplay played the level of test.tmp";
    EXPECT_EQ(kit::IniFile::parse(text(dir, "Opt.bdi")).get("Messages", "Testing", ""), "0");
    EXPECT_TRUE(p.isEnabled());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == "PlayingNote" && w->isVisible()) << "the note is gone";

    // The same page is used again without reopening anything, so the changed setting must be read
    // at the next run. The message is expected to quote the whole command, arguments included.
    dir.write("Animed.bdi", std::string("[Game]\nCommand=no-such-game --fast\n"));
    p.launches().testLevel();
    EXPECT_EQ(prompts.errors(), QStringList{"Cannot start no-such-game --fast: File was not found.\n"
                                            "Set the game command in Animed.bdi, [Game] Command, or install kitplay."});
}

// The window's Help > About runs About1Click.
TEST_F(TestRunTest, AboutToggles) {
    QWidget window;
    page->setParent(&window);
    // Hands the panels to the window, so they become siblings of the page and not its children;
    // the parent checks below rest on this.
    page->attachFloatingPanels(&window);
    window.show();
    QApplication::processEvents();
    QFrame* about = page->aboutPanel();
    EXPECT_EQ(about->parentWidget(), &window);
    EXPECT_EQ(page->propertiesPanel()->parentWidget(), &window);
    // The two panels start out differently: About is open at first, the properties panel waits to
    // be opened.
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(page->propertiesPanel()->isVisible());
    page->aboutPanel()->toggleAboutPanel();
    EXPECT_FALSE(about->isVisible());
    page->aboutPanel()->toggleAboutPanel();
    EXPECT_TRUE(about->isVisible());
    // The panel's own button has to close it too, so it is tried while the panel is open again
    // after the second toggle.
    QTest::mouseClick(about->findChild<QPushButton*>("Button32"), Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());
    // Returns the page to the fixture before the local window is destroyed along with its
    // children.
    page->setParent(nullptr);
}

}  // namespace
