/*
 * Tests the way of a command-line file from CommandLinePrompts up to the real windows. The window
 * tests put a CommandLinePrompts in front of a ScriptedPrompts, so a dialog that the given file
 * did not answer shows up in the script's asked list. An empty list therefore proves that the
 * command got the file without a question. The animed tests share a fixture that runs in a
 * temporary copy of the demo folder.
 */
#include "packaging/ui/program_start.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTabWidget>
#include <filesystem>

#include "animed/app/main_window.h"
#include "animed/levels/ui/level_page.h"
#include "animed/library/DGCILib.h"
#include "common/testing/scripted_prompts.h"
#include "common/testing/temp_dir.h"
#include "packaging/ui/animed_open.h"
#include "spriteedit/main_window.h"

namespace fs = std::filesystem;
using kit::install::CommandLinePrompts;
using kit::testing::ScriptedPrompts;

namespace {

QString qpath(const fs::path& p) { return QString::fromStdString(p.string()); }

// Counts the requests that got through to the scripted dialogs; an openFile answered from the
// preset never arrives there.
int opensAsked(const ScriptedPrompts& p) {
    int n = 0;
    for (const auto& r : p.asked) n += r.kind == "open";
    return n;
}

// animed started in a demo folder, with a second library in a folder of its own.
struct Animed {
    // The order of the members matters: the folder comes before cwd enters it, and window comes
    // after the prompts and launcher it is given, so it is also destroyed before them.
    kit::testing::TempDir dir;
    // The comma expression fills the folder first and then yields its path.
    kit::testing::ScopedCwd cwd{(kit::testing::copyDemoFolder(KIT_DEMO_DIR, dir.path()), dir.path())};
    ScriptedPrompts dialogs;
    CommandLinePrompts prompts{dialogs};
    kit::testing::RecordingLauncher launcher;
    MainWindow window{prompts, launcher};
    fs::path lib = dir / "lib";

    Animed() {
        fs::create_directories(lib);
        fs::copy_file(dir / "Emerald.iml", lib / "Other.iml");
        fs::copy_file(dir / "Emerald.bam", lib / "Other.bam");
        // Drops whatever start-up asked, so a test sees only what its own opening causes.
        dialogs.clear();
    }
};

}  // namespace

TEST(CommandLinePrompts, AnswersOneOpenDialogAndPassesTheRestOn) {
    ScriptedPrompts dialogs;
    dialogs.files = {QString("chosen.bmp")};
    CommandLinePrompts prompts(dialogs);
    std::optional<QString> first, second;
    prompts.openWith("/given/file.bmp", [&] {
        first = prompts.openFile({});
        second = prompts.openFile({});
        prompts.warning("careful");
    });
    EXPECT_EQ(first, QString("/given/file.bmp"));
    EXPECT_EQ(second, QString("chosen.bmp"));
    EXPECT_EQ(dialogs.messages(), QStringList{"careful"});

    // A command that fails before its dialog leaves no answer behind for a later one.
    EXPECT_THROW(prompts.openWith("/given/other.bmp", [] { throw std::runtime_error("failed"); }), std::runtime_error);
    // The scripted file was used up by the second request above, so nullopt shows that the failed
    // command left no /given/other.bmp behind.
    EXPECT_EQ(prompts.openFile({}), std::nullopt);
    EXPECT_EQ(opensAsked(dialogs), 2);
}

TEST(CommandLineFile, SpriteeditLoadsTheSheetAsLoadVesperMapDoes) {
    kit::testing::TempDir dir;
    kit::testing::ScopedCwd cwd(dir.path());
    ScriptedPrompts dialogs;
    CommandLinePrompts prompts(dialogs);
    spriteedit::MainWindow window(prompts);
    dialogs.clear();
    prompts.openWith(qpath(fs::path(KIT_DEMO_DIR) / "Tiles32.bmp"), [&] { window.LoadVesperMap(); });
    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.messages().join('\n').toStdString();
    EXPECT_TRUE(window.sheet().loaded);
    EXPECT_EQ(window.sheet().cellSize, 32);

    // The missing path still answers the dialog, so the failure appears as one error and the
    // 32-pixel sheet loaded before stays.
    prompts.openWith(qpath(dir / "missing.bmp"), [&] { window.LoadVesperMap(); });
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors()[0].contains("missing.bmp")) << dialogs.errors()[0].toStdString();
    EXPECT_EQ(window.sheet().cellSize, 32);
    EXPECT_EQ(opensAsked(dialogs), 0);
}

TEST(CommandLineFile, AnimedOpensALibraryOrItsAnimationMap) {
    for (const char* name : {"Other.iml", "Other.bam"}) {
        Animed a;
        // Starts on another page, so index 0 at the end proves that openInAnimed switched.
        a.window.pages()->setCurrentIndex(2);
        kit::install::openInAnimed(a.window, a.prompts, qpath(a.lib / name));
        EXPECT_TRUE(a.dialogs.asked.empty()) << name << ": " << a.dialogs.messages().join('\n').toStdString();
        // Load Image Library makes the library's folder the current one.
        EXPECT_EQ(fs::current_path(), a.lib) << name;
        EXPECT_GT(a.window.library().Count(), 0) << name;
        EXPECT_EQ(a.window.pages()->currentIndex(), 0) << name;
    }
}

TEST(CommandLineFile, AnimedReportsALibraryItCannotRead) {
    Animed a;
    // The .iml itself still exists; the load fails on its partner, and the error has to name that
    // file.
    fs::remove(a.lib / "Other.bam");
    kit::install::openInAnimed(a.window, a.prompts, qpath(a.lib / "Other.iml"));
    ASSERT_EQ(a.dialogs.errors().size(), 1);
    EXPECT_TRUE(a.dialogs.errors()[0].contains("Other.bam")) << a.dialogs.errors()[0].toStdString();
    EXPECT_EQ(opensAsked(a.dialogs), 0);
}

TEST(CommandLineFile, AnimedLevelMapGoesToTheLevelEditorOnlyWhenItIsOpen) {
    Animed a;
    kit::install::openInAnimed(a.window, a.prompts, qpath(a.dir / "levels.map"));
    // Holds with either build: the level page takes the given path, or openInAnimed stops at its
    // warning.
    EXPECT_EQ(opensAsked(a.dialogs), 0);
#ifdef KIT_OPEN_PAGES
    EXPECT_TRUE(a.dialogs.asked.empty()) << a.dialogs.messages().join('\n').toStdString();
    EXPECT_EQ(a.window.pages()->currentIndex(), 1);
    // The demo map's first level is larger than the 1 x 1 that start-up leaves.
    const auto& h = a.window.levelPage()->levelSet().header(1);
    EXPECT_GT(h.width() * h.height(), 1);
#else
    EXPECT_EQ(a.dialogs.messages(), QStringList{"Cannot open levels.map: the Level Editor is closed."});
    EXPECT_EQ(a.window.pages()->currentIndex(), 0);
#endif
}
