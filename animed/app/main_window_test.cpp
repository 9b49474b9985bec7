/*
 * Drives a complete main window with scripted prompts and a recording launcher, and checks what a
 * user would see: tabs, menus, undo steps, layout and saved files. Every test but the grid one
 * builds a Started, which prepares a temporary folder, makes it the working directory and then
 * creates the window. File choices and answers are taken from lists in the prompts, so they must
 * be filled in before the action that asks. Tests on AnyPages run twice, once with the closed
 * pages and once with all pages open.
 */
#include "animed/app/main_window.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QUndoGroup>
#include <QUndoStack>

#include "animed/animation/ui/animation_page.h"
#include "animed/animation/ui/description_panel.h"
#include "animed/levels/core/native_map.h"
#include "animed/levels/core/object_list.h"
#include "animed/levels/ui/about_panel.h"
#include "animed/levels/ui/bd4_export_action.h"
#include "animed/levels/ui/level_document.h"
#include "animed/levels/ui/level_file_commands.h"
#include "animed/levels/ui/level_launches.h"
#include "animed/levels/ui/level_navigation.h"
#include "animed/levels/ui/level_page.h"
#include "animed/levels/ui/level_view.h"
#include "animed/levels/ui/level_view_area.h"
#include "animed/levels/ui/level_view_input.h"
#include "animed/levels/ui/object_palette.h"
#include "animed/levels/ui/properties_panel.h"
#include "animed/levels/ui/yam_editor.h"
#include "animed/library/core/test_bitmaps.h"
#include "animed/library/ui/drawable_library.h"
#include "animed/library/ui/image_lib_page.h"
#include "common/core/ini_file.h"
#include "common/testing/scripted_prompts.h"
#include "common/testing/temp_dir.h"
#include "common/testing/window_checks.h"
#include "common/ui/document_state.h"
#include "common/ui/guide_window.h"
#include "common/ui/number_field.h"

namespace {

// Members are destroyed from the last to the first: the window goes before the launcher and
// prompts it refers to, and the working directory is given back before the folder is removed. Keep
// this order when adding a member.
struct Started {
    kit::testing::TempDir dir;
    std::unique_ptr<kit::testing::ScopedCwd> cwd;
    kit::testing::ScriptedPrompts prompts;
    kit::testing::RecordingLauncher launcher;
    std::unique_ptr<MainWindow> window;

    // withDemo fills the folder with the demo files; removed then takes one of them away again, to
    // try a start with that file missing.
    explicit Started(bool withDemo, const char* removed = nullptr,
                     MainWindow::Pages pages = MainWindow::Pages::AsDelivered) {
        if (withDemo) kit::testing::copyDemoFolder(KIT_DEMO_DIR, dir.path());
        if (removed) std::filesystem::remove(dir / removed);
        // Must come before the window is made: the window takes its settings path from the working
        // directory, and start-up loads its files during construction.
        cwd = std::make_unique<kit::testing::ScopedCwd>(dir.path());
        window = std::make_unique<MainWindow>(prompts, launcher, pages);
    }
    // Looks through everything below the window by object name. A missing name fails the test but
    // the null pointer is still returned, so a caller about to use the result should assert it
    // first if the name may be absent.
    template <class T>
    T* child(const char* name) {
        T* w = window->findChild<T*>(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
};

// The window as delivered, and with every page open.
class AnyPages : public ::testing::TestWithParam<MainWindow::Pages> {
protected:
    bool open() const { return GetParam() == MainWindow::Pages::AllOpen; }
};

}  // namespace

// The name given to each value becomes the end of the test's name, so a failure tells which kind
// of window it came from.
INSTANTIATE_TEST_SUITE_P(MainWindow, AnyPages,
                         ::testing::Values(MainWindow::Pages::AsDelivered, MainWindow::Pages::AllOpen),
                         [](const auto& info) {
                             return info.param == MainWindow::Pages::AllOpen ? "AllPages" : "AsDelivered";
                         });

TEST_P(AnyPages, StartsOnTheDemoFolder) {
    Started s(true, nullptr, GetParam());
    // A start on the complete demo folder must ask and report nothing; if it does, the messages
    // are printed with the failure.
    EXPECT_TRUE(s.prompts.asked.empty()) << s.prompts.messages().join('\n').toStdString();
    MainWindow& w = *s.window;
    // [*] is Qt's placeholder for the modified mark. It stays in windowTitle() whether or not the
    // window is modified, so it belongs in the expected text.
    EXPECT_EQ(w.windowTitle(), "Emerald.bam[*] - Vesper Animation Editor V0.08 beta");
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    QTabWidget* pages = w.pages();
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(0), "Animatie Editor");
    EXPECT_EQ(pages->tabText(1), "Level Editor");
    EXPECT_EQ(pages->tabText(2), "ImageLib Editor");
    EXPECT_TRUE(pages->isTabEnabled(0));
    EXPECT_TRUE(pages->isTabEnabled(1));
    EXPECT_TRUE(pages->isTabEnabled(2));
    EXPECT_EQ(w.allPagesOpen(), open());
    if (!open()) {
        // The closed pages can be chosen: the panel covers the whole page, its content is
        // disabled beneath it.
        w.setWindowState(Qt::WindowNoState);
        // The window starts maximised. Leaving that state and setting a size keeps the positions
        // tested below independent of the screen.
        w.resize(1280, 720);
        w.show();
        // Filling this table calls levelPage() and imageLibPage(), which makes both pages beneath
        // their covers. Without that the loop would find no content and no controls to check.
        const struct {
            int tab;
            const char* cover;
            QWidget* content;
            const char* control;
        } closed[] = {{1, "LevelClosedPanel", w.levelPage(), "Button30"},
                      {2, "ImageLibClosedPanel", w.imageLibPage(), "btnAddImage"}};
        for (const auto& c : closed) {
            // Clicks the tab itself and not setCurrentIndex, since that would also switch to a tab
            // the user could not choose.
            QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(c.tab).center());
            ASSERT_EQ(pages->currentIndex(), c.tab) << c.cover;
            QLabel* cover = s.child<QLabel>(c.cover);
            ASSERT_TRUE(cover);
            EXPECT_EQ(cover->text(), "This area is closed.");
            EXPECT_TRUE(cover->isVisible());
            QWidget* page = pages->currentWidget();
            EXPECT_EQ(cover->geometry(), page->rect());
            // childAt gives the topmost child at a point. Getting the cover in the middle and
            // again near the corner shows that it lies over the content and would take the clicks
            // meant for it.
            EXPECT_EQ(page->childAt(page->rect().center()), cover);
            EXPECT_EQ(page->childAt(QPoint(5, 5)), cover);
            EXPECT_TRUE(c.content->isVisible());
            EXPECT_FALSE(c.content->isEnabled());
            // A widget is disabled along with its parent, so one control from deep in the page
            // shows that the whole content is out of use.
            EXPECT_FALSE(s.child<QWidget>(c.control)->isEnabled()) << c.control;
        }
    } else {
        EXPECT_FALSE(w.findChild<QLabel*>("LevelClosedPanel"));
        EXPECT_FALSE(w.findChild<QLabel*>("ImageLibClosedPanel"));
        EXPECT_TRUE(w.levelPage()->isEnabled());
        EXPECT_TRUE(w.imageLibPage()->isEnabled());
    }

