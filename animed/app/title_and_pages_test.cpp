// The window's title, the closed pages' way in and the About panel at start.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QUndoGroup>
#include <QUndoStack>
#include <filesystem>
#include <memory>

#include "animed/app/main_window.h"
#include "animed/app/open_file.h"
#include "animed/levels/ui/about_panel.h"
#include "animed/levels/ui/level_document.h"
#include "animed/levels/ui/level_page.h"
#include "animed/library/ui/image_lib_page.h"
#include "common/core/ini_file.h"
#include "common/testing/scripted_prompts.h"
#include "common/testing/temp_dir.h"
#include "common/ui/document_state.h"
#include "common/ui/recent_files.h"

namespace fs = std::filesystem;
using kit::testing::ScriptedPrompts;

namespace {

const QString kCaption = " - Vesper Animation Editor V0.08 beta";

QString qpath(const fs::path& p) { return QString::fromStdString(p.string()); }

// A demo folder, and animed started in it once or more.
struct Folder {
    kit::testing::TempDir dir;
    kit::testing::ScopedCwd cwd{(kit::testing::copyDemoFolder(KIT_DEMO_DIR, dir.path()), dir.path())};
    ScriptedPrompts dialogs;
    kit::testing::RecordingLauncher launcher;

    std::unique_ptr<MainWindow> start(MainWindow::Pages pages) {
        auto w = std::make_unique<MainWindow>(dialogs, launcher, pages);
        dialogs.clear();
        return w;
    }
};

void trigger(MainWindow& w, const char* action) {
    QAction* a = w.findChild<QAction*>(action);
    ASSERT_TRUE(a) << action;
    a->trigger();
}

QStringList itemTexts(const QList<QAction*>& items) {
    QStringList texts;
    for (const QAction* a : items) texts << (a->isSeparator() ? QString("-") : a->text());
    return texts;
}

}  // namespace

TEST(WindowTitle, NamesTheFileOfThePageInFront) {
    Folder f;
    fs::create_directories(f.dir / "lib");
    fs::copy_file(f.dir / "Emerald.iml", f.dir / "lib" / "Other.iml");
    fs::copy_file(f.dir / "Emerald.bam", f.dir / "lib" / "Other.bam");
    auto w = f.start(MainWindow::Pages::AllOpen);
    QTabWidget* pages = w->pages();
    auto answer = [&](const fs::path& file) { f.dialogs.files.push_back(qpath(file)); };

    // The animation page shows the map start-up read.
    EXPECT_EQ(w->windowTitle(), "Emerald.bam[*]" + kCaption);

    // The level set: none before a file is opened, then the file opened, then the one it was
    // saved as.
    pages->setCurrentIndex(1);
    EXPECT_EQ(w->windowTitle(), "Untitled[*]" + kCaption);
    answer(f.dir / "levels.map");
    trigger(*w, "FileOpen");
    EXPECT_EQ(w->windowTitle(), "levels.map[*]" + kCaption);
    answer(f.dir / "copy.map");
    trigger(*w, "FileSaveAs");
    EXPECT_EQ(w->windowTitle(), "copy.map[*]" + kCaption);
    w->levelPage()->document().state().markChanged();
    EXPECT_TRUE(w->isWindowModified());
    answer(f.dir / "copy.map");
    trigger(*w, "FileSave");
    EXPECT_EQ(w->windowTitle(), "copy.map[*]" + kCaption);
    EXPECT_FALSE(w->isWindowModified());
    // A file that cannot be read leaves the title on the set shown.
    answer(f.dir / "missing.map");
    trigger(*w, "FileOpen");
    EXPECT_EQ(f.dialogs.errors().size(), 1);
    EXPECT_EQ(w->windowTitle(), "copy.map[*]" + kCaption);

    // The image library page: Untitled until opened or saved, and again after New.
    pages->setCurrentIndex(2);
    EXPECT_EQ(w->windowTitle(), "Untitled[*]" + kCaption);
    answer(f.dir / "lib" / "Other.iml");
    trigger(*w, "FileOpen");
    EXPECT_EQ(w->windowTitle(), "Other.iml[*]" + kCaption);
    trigger(*w, "New1");
    EXPECT_EQ(w->windowTitle(), "Untitled[*]" + kCaption);
    answer(f.dir / "made.iml");
    trigger(*w, "FileSave");
    EXPECT_EQ(w->windowTitle(), "made.iml[*]" + kCaption);

    // Back on the animation page: the map of the library loaded; New keeps it, since Save
    // writes the new map there.
    pages->setCurrentIndex(0);
    EXPECT_EQ(w->windowTitle(), "Emerald.bam[*]" + kCaption);
    answer(f.dir / "lib" / "Other.iml");
    trigger(*w, "LoadImageLibrary1");
    EXPECT_EQ(w->windowTitle(), "Other.bam[*]" + kCaption);
    trigger(*w, "New1");
    EXPECT_EQ(w->windowTitle(), "Other.bam[*]" + kCaption);
    EXPECT_EQ(f.dialogs.errors().size(), 1) << f.dialogs.errors().join('\n').toStdString();
}

