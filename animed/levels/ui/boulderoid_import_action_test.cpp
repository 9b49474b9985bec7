/*
 * Drives the import through a real level page with scripted dialogs and checks both the stored
 * levels and the label that names the level shown. The fixture writes three small files with
 * different diamond counts, so a header tells which file went into which level. Navigation calls
 * stand in for the callbacks, as they move the current level and the view together.
 */
#include "animed/levels/ui/boulderoid_import_action.h"

#include <QMenu>

#include "animed/levels/ui/level_page_fixture.h"
#include "common/core/ini_file.h"

using namespace levels;

namespace {

std::string boulderoidLevel(const std::string& diamonds) {
    return "# Boulderoid\nby test\nName=x\nWidth=3\nHeight=2\n[map]\nWPd\n.r\n\n\nTime=90\nDiamond=" + diamonds +
           "\nDiaScor=5\nTimeSc=2\n\nAmoebas=16\n\n\n\n";
}

class BoulderoidImportActionTest : public levels_test::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        page->fileCommands().openLevels();
        for (const char* name : {"a.map", "b.map", "c.map"}) {
            // to_string takes the character as an int, so a.map gets Diamond=97, which equals 'a'
            // in the checks below.
            dir.write(name, boulderoidLevel(std::to_string(name[0])));
            three << QString::fromStdString((dir / name).string());
        }
    }
    // Arrives at level n by a navigation step so that the page shows it: for 5 it sets 4 and goes
    // on, while level 1 has none before it and is reached from 2.
    void goTo(int n) {
        if (n == 1) {
            set().setCurrentLevel(2);
            page->navigation().goToPreviousLevel();
            return;
        }
        set().setCurrentLevel(n - 1);
        page->navigation().goToNextLevel();
    }
    // The import as the page runs it: Prevlevel afterwards, the failing level shown.
    void import() {
        importBoulderoidFiles(
            set(), prompts, [this] { page->navigation().goToPreviousLevel(); }, [this](int n) { goTo(n); });
    }
    QString shownLevel() { return child<QLabel>("Label8")->text(); }

    QStringList three;
};

}  // namespace

TEST_F(BoulderoidImportActionTest, ThreeFilesFromLevel5FillLevels5To7AndTheViewEndsOn7) {
    goTo(5);
    prompts.fileLists.push_back(three);
    import();
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].kind, "openMany");
    EXPECT_EQ(prompts.asked[0].text, "Boulderoid Level|*.map");
    EXPECT_EQ(header(5).diamondsToCollect(), 'a');
    EXPECT_EQ(header(6).diamondsToCollect(), 'b');
    EXPECT_EQ(header(7).diamondsToCollect(), 'c');
    // The import moves on past each file it stored, from 5 to 8, and the step back gives 7.
    EXPECT_EQ(set().currentLevel(), 7);
    EXPECT_EQ(shownLevel(), "Level 7");
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), QString::number('c'));
}

TEST_F(BoulderoidImportActionTest, FromLevel99TheThirdFileIsNamedAsNotImported) {
    goTo(99);
    prompts.fileLists.push_back(three);
    import();
    EXPECT_EQ(header(99).diamondsToCollect(), 'a');
    EXPECT_EQ(header(100).diamondsToCollect(), 'b');
    // Level 100 has no successor, so the import stays there and the step back shows 99, not the
    // last level filled.
    EXPECT_EQ(shownLevel(), "Level 99");
    EXPECT_EQ(prompts.messages(), QStringList{"Level 100 is the last level; these files were not imported: c.map"});
}

// No file list is queued, so the dialog returns an empty one, which the import treats as a cancel.
TEST_F(BoulderoidImportActionTest, CancelMovesToThePreviousLevelAndOnLevel1ChangesNothing) {
    goTo(5);
    import();
    EXPECT_EQ(shownLevel(), "Level 4");
    goTo(1);
    const auto before = std::make_unique<LevelSet>(set());
    import();
    EXPECT_EQ(shownLevel(), "Level 1");
    EXPECT_EQ(set(), *before);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(BoulderoidImportActionTest, AFailingFileEndsTheImportAndItsLevelIsShown) {
    // Replaces the second file with one whose diamond count is not a number, so the failure falls
    // in level 6 after a.map has filled level 5.
    dir.write("b.map", boulderoidLevel("4x"));
    goTo(5);
    prompts.fileLists.push_back(three);
    import();
    ASSERT_EQ(prompts.errors().size(), 1);
    EXPECT_TRUE(prompts.errors()[0].endsWith("b.map, line 12: '4x' is not a valid integer value"))
        << prompts.errors()[0].toStdString();
    EXPECT_EQ(header(6).width(), 3);  // stored before the bad line
    EXPECT_EQ(header(7).width(), 1);  // c.map was not read
    // showLevel was called rather than goBack, so the view stays on the failing level instead of
    // stepping back to 5.
    EXPECT_EQ(shownLevel(), "Level 6");
}

TEST_F(BoulderoidImportActionTest, TheMenuItemRunsItsHandler) {
    QMenu menu;
    int runs = 0;
    QAction* item = addImportItem(&menu, [&] { ++runs; });
    EXPECT_EQ(item->text(), "Import Boulderoid levels...");
    EXPECT_EQ(menu.findChild<QAction*>("Import1"), item);
    item->trigger();
    EXPECT_EQ(runs, 1);
}