    // Object 1 of the demo map: home and editor image 1.
    AnimationPage* page = w.animationPage();
    EXPECT_EQ(page->document().currentObject(), 1);
    EXPECT_EQ(s.child<QLabel>("ObjectNumberLabel")->text(), "1");
    EXPECT_EQ(s.child<kit::NumberField>("SlotEdit0")->value(), 1);
    EXPECT_EQ(s.child<kit::NumberField>("SlotEdit65")->value(), 1);
    EXPECT_GE(page->document().imageCount(), 500);
    EXPECT_EQ(w.library().TileWidth(), 16);
    // The player walks left in action 1.
    EXPECT_EQ(page->document().map().records[2].imageSlots[1], 300);

    // The object list comes from objectlist.txt, its first line dropped.
    auto* list = s.child<QListWidget>("ListBox2");
    // Asserted before the first item is read, because item(0) is null for an empty list.
    ASSERT_GT(list->count(), 100);
    EXPECT_EQ(list->item(0)->text().toStdString(), levels::builtinObjectNames()[0]);
}

// As delivered the closed pages cannot be seen, so they are made only when something needs
// them; made late, each is as the start-up would have left it.
TEST(MainWindow, TheClosedPagesAreMadeWhenFirstNeededAsTheStartUpLeftThem) {
    // Two windows live side by side, each with a folder of its own. The open one shows what
    // start-up leaves in a page made early, and the late page of the closed one is compared with
    // it. The closed one is created last, so its folder is the working directory from here on.
    Started open(true, nullptr, MainWindow::Pages::AllOpen);
    Started closed(true, nullptr, MainWindow::Pages::AsDelivered);
    MainWindow& w = *closed.window;
    // Only the Built queries and findChild are used up to here, because calling levelPage() or
    // imageLibPage() would itself make the page.
    EXPECT_FALSE(w.levelPageBuilt());
    EXPECT_FALSE(w.imageLibPageBuilt());
    EXPECT_FALSE(w.findChild<LevelPage*>());
    EXPECT_FALSE(w.findChild<ImageLibPage*>());
    // Closing asks about nothing a page never made could hold.
    EXPECT_TRUE(w.confirmClose());
    EXPECT_TRUE(closed.prompts.asked.empty());

    // Help > About shows the level page's panel: the page is made, beneath its cover.
    closed.child<QAction>("HelpAbout1")->trigger();
    ASSERT_TRUE(w.levelPageBuilt());
    LevelPage& late = *w.levelPage();
    LevelPage& early = *open.window->levelPage();
    EXPECT_FALSE(late.aboutPanel()->isHidden());  // start-up is over: About shows it
    EXPECT_EQ(late.parentWidget(), w.pages()->widget(1));
    EXPECT_FALSE(late.isEnabled());
    EXPECT_EQ(late.launches().startFolder(), closed.dir.path());
    EXPECT_EQ(late.document().levelSet().currentLevel(), early.document().levelSet().currentLevel());
    // Comparing the encoded form covers the whole level set in one check, and not just the level
    // shown.
    EXPECT_EQ(levels::encodeLevelSet(late.document().levelSet()), levels::encodeLevelSet(early.document().levelSet()));
    EXPECT_EQ(late.findChild<QListWidget*>()->count(), early.findChild<QListWidget*>()->count());
    EXPECT_EQ(late.statusText(0), early.statusText(0));
    // Catching up on the start-up must not count as editing: a step left on the stack or a
    // modified mark would make closing ask about changes nobody made.
    EXPECT_EQ(late.document().undoStack()->count(), 0);
    EXPECT_FALSE(late.document().state().isModified());
    EXPECT_TRUE(closed.prompts.asked.empty()) << closed.prompts.messages().join('\n').toStdString();

    // Joined to the window once made: its changes mark the title and are kept for recovery.
    late.document().state().markChanged();
    EXPECT_TRUE(w.isWindowModified());
    // One writer for the animation map and one for the level set. The library's becomes the third
    // when its page is made below.
    EXPECT_EQ(w.recoveryWriters().size(), 2u);
    late.document().state().markClean();
    EXPECT_FALSE(w.isWindowModified());

    // The library page is made reset, as at start-up.
    ImageLibPage& library = *w.imageLibPage();
    EXPECT_EQ(library.parentWidget(), w.pages()->widget(2));
    EXPECT_EQ(library.editorLibrary().header.palette[249], (imagelib::PaletteEntry{255, 0, 0, 1}));
    EXPECT_EQ(w.recoveryWriters().size(), 3u);
}

