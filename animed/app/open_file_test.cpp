/*
 * Drives a real MainWindow in a temporary demo folder and checks where a file ends up, whether it
 * comes by openFile, a drop, the File menu or Open Recent. ScriptedPrompts stands in for the
 * dialogs and records what was asked, so a test can tell a silent opening from a question, a
 * warning or an error. Results are read from the page in front, the documents, the current folder
 * and the recent list kept in Animed.bdi. The rules on suffixes and on opening all pages are also
 * tested directly, without a window.
 */
#include "animed/app/open_file.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <filesystem>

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
#include "animed/levels/ui/sample_level_files.h"
#include "animed/library/ui/drawable_library.h"
#include "animed/library/ui/image_lib_page.h"
#include "animed/library/ui/library_file_commands.h"
#include "common/core/ini_file.h"
#include "common/testing/scripted_prompts.h"
#include "common/testing/temp_dir.h"
#include "common/ui/document_state.h"
#include "common/ui/recent_files.h"

namespace fs = std::filesystem;
using kit::testing::ScriptedPrompts;

namespace {

QString qpath(const fs::path& p) { return QString::fromStdString(p.string()); }

// Each comparison adds 0 or 1, so questions of other kinds, such as warnings, are not counted.
int opensAsked(const ScriptedPrompts& p) {
    int n = 0;
    for (const auto& r : p.asked) n += r.kind == "open";
    return n;
}

// animed started in a demo folder, with a second library in a folder of its own.
struct Animed {
    kit::testing::TempDir dir;
    // The comma operator copies the demo files before ScopedCwd enters the folder. Member order
    // matters here: the window is built last, when folder, prompts and launcher exist, and is
    // destroyed first, before the working folder is left and the folder removed.
    kit::testing::ScopedCwd cwd{(kit::testing::copyDemoFolder(KIT_DEMO_DIR, dir.path()), dir.path())};
    ScriptedPrompts dialogs;
    kit::testing::RecordingLauncher launcher;
    MainWindow window;
    fs::path lib = dir / "lib";

    explicit Animed(MainWindow::Pages pages = MainWindow::Pages::AsDelivered) : window(dialogs, launcher, pages) {
        fs::create_directories(lib);
        // The library and its animation map are copied under the same base name, because loading
        // Other.iml needs Other.bam beside it.
        fs::copy_file(dir / "Emerald.iml", lib / "Other.iml");
        fs::copy_file(dir / "Emerald.bam", lib / "Other.bam");
        // Forgets what start-up asked, so that a test sees only the questions its own steps cause.
        dialogs.clear();
    }
    void drop(const fs::path& file) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(qpath(file))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);  // a drop goes where the drag entered
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
        // Runs whatever the drop has queued before the caller checks the outcome.
        QApplication::processEvents();
    }
};

}  // namespace

TEST(OpenFile, AnimedOpensALibraryOrItsAnimationMapAndListsIt) {
    // Both names must lead to the same library: openInAnimed turns Other.bam into Other.iml before
    // opening it.
    for (const char* name : {"Other.iml", "Other.bam"}) {
        Animed a;
        // Starts on another page, so that finding page 0 in front afterwards proves the opening
        // switched to it.
        a.window.pages()->setCurrentIndex(2);
        a.window.openFile(qpath(a.lib / name));
        EXPECT_TRUE(a.dialogs.asked.empty()) << name << ": " << a.dialogs.messages().join('\n').toStdString();
        // Load Image Library makes the library's folder the current one.
        EXPECT_EQ(fs::current_path(), a.lib) << name;
        EXPECT_GT(a.window.library().Count(), 0) << name;
        EXPECT_EQ(a.window.pages()->currentIndex(), 0) << name;
        QApplication::processEvents();
        // Listed in Animed.bdi of the folder animed started in, as the library it opened.
        EXPECT_EQ(kit::RecentFiles(a.dir / "Animed.bdi").files(), QStringList{qpath(a.lib / "Other.iml")}) << name;
    }
}

TEST(OpenFile, AnimedReportsALibraryItCannotReadAndDoesNotListIt) {
    Animed a;
    // The library itself stays, but without its map it cannot be loaded, and the error has to name
    // the missing file.
    fs::remove(a.lib / "Other.bam");
    a.window.openFile(qpath(a.lib / "Other.iml"));
    ASSERT_EQ(a.dialogs.errors().size(), 1);
    EXPECT_TRUE(a.dialogs.errors()[0].contains("Other.bam")) << a.dialogs.errors()[0].toStdString();
    EXPECT_EQ(opensAsked(a.dialogs), 0);
    // A listing made late, from the event queue, would otherwise slip past the check for an empty
    // list.
    QApplication::processEvents();
    EXPECT_TRUE(a.window.recentFiles().files().isEmpty());
}

