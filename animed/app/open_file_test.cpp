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
#include "animed/library/ui/drawable_library.h"
#include "animed/library/ui/image_lib_page.h"
#include "common/core/ini_file.h"
#include "common/testing/scripted_prompts.h"
#include "common/testing/temp_dir.h"
#include "common/ui/document_state.h"
#include "common/ui/recent_files.h"

namespace fs = std::filesystem;
using kit::testing::ScriptedPrompts;

namespace {

QString qpath(const fs::path& p) { return QString::fromStdString(p.string()); }

int opensAsked(const ScriptedPrompts& p) {
    int n = 0;
    for (const auto& r : p.asked) n += r.kind == "open";
    return n;
}

// animed started in a demo folder, with a second library in a folder of its own.
struct Animed {
    kit::testing::TempDir dir;
    kit::testing::ScopedCwd cwd{(kit::testing::copyDemoFolder(KIT_DEMO_DIR, dir.path()), dir.path())};
    ScriptedPrompts dialogs;
    kit::testing::RecordingLauncher launcher;
    MainWindow window;
    fs::path lib = dir / "lib";

    explicit Animed(MainWindow::Pages pages = MainWindow::Pages::AsDelivered) : window(dialogs, launcher, pages) {
        fs::create_directories(lib);
        fs::copy_file(dir / "Emerald.iml", lib / "Other.iml");
        fs::copy_file(dir / "Emerald.bam", lib / "Other.bam");
        dialogs.clear();
    }
    void drop(const fs::path& file) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(qpath(file))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);  // a drop goes where the drag entered
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
        QApplication::processEvents();
    }
};

}  // namespace

TEST(OpenFile, AnimedOpensALibraryOrItsAnimationMapAndListsIt) {
    for (const char* name : {"Other.iml", "Other.bam"}) {
        Animed a;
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
    fs::remove(a.lib / "Other.bam");
    a.window.openFile(qpath(a.lib / "Other.iml"));
    ASSERT_EQ(a.dialogs.errors().size(), 1);
    EXPECT_TRUE(a.dialogs.errors()[0].contains("Other.bam")) << a.dialogs.errors()[0].toStdString();
    EXPECT_EQ(opensAsked(a.dialogs), 0);
    QApplication::processEvents();
    EXPECT_TRUE(a.window.recentFiles().files().isEmpty());
}

TEST(OpenFile, ALevelMapOpensTheLevelsWhenThePagesAreOpen) {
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
    EXPECT_EQ(fs::current_path(), a.lib);
    QApplication::processEvents();
    a.window.recentFiles().add(qpath(a.dir / "levels.map"));

    auto* recent = a.window.findChild<QMenu*>("OpenRecent");
    ASSERT_TRUE(recent);
    emit recent->aboutToShow();
    ASSERT_EQ(recent->actions().size(), 2);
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
    for (QAction* item : file->actions()) texts << (item->isSeparator() ? QString("-") : item->text());
    EXPECT_EQ(texts.mid(0, 6), (QStringList{"New", "&Open...", "Open &Recent", "&Save", "Save &As...", "-"}));
    EXPECT_EQ(texts.last(), "&Quit");
    EXPECT_EQ(a.window.findChild<QAction*>("New1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));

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
    fs::remove(a.dir / "Emerald.bam");
    a.window.findChild<QAction*>("FileSave")->trigger();
    EXPECT_TRUE(a.dialogs.asked.empty()) << a.dialogs.messages().join('\n').toStdString();
    EXPECT_TRUE(fs::exists(a.dir / "Emerald.bam"));
}

TEST(OpenFile, AllPagesByTheFlagTheSettingOrALevelMap) {
    kit::testing::TempDir dir;
    const fs::path settings = dir / "Animed.bdi";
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
        fs::remove(settings);
        if (c.settingsText) dir.write("Animed.bdi", std::string(c.settingsText));
        const std::optional<QString> file = c.file ? std::optional<QString>(c.file) : std::nullopt;
        EXPECT_EQ(opensAllPages(c.flag, settings, file), c.open)
            << c.flag << " " << (c.settingsText ? c.settingsText : "-") << " " << (c.file ? c.file : "-");
    }
}
