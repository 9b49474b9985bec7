#include "animed/app/main_window.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "animed/animation/animation_page.h"
#include "animed/animation/description_panel.h"
#include "animed/levels/object_list.h"
#include "animed/library/DGCILib.h"
#include "animed/library/core/test_bitmaps.h"
#include "animed/library/ui/image_lib_page.h"
#include "common/testing/scripted_prompts.h"
#include "common/testing/temp_dir.h"
#include "common/ui/number_field.h"

namespace {

struct Started {
    kit::testing::TempDir dir;
    std::unique_ptr<kit::testing::ScopedCwd> cwd;
    kit::testing::ScriptedPrompts prompts;
    kit::testing::RecordingLauncher launcher;
    std::unique_ptr<MainWindow> window;

    explicit Started(bool withDemo, const char* removed = nullptr) {
        if (withDemo) kit::testing::copyDemoFolder(KIT_DEMO_DIR, dir.path());
        if (removed) std::filesystem::remove(dir / removed);
        cwd = std::make_unique<kit::testing::ScopedCwd>(dir.path());
        window = std::make_unique<MainWindow>(prompts, launcher);
    }
    template <class T>
    T* child(const char* name) {
        T* w = window->findChild<T*>(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
};

}  // namespace

TEST(MainWindow, StartsOnTheDemoFolderWithTheClosedPages) {
    Started s(true);
    EXPECT_TRUE(s.prompts.asked.empty()) << s.prompts.messages().join('\n').toStdString();
    MainWindow& w = *s.window;
    EXPECT_EQ(w.windowTitle(), "Vesper Animation Editor V0.08 beta");
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    QTabWidget* pages = w.pages();
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(0), "Animatie Editor");
    EXPECT_EQ(pages->tabText(1), "Level Editor");
    EXPECT_EQ(pages->tabText(2), "ImageLib Editor");
    EXPECT_TRUE(pages->isTabEnabled(0));
#ifndef KIT_OPEN_PAGES
    EXPECT_FALSE(pages->isTabEnabled(1));
    EXPECT_FALSE(pages->isTabEnabled(2));
    for (const char* name : {"LevelClosedPanel", "ImageLibClosedPanel"}) {
        QLabel* cover = s.child<QLabel>(name);
        ASSERT_TRUE(cover);
        EXPECT_EQ(cover->text(), "This area is closed.");
        EXPECT_FALSE(cover->isHidden());
    }
#else
    EXPECT_TRUE(pages->isTabEnabled(1));
    EXPECT_TRUE(pages->isTabEnabled(2));
    EXPECT_FALSE(w.findChild<QLabel*>("LevelClosedPanel"));
    EXPECT_FALSE(w.findChild<QLabel*>("ImageLibClosedPanel"));
#endif

    // Object 1 of the demo map: home and editor image 1.
    AnimationPage* page = w.animationPage();
    EXPECT_EQ(page->currentObject(), 1);
    EXPECT_EQ(s.child<QLabel>("ObjectNumberLabel")->text(), "1");
    EXPECT_EQ(s.child<kit::NumberField>("SlotEdit0")->value(), 1);
    EXPECT_EQ(s.child<kit::NumberField>("SlotEdit65")->value(), 1);
    EXPECT_GE(page->imageCount(), 500);
    EXPECT_EQ(w.library().TileWidth(), 16);
    // The fellow walks left in action 1.
    EXPECT_EQ(page->map().records[2].imageSlots[1], 300);