TEST(WindowTitle, AClosedPageLeavesTheAnimationMapInTheTitle) {
    Folder f;
    auto w = f.start(MainWindow::Pages::AsDelivered);
    for (int page : {1, 2, 0}) {
        w->pages()->setCurrentIndex(page);
        EXPECT_EQ(w->windowTitle(), "Emerald.bam[*]" + kCaption) << page;
    }
}

TEST(OpenAllPages, TheCoverSaysHowAndTheViewMenuOpensThePagesForThisRunAndLater) {
    Folder f;
    f.dir.write("Animed.bdi", std::string("; mine\r\n[Recent]\r\nFile1=/data/a.iml\r\n"));
    auto w = f.start(MainWindow::Pages::AsDelivered);
    w->setWindowState(Qt::WindowNoState);
    w->resize(1280, 720);
    w->show();
    QTabWidget* pages = w->pages();
    for (const char* cover : {"LevelClosedPanel", "ImageLibClosedPanel"}) {
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {},
                          pages->tabBar()->tabRect(cover[0] == 'L' ? 1 : 2).center());
        auto* hint = w->findChild<QLabel*>(QString(cover) + "Hint");
        ASSERT_TRUE(hint) << cover;
        EXPECT_EQ(hint->text(), "Start animed with --all-pages, or use View > Open All Pages");
        EXPECT_TRUE(hint->isVisible()) << cover;
        // Below the cover's own line, inside the page.
        auto* panel = w->findChild<QLabel*>(cover);
        EXPECT_GT(hint->geometry().top(), panel->height() / 2) << cover;
        EXPECT_TRUE(panel->rect().contains(hint->geometry())) << cover;
    }
    QAction* open = w->findChild<QAction*>("OpenAllPages1");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->text(), "Open All Pages");
    EXPECT_TRUE(open->isEnabled());
    EXPECT_TRUE(w->findChild<QMenu*>("View1")->actions().contains(open));

    // Opened from the level page's cover: the page in front is the Level Editor, usable.
    pages->setCurrentIndex(1);
    open->trigger();
    EXPECT_TRUE(f.dialogs.asked.empty()) << f.dialogs.messages().join('\n').toStdString();
    EXPECT_TRUE(w->allPagesOpen());
    EXPECT_FALSE(open->isEnabled());
    EXPECT_FALSE(w->findChild<QLabel*>("LevelClosedPanel"));
    EXPECT_FALSE(w->findChild<QLabel*>("ImageLibClosedPanel"));
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_EQ(pages->widget(1), w->levelPage());
    EXPECT_EQ(pages->widget(2), w->imageLibPage());
    EXPECT_EQ(pages->tabText(1), "Level Editor");
    EXPECT_EQ(pages->tabText(2), "ImageLib Editor");
    EXPECT_TRUE(w->levelPage()->isEnabled());
    EXPECT_TRUE(w->levelPage()->isVisible());
    EXPECT_TRUE(w->imageLibPage()->isEnabled());
    EXPECT_EQ(w->undoGroup()->activeStack(), w->levelPage()->document().undoStack());
    EXPECT_EQ(w->windowTitle(), "Untitled[*]" + kCaption);
    EXPECT_TRUE(w->findChild<QAction*>("FileSaveAs")->isEnabled());

    // The menus are those of a window started with every page open.
    Folder other;
    auto started = other.start(MainWindow::Pages::AllOpen);
    EXPECT_EQ(itemTexts(w->menuBar()->actions()), itemTexts(started->menuBar()->actions()));
    for (const char* menu : {"File1", "Edit1", "View1", "Level1"}) {
        QMenu* mine = w->findChild<QMenu*>(menu);
        QMenu* theirs = started->findChild<QMenu*>(menu);
        ASSERT_TRUE(mine && theirs) << menu;
        QStringList expected = itemTexts(theirs->actions());
        EXPECT_EQ(itemTexts(mine->actions()), expected) << menu;
    }
    // The image library page brings its own menus, as in a window started so.
    pages->setCurrentIndex(2);
    started->pages()->setCurrentIndex(2);
    EXPECT_EQ(itemTexts(w->menuBar()->actions()), itemTexts(started->menuBar()->actions()));
    pages->setCurrentIndex(1);

    // The level page's commands work: File > Open asks with the level filter and opens.
    f.dialogs.files.push_back(qpath(f.dir / "levels.map"));
    trigger(*w, "FileOpen");
    EXPECT_TRUE(f.dialogs.errors().isEmpty()) << f.dialogs.errors().join('\n').toStdString();
    EXPECT_GT(w->levelPage()->document().levelSet().header(1).width(), 1);

    // Remembered beside the file's other lines: the next start has every page open.
    const kit::IniFile settings = kit::IniFile::load(f.dir / "Animed.bdi");
    EXPECT_EQ(settings.get("Window", "AllPages", ""), "1");
    EXPECT_EQ(settings.text().rfind("; mine\r\n[Recent]\r\n", 0), 0u);
    EXPECT_TRUE(opensAllPages(false, f.dir / "Animed.bdi", std::nullopt));
}