TEST(MainWindow, MenusReachTheAnimationPage) {
    Started s(true);
    QAction* description = s.child<QAction>("ShowProp");
    EXPECT_EQ(description->text(), "Description");
    EXPECT_EQ(description->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    description->trigger();
    EXPECT_FALSE(s.window->animationPage()->descriptionPanel()->isHidden());

    s.child<QAction>("New1")->trigger();
    // The demo map holds 300 in this slot, as the start-up test checks, so 0 shows that New has
    // replaced the map.
    EXPECT_EQ(s.window->animationPage()->document().map().records[2].imageSlots[1], 0);
    EXPECT_EQ(s.child<QAction>("LoadImageLibrary1")->text(), "Load Image Library");
    // No file was put in the list beforehand, so the request ends as a cancel: it must have been
    // asked, and cancelling must not be reported as an error.
    s.child<QAction>("LoadImageLibrary1")->trigger();  // cancelled
    EXPECT_EQ(s.prompts.asked.back().kind, "open");
    EXPECT_TRUE(s.prompts.errors().isEmpty());

    QStringList titles;
    for (QAction* a : s.window->menuBar()->actions()) titles << a->text();
    ASSERT_GE(titles.size(), 4);
    EXPECT_EQ(titles.mid(0, 4), (QStringList{"File", "Edit", "View", "Images"}));
}

TEST(MainWindow, StartUpErrorsAreShownAndTheWindowStillOpens) {
    {
        // With an empty folder the missing image library is the single error reported. The object
        // list falls back to the built-in names, and the window is still maximised.
        Started s(false);
        EXPECT_EQ(s.prompts.errors(), QStringList{"Cannot open Emerald.iml: No such file or directory"});
        EXPECT_EQ(s.window->windowTitle(), "Untitled[*] - Vesper Animation Editor V0.08 beta");
        auto* list = s.child<QListWidget>("ListBox2");
        ASSERT_EQ(list->count(), static_cast<int>(levels::builtinObjectNames().size()));
        EXPECT_EQ(list->item(0)->text(), "1 :Dirt");
        EXPECT_TRUE(s.window->windowState() & Qt::WindowMaximized);  // whatever failed
    }
    {
        Started s(true, "objectlist.txt");
        // One missing file gives one error that names it. The rest of the start-up goes on: the
        // names fall back to the built-in ones, and the slot value 300 shows that the demo map was
        // loaded.
        ASSERT_EQ(s.prompts.errors().size(), 1);
        EXPECT_NE(s.prompts.errors()[0].indexOf("objectlist.txt"), -1);
        EXPECT_EQ(s.child<QListWidget>("ListBox2")->count(), static_cast<int>(levels::builtinObjectNames().size()));
        EXPECT_EQ(s.window->animationPage()->document().map().records[2].imageSlots[1], 300);  // Setup ran
    }
}

namespace {

// The titles come out as they are set, with the & that marks the shortcut letter, so an expected
// list must spell it too.
QStringList menuTitles(QMenuBar* bar) {
    QStringList titles;
    for (QAction* a : bar->actions()) titles << a->text();
    return titles;
}

}  // namespace

TEST_P(AnyPages, TheImageLibraryPageIsResetAtStartUp) {
    Started s(true, nullptr, GetParam());
    ImageLibPage* page = s.window->imageLibPage();
    ASSERT_TRUE(page);
    // A reset library holds no images but does have a palette: entry 249 is red and entry 0 counts
    // as used.
    EXPECT_EQ(page->editorLibrary().count(), 0);
    EXPECT_EQ(page->editorLibrary().header.palette[249], (imagelib::PaletteEntry{255, 0, 0, 1}));
    EXPECT_EQ(page->editorLibrary().header.palette[0].used, 1);
    if (!open()) {
        // Closed: its menu bar never becomes the window's.
        s.window->pages()->setCurrentIndex(2);
        EXPECT_EQ(menuTitles(s.window->menuBar()).mid(0, 4), (QStringList{"File", "Edit", "View", "Images"}));
    }
}

TEST(MainWindow, TheImageLibraryPageBuildsAndSavesALibrary) {
    Started s(true, nullptr, MainWindow::Pages::AllOpen);
    QMenuBar* bar = s.window->menuBar();
    // Kept so that leaving the library page can be checked to bring back exactly the entries the
    // window had, whatever they are.
    const QStringList windowMenus = menuTitles(bar);
    s.window->pages()->setCurrentIndex(2);
    EXPECT_EQ(menuTitles(bar), (QStringList{"&File", "Edit", "&Library", "&Bitmap", "&Options", "&Help"}));
    s.window->pages()->setCurrentIndex(0);
    EXPECT_EQ(menuTitles(bar), windowMenus);
    s.window->pages()->setCurrentIndex(2);

    // The demo library, then a bitmap of our own added to it and the whole saved.
    s.prompts.files.push_back(QString::fromStdString((s.dir / "Emerald.iml").string()));
    s.child<QAction>("OpenImageLib1")->trigger();
    ImageLibPage* page = s.window->imageLibPage();
    // Besides being the old count, this is the index the next image gets, as images are counted
    // from 0. The saved file is read at that index further down.
    const int before = page->editorLibrary().count();
    ASSERT_GT(before, 500);

    library::testing::BmpLayout bmp;
    bmp.width = 5;
    bmp.height = 3;
    bmp.colorsUsed = 2;
    bmp.colors = {library::testing::rgb(0, 0, 0), library::testing::rgb(255, 0, 0)};
    // Five pixels in each of three rows: 1 1 1 1 1, then 0 1 0 1 0, then 1 1 1 1 1. Value 1 is red
    // and 0 is black, and the picture is the same upside down, so the order in which rows are
    // stored does not matter.
    bmp.pixels = {1, 1, 1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1};
    s.dir.write("Mark.bmp", library::testing::makeBmp(bmp));
    s.prompts.files.push_back(QString::fromStdString((s.dir / "Mark.bmp").string()));
    s.child<QAction>("mnuOpenBitmap")->trigger();
    QTest::mouseClick(s.child<QPushButton>("btnAddImage"), Qt::LeftButton);

    // The library came from a file: F2 writes it back there without asking.
    const std::string saved = (s.dir / "Emerald.iml").string();
    s.child<QAction>("SaveSpriteAnimationLib1")->trigger();
    EXPECT_TRUE(s.prompts.errors().isEmpty()) << s.prompts.errors().join('\n').toStdString();
    // The prompts log each request, so a save entry anywhere in the log would mean that the user
    // had been asked for a name.
    for (const auto& r : s.prompts.asked) EXPECT_NE(r.kind, "save");

    // The file is loaded into a fresh container, so the checks see what was written and not what
    // the page still has in memory.
    TDGCImageLib back;
    back.LoadFromFile(saved);
    ASSERT_EQ(back.Count(), before + 1);
    const auto added = back.Images().GetImageEntry(before);
    EXPECT_EQ(added.header.name(), "Mark");
    EXPECT_EQ(added.width(), 5);
    EXPECT_EQ(added.height(), 3);
    // The stored bytes are indexes into the library's palette, not the bitmap's own values, so a
    // colour has to be looked up through the palette.
    const int red = (*added.bits)[0];
    EXPECT_EQ(back.Images().Palette()[static_cast<std::size_t>(red)], (imagelib::PaletteEntry{255, 0, 0, 1}));
    // Value 0 of a single add is matched by its colour like any other value.
    const auto& black = back.Images().Palette()[(*added.bits)[8]];
    // The byte at index 8 is black in the bitmap, value 0 there. It must not be stored as 0: it
    // has to become the index of a palette entry that is black and in use.
    EXPECT_NE((*added.bits)[8], 0);
    EXPECT_EQ(std::make_tuple(black.red, black.green, black.blue, black.used), std::make_tuple(0, 0, 0, 1));
    EXPECT_EQ(back.TileWidth(), s.window->library().TileWidth());
}

// ---------------------------------------------------------------- fitting the screen

namespace {

// QScrollBar derives from QAbstractSlider, so it has to be ruled out before the list below would
// accept it.
bool isControl(const QWidget* w) {
    if (qobject_cast<const QScrollBar*>(w)) return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

// The scroll area whose viewport w sits in directly, if any.
QAbstractScrollArea* scrollAreaOfViewport(QWidget* w) {
    // A scroll area has other children besides its viewport, such as its scroll bars. The second
    // test keeps those from being taken for scrolled content.
    auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget());
    return area && area->viewport() == w ? area : nullptr;
}

// Why a control of the window cannot be used at the window's present size: cut off by
// its parents, squashed below its smallest useful size, or (scrolling not allowed) only
// to be reached by scrolling. Empty when it can be used.
QString unreachable(QWidget* control, bool scrollingAllowed) {
    // The least size a layout should give it: its hint, unless it was set a size of its own.
    QSize least = control->minimumSizeHint().expandedTo({0, 0});
    // A minimum set on the control, or an Ignored policy, takes the place of the hint. With a hint
    // of 80 and a set minimum of 40 the control needs 40; with Ignored and no minimum it needs 0.
    // Height follows the same rule.
    if (control->minimumWidth() > 0 || control->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
        least.setWidth(control->minimumWidth());
    if (control->minimumHeight() > 0 || control->sizePolicy().verticalPolicy() == QSizePolicy::Ignored)
        least.setHeight(control->minimumHeight());
    // A control is not asked to be larger than its own maximum, even where its hint is.
    least = least.boundedTo(control->maximumSize());
    if (qobject_cast<QAbstractScrollArea*>(control)) {
        // Lists and other scrolled controls need room for a line or two, not their hint.
        if (control->width() < 32 || control->height() < 32) return "too small";
    } else if (control->width() < least.width() || control->height() < least.height()) {
        return QString("squashed to %1 x %2, needs %3 x %4")
            .arg(control->width())
            .arg(control->height())
            .arg(least.width())
            .arg(least.height());
    }
    QWidget* item = control;
    QRect r = control->rect();
    // Carries the control's rectangle up through its parents, adding each item's position on the
    // way. A control at (5, 5) in a box at (100, 20) has its corner at (105, 25) in the box's
    // parent. At each level the rectangle must lie wholly inside the parent.
    for (QWidget* p = control->parentWidget(); p; item = p, p = p->parentWidget()) {
        r.translate(item->pos());
        if (QAbstractScrollArea* area = scrollAreaOfViewport(p)) {
            // Inside scrolled content: the content holds it whole, and the area itself
            // must be reachable. Without scrolling it must lie in the part shown.
            if (!scrollingAllowed && !p->rect().contains(r)) return "only reachable by scrolling";
            // From here the scroll area stands in for the control, and the recursion carries on to
            // the window, through any outer scroll areas as well. The result is passed back with a
            // prefix that tells the cause lies in the area.
            const QString why = unreachable(area, scrollingAllowed);
            return why.isEmpty() ? QString() : "its scroll area is " + why;
        }
        if (!p->rect().contains(r)) return QString("cut off by %1").arg(p->objectName());
        // A window's own position is in screen coordinates, so the walk must not go beyond it.
        if (p->isWindow()) break;
    }
    return {};
}

QStringList unreachableControls(QWidget* page, bool scrollingAllowed) {
    QStringList out;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        // isVisibleTo tells whether the control would show if the page did, so controls hidden on
        // purpose are passed over without a complaint.
        if (!isControl(w) || !w->isVisibleTo(page)) continue;
        // Controls inside a spin box or another control are that control's own business.
        bool inner = false;
        // The line edit in a spin box is such a case. Its size is decided by the spin box, which
        // is checked in its own right. The walk stops at the page.
        for (QWidget* p = w->parentWidget(); p && p != page; p = p->parentWidget())
            if (isControl(p)) inner = true;
        if (inner) continue;
        const QString why = unreachable(w, scrollingAllowed);
        if (!why.isEmpty()) out << QString("%1 (%2): %3").arg(w->objectName(), w->metaObject()->className(), why);
    }
    return out;
}

// A maximised window would not take the new size, so that state is cleared first. Events are
// handled twice, so that layout work posted during the first round is done before anything is
// measured.
void showAt(MainWindow& w, QSize size) {
    w.setWindowState(Qt::WindowNoState);
    w.resize(size);
    w.show();
    QApplication::processEvents();
    QApplication::processEvents();
}

}  // namespace

TEST(MainWindow, FitsA1366By768ScreenAndShowsEverythingOnALargeOne) {
    Started s(true);
    MainWindow& w = *s.window;
    // Both the hint and the set minimum are checked, as either one can keep the window from
    // shrinking to this size.
    EXPECT_LE(w.minimumSizeHint().width(), 1280);
    EXPECT_LE(w.minimumSizeHint().height(), 720);
    EXPECT_LE(w.minimumSize().width(), 1280);
    EXPECT_LE(w.minimumSize().height(), 720);

    // Scrolling to a control is accepted at the small size. At 1920 x 1080 each control must lie
    // in the part of its scroll area that is shown.
    const struct {
        QSize size;
        bool scrollingAllowed;
    } screens[] = {{{1280, 720}, true}, {{1920, 1080}, false}};
    for (const auto& screen : screens) {
        showAt(w, screen.size);
        for (int i = 0; i < w.pages()->count(); ++i) {
            w.pages()->setCurrentIndex(i);
            QApplication::processEvents();
            ASSERT_EQ(w.pages()->currentIndex(), i);
            QWidget* page = w.pages()->currentWidget();
            // The list is compared as text with an empty string, so that a failure prints each
            // control with its reason.
            EXPECT_EQ(unreachableControls(page, screen.scrollingAllowed).join('\n').toStdString(), "")
                << w.pages()->tabText(i).toStdString() << " at " << screen.size.width() << " x "
                << screen.size.height();
        }
    }
}

TEST(MainWindow, AWholeActionColumnIsInSightMaximisedAt1366By768) {
    // The room a maximised window has on a 1366 x 768 screen under a title bar of 30 pixels.
    Started s(true);
    MainWindow& w = *s.window;
    showAt(w, {1366, 738});
    auto* box = s.child<QScrollArea>("FramesBox");
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->verticalScrollBar()->isVisible());
    for (int a = 1; a <= 8; ++a) {
        const QString name = QString("ActionColumn%1").arg(a);
        auto* column = s.child<QWidget>(name.toUtf8().constData());
        // mapTo carries the position through all the containers in between, so it is measured from
        // the top left of the part on view.
        const QRect inView(column->mapTo(box->viewport(), QPoint(0, 0)), column->size());
        EXPECT_GE(inView.top(), 0) << a;
        // QRect::bottom() is top + height - 1, hence the - 1: a column 600 high at the top ends at
        // 599. The controls below are measured at y + height, one further down, and so are
        // compared with the height itself.
        EXPECT_LE(inView.bottom(), box->viewport()->height() - 1) << a;
        for (const char* control : {"CountEdit", "SpeedBar", "LinkEdit"}) {
            const QString n = QString("%1%2").arg(control).arg(a);
            const QWidget* c = s.child<QWidget>(n.toUtf8().constData());
            EXPECT_LE(c->mapTo(box->viewport(), QPoint(0, c->height())).y(), box->viewport()->height())
                << n.toStdString();
        }
    }
}

