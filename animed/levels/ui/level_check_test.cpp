// The level check on the level page: the list, going to a finding, the status bar count.
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

#include "animed/levels/core/level_check_cases.h"
#include "animed/levels/ui/level_check_control.h"
#include "animed/levels/ui/level_check_dialog.h"
#include "animed/levels/ui/level_page_fixture.h"

using namespace levels_test;
using levels::check_cases::kCaseLevel;

namespace {

// Drives the check through the page as a user would: menu action, mouse and object picker. The
// helpers look widgets up by object name, so renaming one in the page code breaks the tests here.
class LevelCheckTest : public PageTest {
protected:
    void openSet(const levels::LevelSet& source) {
        set() = source;
        page->fileCommands().openLevels();
    }
    LevelCheckDialog* openList() {
        // The bar is made at the first call and kept for the test, so opening the list again does
        // not add the menu twice.
        if (!bar) {
            bar = std::make_unique<QMenuBar>();
            page->addLevelMenu(bar.get());
        }
        auto* check = bar->findChild<QAction*>("CheckLevels1");
        // ASSERT_NE would need a function returning void, so the null case is tested once more
        // before the trigger.
        EXPECT_NE(check, nullptr);
        if (check) check->trigger();
        return page->findChild<LevelCheckDialog*>("LevelCheckDialog");
    }
    QTreeWidget* list(LevelCheckDialog* d) { return d->findChild<QTreeWidget*>("FindingList"); }
    QString count() { return child<QLabel>("CheckPanel")->text(); }
    void activateRow(LevelCheckDialog* d, int row) {
        QTreeWidget* l = list(d);
        QApplication::processEvents();  // the list lays out its rows
        // The rectangle is in viewport coordinates, so the clicks go to viewport() and not to the
        // tree itself.
        const QRect r = l->visualItemRect(l->topLevelItem(row));
        // As a person double clicks: a first click, then the press that makes it double.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }
    // A whole stroke on one cell, press to release, with `code` as the object picked.
    void paint(int code, int column, int row) {
        page->objectPicker().selectObject(code);
        moveTo(column, row);
        levels_test::pressMouse(*page, Qt::LeftButton);
        levels_test::releaseMouse(*page);
    }
    QRgb shown(int x, int y) { return page->viewArea().view()->grab().toImage().pixel(x, y); }

    std::unique_ptr<QMenuBar> bar;
};

}  // namespace

// Runs the shared check cases through one dialog: openList() refreshes it for each new set.
TEST_F(LevelCheckTest, TheListShowsEachKindOfFindingAsTheCheckReportsIt) {
    for (const auto& c : levels::check_cases::cases()) {
        openSet(*levels::check_cases::makeSet(c));
        LevelCheckDialog* d = openList();
        ASSERT_NE(d, nullptr) << c.name;
        EXPECT_TRUE(d->isVisible()) << c.name;
        EXPECT_EQ(d->windowTitle(), "Check Levels");
        QTreeWidget* l = list(d);
        ASSERT_EQ(l->topLevelItemCount(), static_cast<int>(c.lines.size())) << c.name;
        for (int i = 0; i < l->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = l->topLevelItem(i);
            const levels::Finding& f = d->findings()[static_cast<std::size_t>(i)];
            // The tooltip of the cells column carries the full report line, while the column's
            // text is the shorter cellsText().
            EXPECT_EQ(item->toolTip(2).toStdString(), c.lines[static_cast<std::size_t>(i)]) << c.name;
            EXPECT_EQ(item->text(0), QString::number(kCaseLevel)) << c.name;
            EXPECT_EQ(item->text(1).toStdString(), levels::findingKindName(f.kind)) << c.name;
            EXPECT_EQ(item->text(2), LevelCheckDialog::cellsText(f)) << c.name;
        }
        const QString summary = d->findChild<QLabel*>("CheckSummary")->text();
        EXPECT_TRUE(summary.startsWith("1 level checked, 99 unused: ")) << summary.toStdString();
        // Hidden so that the isVisible() test of the next case proves the menu action showed the
        // list again.
        d->hide();
    }
}

// A yam cell is given as pattern, column, row. The two cells of pattern 1 are listed apart here,
// with pattern 4 between them, and must still come out as one group.
TEST_F(LevelCheckTest, CellsColumnNamesGridAndYamPlaces) {
    levels::Finding cells;
    cells.cells = {{0, 0}, {12, 31}};
    EXPECT_EQ(LevelCheckDialog::cellsText(cells), "0,0 12,31");
    levels::Finding yam;
    yam.kind = levels::FindingKind::YamContentsThatDrawNothing;
    yam.yamCells = {{1, 1, 3}, {4, 3, 3}, {1, 2, 1}};
    EXPECT_EQ(LevelCheckDialog::cellsText(yam), "pattern 1: 1,3 2,1; pattern 4: 3,3");
    EXPECT_EQ(LevelCheckDialog::cellsText(levels::Finding{}), "");
}

TEST_F(LevelCheckTest, ADoubleClickGoesToTheLevelAndMarksItsCellsUntilTheNextEdit) {
    auto source = levels::check_cases::makeSet(levels::check_cases::cases()[0]);
    source->cell(kCaseLevel, 5, 2) = levels::kPlayer;
    openSet(*source);
    // Level 1 is shown while the finding is on level 7, so activating the row has to change the
    // level as well as mark cells.
    ASSERT_EQ(set().currentLevel(), 1);
    LevelCheckDialog* d = openList();
    ASSERT_EQ(list(d)->topLevelItemCount(), 1);
    EXPECT_EQ(d->findChild<QLabel*>("LevelFacts")->text(),
              "Level 7: 2 diamonds to collect; it holds 1 diamond and 1 emerald");
    activateRow(d, 0);
    EXPECT_EQ(set().currentLevel(), kCaseLevel);
    EXPECT_EQ(child<QLabel>("Label8")->text(), "Level 7");
    // Changing the level clears the marks, so these two prove that goTo() sets them after the
    // change.
    EXPECT_EQ(page->viewArea().view()->marks(), (std::vector<QPoint>{{1, 1}, {5, 2}}));
    const int t = page->viewArea().tileSize();
    // A frame inside each marked square; the object still shows in its middle.
    EXPECT_EQ(shown(5 * t, 2 * t), LevelView::kMarkColour);
    // Half a tile in from the corner is the middle of cell 5,2, where the frame must not cover the
    // object. Cell 4,2 beside it is unmarked and shows its plain colour right from the corner.
    EXPECT_EQ(shown(5 * t + t / 2, 2 * t + t / 2), stripColor(levels::kPlayer));
    EXPECT_EQ(shown(4 * t, 2 * t), stripColor(1));
    EXPECT_EQ(count(), "Findings: 1");

    // The list stays; an edit ends the marks and the list checks again.
    paint(levels::kEmpty, 0, 0);
    // The edit moves the undo stack's index, and that signal is what clears the marks and counts
    // again.
    EXPECT_TRUE(page->viewArea().view()->marks().empty());
    EXPECT_EQ(shown(5 * t, 2 * t), stripColor(levels::kPlayer));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(list(d)->topLevelItemCount(), 1);

    // A change of level ends them too.
    activateRow(d, 0);
    // Level 7 is already shown this time, so goTo() marks the cells without changing the level.
    EXPECT_FALSE(page->viewArea().view()->marks().empty());
    page->navigation().goToNextLevel();
    EXPECT_TRUE(page->viewArea().view()->marks().empty());
    EXPECT_EQ(count(), "Findings: 0");  // level 8 is unused
}

TEST_F(LevelCheckTest, APaintedLevelIsCheckedAgainAfterEachEdit) {
    openWithLevel1(5, 3);
    // Left open for the whole test, so its rows must follow the edits without another openList().
    LevelCheckDialog* d = openList();
    // No player, the header's 0,0 holds none, no exit.
    EXPECT_EQ(count(), "Findings: 3");
    paint(7, 4, 2);
    EXPECT_EQ(count(), "Findings: 2");
    // Queued before the stroke, because the question is asked while paint() runs.
    prompts.answers.push_back(true);  // move the player here
    paint(levels::kPlayer, 1, 1);
    // The player settles two findings at once: the missing player and the header position that
    // held none.
    EXPECT_EQ(count(), "Findings: 0");
    EXPECT_EQ(list(d)->topLevelItemCount(), 0);
    EXPECT_EQ(d->findChild<QLabel*>("CheckSummary")->text(), "1 level checked, 99 unused: no findings");

    // A stroke is checked again at each cell it paints, not only at its first.
    page->objectPicker().selectObject(1);
    moveTo(0, 0);
    levels_test::pressMouse(*page, Qt::LeftButton);
    EXPECT_EQ(count(), "Findings: 0");
    set().cell(1, 3, 0) = 255;  // as a file could hold it
    // Writing 255 straight into the set made no undo step, so nothing has counted it yet. The drag
    // to 2,0 pushes the next stretch of the stroke, and that brings the count to 1.
    moveTo(2, 0, Qt::LeftButton);
    EXPECT_EQ(count(), "Findings: 1");
    levels_test::releaseMouse(*page);

    page->document().undoStack()->undo();
    // The stroke is undone, but the 255 was never part of a step and stays.
    EXPECT_EQ(count(), "Findings: 1");
    page->document().undoStack()->undo();
    // Undoing the player's move brings its two findings back beside the 255, hence 3; the redo
    // below leaves 1 again.
    EXPECT_EQ(count(), "Findings: 3");
    EXPECT_EQ(list(d)->topLevelItemCount(), 3);
    page->document().undoStack()->redo();
    EXPECT_EQ(count(), "Findings: 1");
}

TEST_F(LevelCheckTest, TheItemJoinsALevelMenuTheBarAlreadyHas) {
    QMenuBar menuBar;
    QMenu* level = menuBar.addMenu("&Level");
    level->setObjectName("Level1");
    level->addAction("Copy Level");
    page->addLevelMenu(&menuBar);
    // Still one menu: the item went into the existing one and no second Level menu was added.
    ASSERT_EQ(menuBar.actions().size(), 1);
    QStringList items;
    for (QAction* a : level->actions()) items << a->text();
    EXPECT_EQ(items, (QStringList{"Copy Level", "Check Levels..."}));
}