TEST(OpenFile, ALevelMapOpensTheLevelsWhenThePagesAreOpen) {
    // The suffix is compared in lower case, so LEVELS.MAP counts as a level file just as
    // levels.map does.
    EXPECT_TRUE(needsAllPages("/x/LEVELS.MAP"));
    EXPECT_FALSE(needsAllPages("/x/Emerald.iml"));
    {
        Animed a(MainWindow::Pages::AllOpen);
        a.window.openFile(qpath(a.dir / "levels.map"));
        EXPECT_EQ(opensAsked(a.dialogs), 0);
        EXPECT_TRUE(a.dialogs.asked.empty()) << a.dialogs.messages().join('\n').toStdString();
        EXPECT_EQ(a.window.pages()->currentIndex(), 1);
        // The demo map's first level is larger than the 1 x 1 that start-up leaves.
        const auto& h = a.window.levelPage()->document().levelSet().header(1);
        EXPECT_GT(h.width() * h.height(), 1);
    }
    {
        // With the pages as delivered, openInAnimed warns and returns before any opener runs, so
        // page 0 stays in front.
        Animed a;
        a.window.openFile(qpath(a.dir / "levels.map"));
        EXPECT_EQ(a.dialogs.messages(), QStringList{"Cannot open levels.map: the Level Editor is closed."});
        EXPECT_EQ(a.window.pages()->currentIndex(), 0);
    }
}

TEST(OpenFile, ADroppedFileAndARecentOneOpenAsFromTheCommandLine) {
    Animed a(MainWindow::Pages::AllOpen);
    a.drop(a.lib / "Other.bam");
    EXPECT_TRUE(a.dialogs.asked.empty()) << a.dialogs.messages().join('\n').toStdString();
    // The current folder is now the library's, so the level file added below is given by its full
    // path.
    EXPECT_EQ(fs::current_path(), a.lib);
    QApplication::processEvents();
    // Added without a kind, so the entry is opened by its suffix, as a file on the command line
    // would be.
    a.window.recentFiles().add(qpath(a.dir / "levels.map"));

    auto* recent = a.window.findChild<QMenu*>("OpenRecent");
    ASSERT_TRUE(recent);
    // The menu is never shown in the test, so the signal that precedes showing it is sent by hand
    // to bring its entries up to date.
    emit recent->aboutToShow();
    ASSERT_EQ(recent->actions().size(), 2);
    // The newest entry comes first: levels.map was added last and is entry 0, which leaves the
    // dropped library at entry 1. It is listed as Other.iml although Other.bam was dropped.
    EXPECT_EQ(recent->actions()[1]->data().toString(), qpath(a.lib / "Other.iml"));
    recent->actions()[0]->trigger();
    EXPECT_EQ(a.window.pages()->currentIndex(), 1);
    EXPECT_GT(a.window.levelPage()->document().levelSet().header(1).width(), 1);
    EXPECT_EQ(opensAsked(a.dialogs), 0);
}