TEST(MainWindow, TheLevelFitsTheViewAtEveryWindowSize) {
    Started s(true);
    MainWindow& w = *s.window;
    LevelPage* page = w.levelPage();
    showAt(w, {1280, 720});
    w.pages()->setCurrentIndex(1);
    QApplication::processEvents();

    // The view has the scroll box's room, and the tile size comes from that room.
    auto fits = [&](int columns, int rows) {
        // Read again at each call, because the room changes whenever the window is resized.
        const QSize room = page->viewArea().scrollBox()->viewport()->size();
        EXPECT_EQ(page->viewArea().view()->size(), room);
        // Taking the smaller quotient, rounded down, makes the level fit both ways. A level of 64
        // x 32 in a room of 900 x 600 gives 900 / 64 = 14 and 600 / 32 = 18, so the tiles are 14.
        const int tile = std::min(room.width() / columns, room.height() / rows);
        EXPECT_GT(tile, 0);
        EXPECT_EQ(page->viewArea().tileSize(), tile) << "room " << room.width() << " x " << room.height();
        EXPECT_EQ(page->viewArea().view()->tileSize(), tile);
    };
    const levels::LevelHeader& first = page->document().levelSet().header(1);
    fits(first.width(), first.height());  // level 1 as start-up prepared it

    // The demo's level 4 is 64 x 32. (The page's own calls: its controls are disabled in
    // the delivered window.)
    s.prompts.files.push_back(QString::fromStdString((s.dir / "levels.map").string()));
    page->fileCommands().openLevels();
    s.child<kit::NumberField>("SpinEdit1")->setValue(4);
    page->navigation().goToChosenLevel();
    ASSERT_EQ(page->document().levelSet().header(4).width(), 64) << s.prompts.messages().join('\n').toStdString();
    ASSERT_EQ(page->document().levelSet().header(4).height(), 32);
    fits(64, 32);
    // At 14 pixels the 64 columns take 896 and the 32 rows 448, so this also asks that a 1280 x
    // 720 window leaves the view at least that much room.
    EXPECT_GE(page->viewArea().tileSize(), 14);
    EXPECT_FALSE(page->viewArea().scrollBox()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(page->viewArea().scrollBox()->verticalScrollBar()->isVisible());

    // A larger window gives larger tiles at once, a smaller one smaller tiles.
    for (QSize size : {QSize(1366, 768), QSize(1920, 1080), QSize(1000, 600)}) {
        // The sizes go up twice and then down below the first one, so shrinking is tried as well
        // as growing.
        w.resize(size);
        QApplication::processEvents();
        fits(64, 32);
    }
    EXPECT_TRUE(s.prompts.errors().isEmpty()) << s.prompts.errors().join('\n').toStdString();
}

namespace {

// The strip's pixel that the middle of a tile of cell v shows.
QRgb stripMiddle(const QImage& strip, int v, int tile) {
    // The strip holds one cell of 32 x 32 above the other, so cell v starts at row 32 * v. The
    // middle of the tile is scaled back to the cell in whole numbers: with a tile of 20 it is 10 *
    // 32 / 20 = 16, and cell 3 is read at (16, 112).
    return strip.pixel((tile / 2) * 32 / tile, 32 * v + (tile / 2) * 32 / tile);
}

}  // namespace

TEST(MainWindow, TheLevelViewAndYamBoxesDrawFromTheNewObjectStrip) {
    Started s(true);
    MainWindow& w = *s.window;
    LevelPage* page = w.levelPage();
    AnimationPage* anim = w.animationPage();
    showAt(w, {1280, 720});
    w.pages()->setCurrentIndex(1);
    QApplication::processEvents();
    s.prompts.files.push_back(QString::fromStdString((s.dir / "levels.map").string()));
    page->fileCommands().openLevels();
    const int t = page->viewArea().tileSize();
    ASSERT_GT(t, 0);

    const levels::Level& level = page->document().levelSet().level(1);
    const levels::LevelHeader& h = level.header;
    // Every drawn cell of the level and of the yam patterns shows the strip as it is now.
    auto drawnFrom = [&](const QImage& strip) {
        // Counts the differences and does not stop at the first, so the same check can ask for
        // none or for at least one.
        int differing = 0;
        for (int r = 0; r < h.height(); ++r)
            for (int c = 0; c < h.width(); ++c) {
                const int v = level.grid.at(c, r);
                if (v <= 0 || v >= anim->document().lastObjectCode()) continue;
                // Each cell is compared at its middle, away from the neighbours: with tiles of 20,
                // cell (2, 1) is read at (50, 30).
                if (page->viewArea().view()->pixelAt({c * t + t / 2, r * t + t / 2}) != stripMiddle(strip, v, t))
                    ++differing;
            }
        for (int p = 1; p <= 4; ++p)
            for (int r = 1; r <= 3; ++r)
                for (int c = 1; c <= 3; ++c) {
                    const int v = h.yam(p, c, r);
                    // Pattern cells are 16 pixels wide, and c and r count from 1, so the first one
                    // is read at (24, 24). The strip is scaled down to the same 16 for the
                    // comparison.
                    if (page->yamEditor().box(p)->backing().pixel(16 * c + 8, 16 * r + 8) != stripMiddle(strip, v, 16))
                        ++differing;
                }
        return differing;
    };
    // copy() takes the pixels as they are now, so they can still be compared after the strip has
    // been drawn anew.
    const QImage before = anim->document().objectStrip().copy();
    ASSERT_EQ(drawnFrom(before), 0);

    // The level tab is in front but closed, so New goes to the animation map and its strip changes
    // while the level view is on show.
    s.child<QAction>("New1")->trigger();
    QApplication::processEvents();
    const QImage cleared = anim->document().objectStrip().copy();
    ASSERT_NE(cleared, before);
    // Guards the check after it. If New had changed no picture used in this level, a view that was
    // never redrawn would pass unnoticed.
    ASSERT_GT(drawnFrom(before), 0) << "New left every picture as it was";
    EXPECT_EQ(drawnFrom(cleared), 0);

    // The animation page's Open reads Emerald.iml and Emerald.bam again.
    QTest::mouseClick(s.child<QPushButton>("OpenButton"), Qt::LeftButton);
    QApplication::processEvents();
    // The same two files are read again, so the strip must come back pixel for pixel, and the view
    // with it.
    EXPECT_EQ(anim->document().objectStrip(), before);
    EXPECT_EQ(drawnFrom(before), 0);
    EXPECT_TRUE(s.prompts.errors().isEmpty()) << s.prompts.errors().join('\n').toStdString();
}

// ---------------------------------------------------------------- Edit menu

namespace {

// The window shown and active, so that its shortcuts take the keys.
void showActive(MainWindow& w) {
    showAt(w, {1280, 720});
    QApplication::setActiveWindow(&w);
    // A failed ASSERT leaves only this helper. The test that called it goes on, with the failure
    // recorded.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

void pressKeys(MainWindow& w, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Keys go to the widget that has the focus, as they do for a user, so a field that handles
    // keys itself gets them before the window's shortcuts would.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
    QTest::keyClick(target, key, modifiers);
}

}  // namespace

TEST_P(AnyPages, EditUndoesAndRedoesTheStepsOfTheCurrentPage) {
    Started s(true, nullptr, GetParam());
    MainWindow& w = *s.window;
    showActive(w);
    auto* edit = s.child<QMenu>("Edit1");
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->title(), "Edit");
    QAction* undo = s.child<QAction>("Undo1");
    QAction* redo = s.child<QAction>("Redo1");
    ASSERT_TRUE(undo && redo);
    EXPECT_EQ(undo->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
    EXPECT_EQ(redo->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                      QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    EXPECT_FALSE(undo->isEnabled());

    // The animation page: Fill is one step, undone and redone by every key.
    AnimationPage* anim = w.animationPage();
    // Held as a copy, so that Fill and its undo can be compared with the state before them.
    const auto slotsBefore = anim->document().map().records[1].imageSlots;
    QTest::mouseClick(s.child<QPushButton>("FillButton"), Qt::LeftButton);
    const auto slotsAfter = anim->document().map().records[1].imageSlots;
    ASSERT_NE(slotsAfter, slotsBefore);
    EXPECT_EQ(undo->text(), "Undo Fill");
    pressKeys(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(anim->document().map().records[1].imageSlots, slotsBefore);
    EXPECT_EQ(redo->text(), "Redo Fill");
    pressKeys(w, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(anim->document().map().records[1].imageSlots, slotsAfter);
    pressKeys(w, Qt::Key_Z, Qt::ControlModifier);
    pressKeys(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(anim->document().map().records[1].imageSlots, slotsAfter);

    // A paint stroke on the level page: its own step, whatever the build.
    LevelPage* level = w.levelPage();
    const int t = level->viewArea().tileSize();
    ASSERT_GT(t, 0);
    level->objectPicker().selectObject(7);
    // Half a tile in from the corner is the middle of cell (0, 0). The pointer is moved there
    // first, and the press then paints that cell.
    levels_test::moveMouse(*level, Qt::NoButton, Qt::NoModifier, t / 2, t / 2);
    const std::int32_t cellBefore = level->document().levelSet().cell(1, 0, 0);
    // If the cell already held 7, the stroke would change nothing, and the checks on undoing it
    // would prove nothing.
    ASSERT_NE(cellBefore, 7);
    levels_test::pressMouse(*level, Qt::LeftButton);
    levels_test::releaseMouse(*level);
    ASSERT_EQ(level->document().undoStack()->undoText(), "Paint");

    w.pages()->setCurrentIndex(1);
    QApplication::processEvents();
    if (open()) {
        EXPECT_EQ(w.undoGroup()->activeStack(), level->document().undoStack());
        EXPECT_EQ(undo->text(), "Undo Paint");
        pressKeys(w, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(level->document().levelSet().cell(1, 0, 0), cellBefore);
        EXPECT_EQ(anim->document().map().records[1].imageSlots, slotsAfter) << "the other page's steps stay";
        pressKeys(w, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(level->document().levelSet().cell(1, 0, 0), 7);
        // Clear asks before it empties the level, and this is the answer it gets.
        s.prompts.answers = {true};
        level->findChild<QToolButton*>("BitBtn8")->click();
        EXPECT_EQ(undo->text(), "Undo Clear Level 1");
        pressKeys(w, Qt::Key_Z, Qt::ControlModifier);
        // The painted 7 comes back and not the value from before the stroke, since one undo takes
        // back only the clearing.
        EXPECT_EQ(level->document().levelSet().cell(1, 0, 0), 7);
        EXPECT_EQ(redo->text(), "Redo Clear Level 1");
        // The keys reach the page's steps from inside a score field too.
        auto* key = s.child<kit::NumberField>("KeyEdit");
        const int keyBefore = level->document().levelSet().header(1).u8(levels::field::keyScore);
        key->setFocus();
        // end(false) puts the cursor behind the last digit without selecting, so the 5 is added to
        // the number and does not replace it.
        key->editor()->end(false);
        QTest::keyClicks(key, "5");
        ASSERT_NE(level->document().levelSet().header(1).u8(levels::field::keyScore), keyBefore);
        EXPECT_EQ(undo->text(), "Undo Set Key Score");
        pressKeys(w, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(level->document().levelSet().header(1).u8(levels::field::keyScore), keyBefore);
        EXPECT_EQ(key->value(), keyBefore);

        // The library page brings its own menus, and the Edit menu with them.
        w.pages()->setCurrentIndex(2);
        QApplication::processEvents();
        EXPECT_TRUE(w.menuBar()->actions().contains(edit->menuAction()));
        ImageLibPage* lib = w.imageLibPage();
        EXPECT_EQ(w.undoGroup()->activeStack(), lib->undoStack());
        library::testing::BmpLayout bmp;
        bmp.width = 2;
        bmp.height = 1;
        bmp.colorsUsed = 2;
        bmp.colors = {library::testing::rgb(0, 0, 0), library::testing::rgb(0, 255, 0)};
        bmp.pixels = {1, 0};
        s.dir.write("Dot.bmp", library::testing::makeBmp(bmp));
        s.prompts.files.push_back(QString::fromStdString((s.dir / "Dot.bmp").string()));
        s.child<QAction>("mnuOpenBitmap")->trigger();
        QTest::mouseClick(s.child<QPushButton>("btnAddImage"), Qt::LeftButton);
        ASSERT_EQ(lib->editorLibrary().count(), 1);
        // The expected text is made from the library's own stack, so the test checks that the menu
        // follows that stack and not how the step is worded.
        EXPECT_EQ(undo->text(), "Undo " + lib->undoStack()->undoText());
        pressKeys(w, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(lib->editorLibrary().count(), 0);
        pressKeys(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(lib->editorLibrary().count(), 1);
        EXPECT_EQ(level->document().levelSet().cell(1, 0, 0), 7);
    } else {
        // A closed page's steps are never undone from the menu or the keys.
        for (int page : {1, 2}) {
            w.pages()->setCurrentIndex(page);
            QApplication::processEvents();
            EXPECT_EQ(w.undoGroup()->activeStack(), nullptr) << page;
            EXPECT_FALSE(undo->isEnabled()) << page;
            EXPECT_EQ(undo->text(), "Undo");
            pressKeys(w, Qt::Key_Z, Qt::ControlModifier);
            // The level's stack does hold the Paint step here and the animation page's holds Fill,
            // so a key that reached either would change one of these two values.
            EXPECT_EQ(level->document().levelSet().cell(1, 0, 0), 7);
            EXPECT_EQ(anim->document().map().records[1].imageSlots, slotsAfter);
        }
    }
    w.pages()->setCurrentIndex(0);
    // Switching tabs must not lose steps: the animation page's stack is active again with Fill
    // still on top, in both kinds of window.
    EXPECT_EQ(w.undoGroup()->activeStack(), anim->undoStack());
    EXPECT_EQ(undo->text(), "Undo Fill");
    EXPECT_TRUE(s.prompts.errors().isEmpty()) << s.prompts.errors().join('\n').toStdString();
}

TEST_P(AnyPages, OneHelpMenuWithTheGuideAndAboutAndNamedPictureButtons) {
    Started s(true, nullptr, GetParam());
    MainWindow& w = *s.window;
    EXPECT_EQ(kit::testing::unnamedPictureButtons(&w), QStringList{});
    QStringList titles = menuTitles(w.menuBar());
    EXPECT_EQ(titles.count("&Help"), 1);
    EXPECT_EQ(titles.last(), "&Help");
    auto* help = s.child<QMenu>("Help1");
    ASSERT_TRUE(help);
    QStringList items;
    for (QAction* a : help->actions()) items << (a->isSeparator() ? QString("-") : a->text());
    EXPECT_EQ(items, (QStringList{"User &Guide", "-", "&About"}));

    QFrame* about = w.levelPage()->aboutPanel();
    // The item toggles the panel, and whether the panel starts out shown is left open here. The
    // test therefore asks only that the state has changed.
    const bool hidden = about->isHidden();
    s.child<QAction>("HelpAbout1")->trigger();
    EXPECT_NE(about->isHidden(), hidden);

    // F1 shows the guide in the kit's own window, or says where it is missing.
    showActive(w);
    // Emptied so that the count of messages below covers the F1 key alone.
    s.prompts.clear();
    QTest::keyClick(&w, Qt::Key_F1);
    kit::GuideWindow* guide = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "GuideWindow" && top->isVisible()) guide = qobject_cast<kit::GuideWindow*>(top);
    // Either outcome is accepted, because whether the guide is found depends on where the test
    // runs. If it is missing, there must be one message, and it must name the file.
    if (!guide) {
        ASSERT_EQ(s.prompts.messages().size(), 1);
        EXPECT_TRUE(s.prompts.messages()[0].contains("guide.md")) << s.prompts.messages()[0].toStdString();
    } else {
        EXPECT_TRUE(guide->guide().endsWith("guide.md"));
        EXPECT_FALSE(guide->text()->toPlainText().isEmpty());
        // Closed by hand, so that no visible guide window is left for a later test in the same run
        // to find.
        guide->close();
    }
}

TEST(MainWindow, FlipVerticallyTurnsTheSelectedCellsUpsideDownAsOneStep) {
    Started s(true, nullptr, MainWindow::Pages::AllOpen);
    MainWindow& w = *s.window;
    showAt(w, {1280, 720});
    w.pages()->setCurrentIndex(1);
    QApplication::processEvents();
    LevelPage* page = w.levelPage();
    // A reference into the page's document: direct changes reach the page, and the effect of each
    // command and undo can be read through it.
    levels::LevelSet& set = page->document().levelSet();
    // A level of 6 x 4 leaves row 3 below the three rows filled in here, which the flip must not
    // touch. Column 1 gets 11, 12, 13 from the top and column 2 gets 21, 22, 23.
    set.header(1).setWidth(6);
    set.header(1).setHeight(4);
    for (int r = 0; r < 3; ++r) {
        set.cell(1, 1, r) = 11 + r;
        set.cell(1, 2, r) = 21 + r;
    }
    // The size was changed directly in the level set, so the tiles have to be fitted again before
    // mouse positions are worked out from the tile size.
    page->viewArea().fitTiles();
    page->drawLevel();
    // A full copy of the prepared set. The direct changes above are no undo steps, so undoing the
    // flip must lead back to exactly this.
    const levels::LevelSet before = set;

    // Select cells (1,0)-(2,2) with the Select tool, then Edit > Flip Vertically.
    w.findChild<QAction*>("SelectTool")->trigger();
    const int t = page->viewArea().tileSize();
    ASSERT_GT(t, 0);
    // The drag runs from the middle of cell (1, 0) to the middle of cell (2, 2). With tiles of 20
    // that is from (30, 10) to (50, 50).
    levels_test::moveMouse(*page, Qt::NoButton, Qt::NoModifier, t + t / 2, t / 2);
    levels_test::pressMouse(*page, Qt::LeftButton);
    levels_test::moveMouse(*page, Qt::LeftButton, Qt::NoModifier, 2 * t + t / 2, 2 * t + t / 2);
    levels_test::releaseMouse(*page);
    QAction* flip = w.findChild<QAction*>("FlipVertically1");
    ASSERT_TRUE(flip);
    ASSERT_TRUE(w.findChild<QMenu*>("Edit1")->actions().contains(flip));
    flip->trigger();

    for (int r = 0; r < 3; ++r) {
        // The three rows change places end to end: 11, 12, 13 becomes 13, 12, 11, so row r holds
        // 13 - r.
        EXPECT_EQ(set.cell(1, 1, r), 13 - r) << r;
        EXPECT_EQ(set.cell(1, 2, r), 23 - r) << r;
    }
    EXPECT_EQ(set.cell(1, 1, 3), before.cell(1, 1, 3)) << "the row below the selection stays";
    EXPECT_EQ(page->document().undoStack()->undoText(), "Flip Vertically");
    page->document().undoStack()->undo();
    EXPECT_TRUE(set == before);
}

TEST(MainWindow, LevelSizeResizesAroundTheChosenAnchorAsOneStepThatIsSaved) {
    // Growing from 4 x 3 to 8 x 5 gives 4 spare columns and 2 spare rows. Anchor 0 leaves them all
    // right and below, anchor 4 puts half on each side, which moves the cells by (2, 1), and
    // anchor 8 puts them all left and above.
    const struct {
        int anchor;
        int dx, dy;  // where old cell (0, 0) lands when a 4 x 3 level becomes 8 x 5
    } cases[] = {{0, 0, 0}, {4, 2, 1}, {8, 4, 2}};
    for (const auto& k : cases) {
        // A new window for each case, so that the undo stack starts empty and the panel has no
        // anchor left from the case before.
        Started s(true, nullptr, MainWindow::Pages::AllOpen);
        MainWindow& w = *s.window;
        showAt(w, {1280, 720});
        w.pages()->setCurrentIndex(1);
        LevelPage* page = w.levelPage();
        levels::LevelSet& set = page->document().levelSet();
        set.header(1).setWidth(4);
        set.header(1).setHeight(3);
        // Every cell gets a different number, from 20 at (0, 0) to 43 at (3, 2), so a cell that
        // lands in the wrong place cannot pass for the right one.
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 3; ++r) set.cell(1, c, r) = 20 + c + 10 * r;
        // Cell (6, 4) lies outside the 4 x 3 level but inside the 8 x 5 one.
        set.cell(1, 6, 4) = 77;  // beyond the level: comes in where the old cells do not reach
        page->viewArea().fitTiles();
        page->drawLevel();

        PropertiesPanel* panel = page->propertiesPanel();
        ASSERT_FALSE(panel->isVisible());
        // Level > "Level Size...", or the button beside the level number.
        if (k.anchor == 4) s.child<QToolButton>("LevelSizeButton")->click();
        else w.findChild<QAction*>("LevelSize1")->trigger();
        ASSERT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->widthEdit()->value(), 4);
        EXPECT_EQ(panel->anchor(), 0) << "top left unless chosen";
        panel->widthEdit()->setValue(8);
        panel->heightEdit()->setValue(5);
        QTest::mouseClick(panel->findChild<QToolButton*>(QString("Anchor%1").arg(k.anchor).toLatin1().constData()),
                          Qt::LeftButton);
        QTest::mouseClick(panel->applyButton(), Qt::LeftButton);

        // Width, height and the move of the cells must together make a single step, so that one
        // undo takes back all of them.
        ASSERT_EQ(page->document().undoStack()->count(), 1) << k.anchor;
        EXPECT_EQ(page->document().undoStack()->undoText(), "Resize Level");
        EXPECT_EQ(set.header(1).width(), 8);
        EXPECT_EQ(set.header(1).height(), 5);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 3; ++r) EXPECT_EQ(set.cell(1, c + k.dx, r + k.dy), 20 + c + 10 * r) << k.anchor;
        if (k.anchor == 0) {
            EXPECT_EQ(set.cell(1, 6, 4), 77) << "what the grid holds there comes in";
        }

        const QString file = QString::fromStdString((s.dir / "resized.map").string());
        s.prompts.files.push_back(file);
        ASSERT_TRUE(page->fileCommands().saveLevels());
        const auto read = std::make_unique<levels::LevelSet>();
        // Read into a separate set, so that the checks see the file and not the page's own copy.
        levels::readNativeMap(s.dir / "resized.map", *read);
        EXPECT_EQ(read->header(1).width(), 8);
        // 20 is what old cell (0, 0) held, so it must be found in the file at the place the anchor
        // gave it.
        EXPECT_EQ(read->cell(1, k.dx, k.dy), 20);

        page->document().undoStack()->undo();
        EXPECT_EQ(set.header(1).width(), 4);
        EXPECT_EQ(set.cell(1, 0, 0), 20);
    }
}

TEST(MainWindow, NewLevelAsksTheSizeAndEmptiesTheLevelAsOneStep) {
    Started s(true, nullptr, MainWindow::Pages::AllOpen);
    MainWindow& w = *s.window;
    LevelPage* page = w.levelPage();
    levels::LevelSet& set = page->document().levelSet();
    set.header(1).setWidth(5);
    set.header(1).setHeight(5);
    set.cell(1, 2, 2) = 9;
    QAction* item = w.findChild<QAction*>("NewLevel1");
    ASSERT_TRUE(item);

    // The size is asked first as two numbers, 20 for the width and 10 for the height, as the
    // result of the second try shows.
    s.prompts.numbers = {20, 10};
    s.prompts.answers = {false};  // not empty: keep it
    item->trigger();
    EXPECT_EQ(set.cell(1, 2, 2), 9);
    EXPECT_EQ(page->document().undoStack()->count(), 0);
    EXPECT_TRUE(s.prompts.messages().contains("Level 1 is not empty. Replace it with an empty level?"));

    // Both lists are set anew, so nothing left over from the refused try can answer here.
    s.prompts.numbers = {20, 10};
    s.prompts.answers = {true};
    item->trigger();
    EXPECT_EQ(set.cell(1, 2, 2), 0);
    EXPECT_EQ(set.header(1).width(), 20);
    EXPECT_EQ(set.header(1).height(), 10);
    // The refused try added no step, and the accepted one added just one for size and cells
    // together, so a single undo brings back both.
    EXPECT_EQ(page->document().undoStack()->count(), 1);
    EXPECT_EQ(page->document().undoStack()->undoText(), "New Level");
    page->document().undoStack()->undo();
    EXPECT_EQ(set.cell(1, 2, 2), 9);
    EXPECT_EQ(set.header(1).width(), 5);
}

TEST(MainWindow, ShowGridDrawsCellLinesOnlyWhenOnAndIsRemembered) {
    // Started is not used here, as it ties one folder to one window. Two windows have to run one
    // after the other in the same folder to show that the setting is kept.
    kit::testing::TempDir dir;
    kit::testing::copyDemoFolder(KIT_DEMO_DIR, dir.path());
    kit::testing::ScopedCwd cwd(dir.path());
    kit::testing::ScriptedPrompts prompts;
    kit::testing::RecordingLauncher launcher;
    const auto gridPixel = [](MainWindow& w) {
        LevelPage* page = w.levelPage();
        levels::LevelSet& set = page->document().levelSet();
        // Only 4 x 3 cells, so that the tiles come out large enough for the grid. All cells are
        // emptied to black, so any other colour at the tested pixel comes from a grid line.
        set.header(1).setWidth(4);
        set.header(1).setHeight(3);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 3; ++r) set.cell(1, c, r) = 0;  // black cells
        QApplication::processEvents();
        page->viewArea().fitTiles();
        page->drawLevel();
        // The grab lays the page out first; the tile size is the one drawn.
        const QImage shown = page->viewArea().view()->grab().toImage();
        const int t = page->viewArea().tileSize();
        EXPECT_GE(t, LevelView::kMinGridTile);
        // x = t is the first pixel column of the second cell, and t / 2 is halfway down the first
        // row, clear of the lines that run across.
        return shown.pixel(t, t / 2);  // on the line between the first two cells
    };
    {
        MainWindow w(prompts, launcher, MainWindow::Pages::AllOpen);
        showAt(w, {1280, 720});
        QAction* grid = w.findChild<QAction*>("ShowGrid1");
        ASSERT_TRUE(grid);
        EXPECT_TRUE(w.findChild<QMenu*>("View1")->actions().contains(grid));
        EXPECT_EQ(grid->shortcut(), QKeySequence(Qt::Key_G));
        EXPECT_FALSE(grid->isChecked());
        EXPECT_EQ(gridPixel(w), qRgb(0, 0, 0));
        grid->trigger();
        EXPECT_EQ(gridPixel(w), LevelView::kGridColour);
    }
    // The first window is gone by the end of the block above, so this reads what it left on disk.
    // The default of 0 makes a missing entry fail the check.
    EXPECT_EQ(kit::IniFile::load(dir / levels::kAnimedSettingsName).getInt("View", "ShowGrid", 0), 1);
    // Nothing is triggered in this window: the checked item, the view's flag and the drawn line
    // must all come from the stored setting.
    MainWindow again(prompts, launcher, MainWindow::Pages::AllOpen);
    showAt(again, {1280, 720});
    EXPECT_TRUE(again.findChild<QAction*>("ShowGrid1")->isChecked());
    EXPECT_TRUE(again.levelPage()->viewArea().view()->showGrid());
    EXPECT_EQ(gridPixel(again), LevelView::kGridColour);
}