TEST(OpenAllPages, ASettingThatCannotBeWrittenIsReportedAndThePagesOpenAllTheSame) {
    Folder f;
    fs::create_directories(f.dir / "Animed.bdi");  // a folder where the file would be
    auto w = f.start(MainWindow::Pages::AsDelivered);
    trigger(*w, "OpenAllPages1");
    EXPECT_TRUE(w->allPagesOpen());
    EXPECT_EQ(w->pages()->widget(1), w->levelPage());
    EXPECT_EQ(f.dialogs.errors().size(), 1);
}

TEST(AboutPanel, ShowsAtTheFirstStartOnlyAndHelpAboutShowsItAsBefore) {
    Folder f;
    {
        auto first = f.start(MainWindow::Pages::AllOpen);
        AboutPanel* about = first->levelPage()->aboutPanel();
        EXPECT_EQ(about->parentWidget(), first.get());
        EXPECT_FALSE(about->isHidden()) << "a newcomer is greeted";
    }
    EXPECT_EQ(kit::IniFile::load(f.dir / "Animed.bdi").get("Window", "AboutShown", ""), "1");
    for (int start = 0; start < 2; ++start) {
        auto later = f.start(MainWindow::Pages::AllOpen);
        AboutPanel* about = later->levelPage()->aboutPanel();
        EXPECT_TRUE(about->isHidden()) << start;
        trigger(*later, "HelpAbout1");
        EXPECT_FALSE(about->isHidden()) << start;
        trigger(*later, "HelpAbout1");
        EXPECT_TRUE(about->isHidden()) << start;
    }
    // With the pages closed the panel is made on demand: Help > About shows it.
    {
        Folder fresh;
        auto closed = fresh.start(MainWindow::Pages::AsDelivered);
        EXPECT_FALSE(closed->levelPageBuilt());
        trigger(*closed, "HelpAbout1");
        EXPECT_FALSE(closed->levelPage()->aboutPanel()->isHidden());
    }
    // Pages opened later do not greet: the panel waits for Help > About.
    {
        auto closed = f.start(MainWindow::Pages::AsDelivered);
        trigger(*closed, "OpenAllPages1");
        EXPECT_TRUE(closed->levelPage()->aboutPanel()->isHidden());
    }
}