TEST(OpenFile, FileCommandsActOnThePageInFront) {
    Animed a(MainWindow::Pages::AllOpen);
    auto* file = a.window.findChild<QMenu*>("File1");
    ASSERT_TRUE(file);
    QStringList texts;
    // Separators have no text of their own, so they are written as "-" to make the grouping part
    // of the comparison.
    for (QAction* item : file->actions()) texts << (item->isSeparator() ? QString("-") : item->text());
    EXPECT_EQ(texts.mid(0, 6), (QStringList{"New", "&Open...", "Open &Recent", "&Save", "Save &As...", "-"}));
    EXPECT_EQ(texts.last(), "&Quit");
    EXPECT_EQ(a.window.findChild<QAction*>("New1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));

    // The same File commands are tried with different pages in front. An empty filter means that
    // only the kind of question is checked. The filter given for page 0 is the text openedAs
    // compares with to recognise Load Image Library, so the two must change together.
    const struct {
        int page;
        const char* command;
        const char* kind;  // what the page's own command asks first
        QString filter;    // and with which filter
    } cases[] = {
        {0, "FileOpen", "open", "Image Library (.iml)|*.iml|All Files|*.*"},
        {1, "FileOpen", "open", {}},
        {1, "FileSave", "save", {}},
        {1, "FileSaveAs", "save", {}},
        {2, "FileOpen", "open", {}},
    };
    for (const auto& c : cases) {
        a.window.pages()->setCurrentIndex(c.page);
        a.dialogs.clear();
        a.window.findChild<QAction*>(c.command)->trigger();
        // Exactly one question shows that only the page in front answered the command; a second
        // page reacting too would make it two.
        ASSERT_EQ(a.dialogs.asked.size(), 1u) << c.page << c.command;
        EXPECT_EQ(a.dialogs.asked[0].kind, c.kind) << c.page << c.command;
        if (!c.filter.isEmpty()) {
            EXPECT_EQ(a.dialogs.asked[0].request.filter, c.filter);
        }
    }
    a.window.pages()->setCurrentIndex(0);
    EXPECT_FALSE(a.window.findChild<QAction*>("FileSaveAs")->isEnabled()) << "the map is saved under its name";
    // Save on the animation page writes the map beside its library, asking nothing.
    a.dialogs.clear();
    // The map is deleted first, so that finding it again can only come from the save.
    fs::remove(a.dir / "Emerald.bam");
    a.window.findChild<QAction*>("FileSave")->trigger();
    EXPECT_TRUE(a.dialogs.asked.empty()) << a.dialogs.messages().join('\n').toStdString();
    EXPECT_TRUE(fs::exists(a.dir / "Emerald.bam"));
}

TEST(OpenFile, AllPagesByTheFlagTheSettingOrALevelMap) {
    kit::testing::TempDir dir;
    const fs::path settings = dir / "Animed.bdi";
    // The flag, the setting and the file are each tried alone, so each must be enough by itself.
    // Section and key match in any case, while AllPages=yes and the same key under [Levels] leave
    // the pages closed.
    const struct {
        bool flag;
        const char* settingsText;  // nullptr: no file
        const char* file;          // nullptr: none
        bool open;
    } cases[] = {
        {false, nullptr, nullptr, false},
        {true, nullptr, nullptr, true},
        {false, "[Window]\r\nAllPages=1\r\n", nullptr, true},
        {false, "[window]\nallpages=1", nullptr, true},
        {false, "[Window]\r\nAllPages=0\r\n", nullptr, false},
        {false, "[Window]\r\nAllPages=yes\r\n", nullptr, false},
        {false, "[Levels]\r\nAllPages=1\r\n", nullptr, false},
        {false, nullptr, "/x/LEVELS.MAP", true},
        {false, nullptr, "/x/Other.iml", false},
    };
    for (const auto& c : cases) {
        // Removes the previous case's settings, or an AllPages=1 would carry over into the cases
        // that expect no file.
        fs::remove(settings);
        if (c.settingsText) dir.write("Animed.bdi", std::string(c.settingsText));
        const std::optional<QString> file = c.file ? std::optional<QString>(c.file) : std::nullopt;
        EXPECT_EQ(opensAllPages(c.flag, settings, file), c.open)
            << c.flag << " " << (c.settingsText ? c.settingsText : "-") << " " << (c.file ? c.file : "-");
    }
}

// Every level file the Level Editor opened, foreign ones too, is listed, and Open Recent opens
// it through the Level Editor again; a library opened on the ImageLib Editor opens there again.
TEST(OpenFile, OpenRecentOpensEachFileTheWayItWasOpened) {
    Animed a(MainWindow::Pages::AllOpen);
    const levels::testing::SampleLevelFiles f = levels::testing::sampleLevelFiles();
    // Neighbouring cases differ in width or cell: a.lev and a.bd4 are both 64 wide but hold 4 and
    // 13. A level set left over from the case before therefore cannot pass for the one just
    // opened.
    const struct {
        const char* name;
        kit::Bytes content;
        int width, cell;  // of level 1, and its cell (1, 0)
    } cases[] = {
        {"a.dat", f.dat, 60, 6},   {"a.lev", f.lev, 64, 4},    {"a.bd4", f.bd4, 64, 13},
        {"a.bdpc", f.bdpc, 64, 4}, {"a.caves", f.caves, 3, 4}, {"b.map", f.boulderoid, 2, 6},
    };
    LevelPage& levels = *a.window.levelPage();
    // FileOpen acts on the page in front, so the page number chooses which editor opens the file.
    // The path is queued beforehand as the answer to the open dialog.
    auto openThroughFileMenu = [&](int page, const fs::path& file) {
        a.window.pages()->setCurrentIndex(page);
        a.dialogs.files.push_back(qpath(file));
        a.window.findChild<QAction*>("FileOpen")->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(a.dialogs.errors().isEmpty()) << a.dialogs.errors().join('\n').toStdString();
    };
    for (const auto& c : cases) a.dir.write(c.name, c.content);
    for (const auto& c : cases) openThroughFileMenu(1, a.dir / c.name);
    openThroughFileMenu(2, a.lib / "Other.iml");
    openThroughFileMenu(1, a.dir / "levels.map");
    const kit::IniFile settings = kit::IniFile::load(a.dir / "Animed.bdi");
    // Entries count from 1 with the newest first: levels.map is 1, Other.iml 2, b.map 3 and
    // a.caves 4.
    EXPECT_EQ(settings.get("Recent", "File4", ""), (a.dir / "a.caves").string());
    EXPECT_EQ(settings.get("Recent", "Kind4", ""), "levels");
    EXPECT_EQ(settings.get("Recent", "Kind2", ""), "library");

    auto* recent = a.window.findChild<QMenu*>("OpenRecent");
    ASSERT_TRUE(recent);
    auto openRecent = [&](const fs::path& file) {
        // Refreshed before each choice, because opening a file may change the list and its order.
        emit recent->aboutToShow();
        for (QAction* item : recent->actions())
            if (item->data().toString() == qpath(file)) return item->trigger();
        ADD_FAILURE() << file << " is not listed";
    };
    for (const auto& c : cases) {
        // Page 0 is put in front each time, so that page 1 afterwards shows the recent entry
        // itself brought up the Level Editor.
        a.window.pages()->setCurrentIndex(0);
        a.dialogs.clear();
        openRecent(a.dir / c.name);
        EXPECT_TRUE(a.dialogs.asked.empty()) << c.name << ": " << a.dialogs.messages().join('\n').toStdString();
        EXPECT_EQ(a.window.pages()->currentIndex(), 1) << c.name;
        EXPECT_EQ(levels.document().fileName(), qpath(a.dir / c.name)) << c.name;
        EXPECT_EQ(levels.document().levelSet().header(1).width(), c.width) << c.name;
        EXPECT_EQ(levels.document().levelSet().cell(1, 1, 0), c.cell) << c.name;
    }
    // The library goes back to the ImageLib Editor; Load Image Library would have made its
    // folder the current one.
    a.window.imageLibPage()->files().newLibrary();
    // The new library made just before replaced the one opened earlier, so the file name checked
    // below has to come from this opening.
    openRecent(a.lib / "Other.iml");
    EXPECT_TRUE(a.dialogs.asked.empty()) << a.dialogs.messages().join('\n').toStdString();
    EXPECT_EQ(a.window.pages()->currentIndex(), 2);
    EXPECT_EQ(a.window.imageLibPage()->document().fileName(), qpath(a.lib / "Other.iml"));
    EXPECT_EQ(fs::current_path(), a.dir.path());
}

// A level file of any kind named on the command line or dropped opens in the Level Editor.
TEST(OpenFile, AForeignLevelFileGivenOpensTheLevels) {
    // Covers each suffix that isLevelFile accepts, one of them in capitals.
    for (const char* name : {"x.caves", "x.DAT", "x.lev", "x.bd4", "x.bdpc", "x.map"})
        EXPECT_TRUE(needsAllPages(name)) << name;
    // An animation map belongs to the animation page, which needs no closed page opened.
    EXPECT_FALSE(needsAllPages("x.bam"));
    Animed a(MainWindow::Pages::AllOpen);
    // A small cave of two rows with three cells each; the width of 3 is what the last check looks
    // for.
    a.dir.write("a.caves", std::string("width=03\nheight=02\nmapstart\nrdr\nddd\n"));
    a.drop(a.dir / "a.caves");
    EXPECT_TRUE(a.dialogs.asked.empty()) << a.dialogs.messages().join('\n').toStdString();
    EXPECT_EQ(a.window.pages()->currentIndex(), 1);
    EXPECT_EQ(a.window.levelPage()->document().levelSet().header(1).width(), 3);
}

// With the pages closed, a file the Level Editor or the ImageLib Editor opened is not opened
// another way: animed says why.
TEST(OpenFile, OpenRecentOfAClosedPagesFileSaysThePageIsClosed) {
    Animed a;
    // The kinds are given outright, as the closed editors cannot record them here. By suffix alone
    // Other.iml would load on the animation page, so its warning proves that the recorded kind
    // decides.
    a.window.recentFiles().add(qpath(a.lib / "Other.iml"), "library");
    // No a.caves is written to the folder: the refusal rests on the kind and the closed page,
    // before the file would be read.
    a.window.recentFiles().add(qpath(a.dir / "a.caves"), "levels");
    auto* recent = a.window.findChild<QMenu*>("OpenRecent");
    ASSERT_TRUE(recent);
    emit recent->aboutToShow();
    ASSERT_EQ(recent->actions().size(), 2);
    for (QAction* item : recent->actions()) item->trigger();
    // a.caves was added last and so is triggered first, which fixes the order of the warnings.
    // They give the bare file name, not the path.
    EXPECT_EQ(a.dialogs.messages(), (QStringList{"Cannot open a.caves: the Level Editor is closed.",
                                                 "Cannot open Other.iml: the ImageLib Editor is closed."}));
    EXPECT_EQ(opensAsked(a.dialogs), 0);
    EXPECT_EQ(fs::current_path(), a.dir.path()) << "not loaded as the animation page's library";
    EXPECT_EQ(a.window.pages()->currentIndex(), 0);
}
