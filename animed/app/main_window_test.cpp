#include "animed/app/main_window.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "animed/animation/animation_page.h"
#include "animed/animation/description_panel.h"
#include "animed/levels/object_list.h"
#include "animed/library/DGCILib.h"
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