    // The object list comes from objectlist.txt, its first line dropped.
    auto* list = s.child<QListWidget>("ListBox2");
    ASSERT_GT(list->count(), 100);
    EXPECT_EQ(list->item(0)->text().toStdString(), levels::builtinObjectNames()[0]);
}

TEST(MainWindow, MenusReachTheAnimationPage) {
    Started s(true);
    QAction* description = s.child<QAction>("ShowProp");
    EXPECT_EQ(description->text(), "Description");
    EXPECT_EQ(description->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    description->trigger();
    EXPECT_FALSE(s.window->animationPage()->descriptionPanel()->isHidden());

    s.child<QAction>("New1")->trigger();
    EXPECT_EQ(s.window->animationPage()->map().records[2].imageSlots[1], 0);
    EXPECT_EQ(s.child<QAction>("LoadImageLibrary1")->text(), "Load Image Library");
    s.child<QAction>("LoadImageLibrary1")->trigger();  // cancelled
    EXPECT_EQ(s.prompts.asked.back().kind, "open");
    EXPECT_TRUE(s.prompts.errors().isEmpty());

    QStringList titles;
    for (QAction* a : s.window->menuBar()->actions()) titles << a->text();
    ASSERT_GE(titles.size(), 3);
    EXPECT_EQ(titles.mid(0, 3), (QStringList{"File", "View", "Images"}));
}

TEST(MainWindow, StartUpErrorsAreShownAndTheWindowStillOpens) {
    {
        Started s(false);
        EXPECT_EQ(s.prompts.errors(), QStringList{"Cannot open Emerald.iml: No such file or directory"});
        EXPECT_EQ(s.window->windowTitle(), "Vesper Animation Editor V0.08 beta");
        auto* list = s.child<QListWidget>("ListBox2");
        ASSERT_EQ(list->count(), static_cast<int>(levels::builtinObjectNames().size()));
        EXPECT_EQ(list->item(0)->text(), "1 :Dirt");
    }
    {
        Started s(true, "objectlist.txt");
        ASSERT_EQ(s.prompts.errors().size(), 1);
        EXPECT_NE(s.prompts.errors()[0].indexOf("objectlist.txt"), -1);
        EXPECT_EQ(s.child<QListWidget>("ListBox2")->count(), static_cast<int>(levels::builtinObjectNames().size()));
        EXPECT_EQ(s.window->animationPage()->map().records[2].imageSlots[1], 300);  // Setup ran
    }
}

namespace {

QStringList menuTitles(QMenuBar* bar) {
    QStringList titles;
    for (QAction* a : bar->actions()) titles << a->text();
    return titles;
}

}  // namespace

TEST(MainWindow, TheImageLibraryPageIsResetAtStartUp) {
    Started s(true);
    ImageLibPage* page = s.window->imageLibPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->editorLibrary().count(), 0);
    EXPECT_EQ(page->editorLibrary().header.palette[249], (imagelib::PaletteEntry{255, 0, 0, 1}));
    EXPECT_EQ(page->editorLibrary().header.palette[0].used, 1);
#ifndef KIT_OPEN_PAGES
    // Closed: its menu bar never becomes the window's.
    s.window->pages()->setCurrentIndex(2);
    EXPECT_EQ(menuTitles(s.window->menuBar()).mid(0, 3), (QStringList{"File", "View", "Images"}));
#endif
}

#ifdef KIT_OPEN_PAGES
TEST(MainWindow, TheImageLibraryPageBuildsAndSavesALibrary) {
    Started s(true);
    QMenuBar* bar = s.window->menuBar();
    const QStringList windowMenus = menuTitles(bar);
    s.window->pages()->setCurrentIndex(2);
    EXPECT_EQ(menuTitles(bar), (QStringList{"&File", "&Library", "&Bitmap", "&Options"}));
    s.window->pages()->setCurrentIndex(0);
    EXPECT_EQ(menuTitles(bar), windowMenus);
    s.window->pages()->setCurrentIndex(2);

    // The demo library, then a bitmap of our own added to it and the whole saved.
    s.prompts.files.push_back(QString::fromStdString((s.dir / "Emerald.iml").string()));
    s.child<QAction>("OpenImageLib1")->trigger();
    ImageLibPage* page = s.window->imageLibPage();
    const int before = page->editorLibrary().count();
    ASSERT_GT(before, 500);

    library::testing::BmpLayout bmp;
    bmp.width = 5;
    bmp.height = 3;
    bmp.colorsUsed = 2;
    bmp.colors = {library::testing::rgb(0, 0, 0), library::testing::rgb(255, 0, 0)};
    bmp.pixels = {1, 1, 1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1};
    s.dir.write("Mark.bmp", library::testing::makeBmp(bmp));
    s.prompts.files.push_back(QString::fromStdString((s.dir / "Mark.bmp").string()));
    s.child<QAction>("mnuOpenBitmap")->trigger();
    QTest::mouseClick(s.child<QPushButton>("btnAddImage"), Qt::LeftButton);

    // The library came from a file: F2 writes it back there without asking.
    const std::string saved = (s.dir / "Emerald.iml").string();
    s.child<QAction>("SaveSpriteAnimationLib1")->trigger();
    EXPECT_TRUE(s.prompts.errors().isEmpty()) << s.prompts.errors().join('\n').toStdString();
    for (const auto& r : s.prompts.asked) EXPECT_NE(r.kind, "save");

    TDGCImageLib back;
    back.LoadFromFile(saved);
    ASSERT_EQ(back.Count(), before + 1);
    const auto added = back.Images().GetImageEntry(before);
    EXPECT_EQ(added.header.name(), "Mark");
    EXPECT_EQ(added.width(), 5);
    EXPECT_EQ(added.height(), 3);
    const int red = (*added.bits)[0];
    EXPECT_EQ(back.Images().Palette()[static_cast<std::size_t>(red)], (imagelib::PaletteEntry{255, 0, 0, 1}));
    // Value 0 of a single add is matched by its colour like any other value.
    const auto& black = back.Images().Palette()[(*added.bits)[8]];
    EXPECT_NE((*added.bits)[8], 0);
    EXPECT_EQ(std::make_tuple(black.red, black.green, black.blue, black.used), std::make_tuple(0, 0, 0, 1));
    EXPECT_EQ(back.TileWidth(), s.window->library().TileWidth());
}
#endif
