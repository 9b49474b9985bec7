// Opens and imports that fail change nothing; modified sets ask before they are replaced;
// the view always shows the level edits go to.
#include <QLabel>
#include <QTest>
#include <QUndoStack>

#include "animed/levels/core/native_map.h"
#include "animed/levels/ui/level_page_fixture.h"
#include "common/core/file_io.h"
#include "common/ui/document_state.h"

using namespace levels_test;

namespace {

// Copies the characters one for one with no terminating zero added, so the text cases write
// exactly the bytes spelled in the string.
kit::Bytes bytes(const std::string& s) { return kit::Bytes(s.begin(), s.end()); }

// Drives the page through its own buttons and scripted prompt answers, then compares the encoded
// set, the labels and the pixels of the view.
class LevelOpenSafetyTest : public PageTest {
protected:
    // A native set whose level 3 is 5 x 4 with cell (1, 1) = 7, opened; then one paint on
    // level 3, so that the set is modified and has a step.
    void openEditedSet() {
        levels::LevelSet made;
        for (int n = 1; n <= 3; ++n) {
            made.header(n).setWidth(5);
            made.header(n).setHeight(4);
        }
        // One non-zero cell at (1, 1), beside the cell painted later at (2, 2), gives
        // expectViewShowsCurrentLevel() two known cells to look for.
        made.cell(3, 1, 1) = 7;
        levels::Writelevel(dir / "good.map", made);
        page->fileCommands().openLevels();  // start-up: the view becomes ready
        openFile("good.map");
        ASSERT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join('\n').toStdString();
        goTo(3);
        page->objectPicker().selectObject(9);
        // Selecting object 9 must come before the press, because the stroke paints whatever the
        // palette has selected at that moment.
        moveTo(2, 2);
        levels_test::pressMouse(*page, Qt::LeftButton);
        levels_test::releaseMouse(*page);
        ASSERT_EQ(set().cell(3, 2, 2), selectedCode());
        ASSERT_TRUE(page->document().state().isModified());
        // Starts the tests with empty prompt records, so that a later count of errors or questions
        // covers only what the test itself does.
        prompts.clear();
    }
    int selectedCode() const { return page->objectPicker().selectedObject(); }
    void openFile(const std::string& name) {
        // The answer has to be queued before the click, since the file dialog takes it while the
        // click is being handled.
        prompts.files.push_back(QString::fromStdString((dir / name).string()));
        QTest::mouseClick(child<QToolButton>("SpeedButton1"), Qt::LeftButton);
    }
    void goTo(int n) {
        child<kit::NumberField>("SpinEdit1")->setValue(n);
        QTest::mouseClick(child<QPushButton>("Button30"), Qt::LeftButton);
    }
    kit::Bytes written() {
        // Encodes a copy so that the encoder works apart from the page's set; comparing the bytes
        // also catches changes in levels that are not on view.
        levels::LevelSet copy = set();
        return levels::encodeLevelSet(copy);
    }
    // The painted cell of the level shown is the one the set holds for the current level.
    void expectViewShowsCurrentLevel(const std::string& what) {
        const int n = set().currentLevel();
        EXPECT_EQ(child<QLabel>("Label8")->text(), QString("Level %1").arg(n)) << what;
        const int t = page->viewArea().tileSize();
        const levels::LevelHeader& h = header(n);
        EXPECT_EQ(page->statusText(1), QString("Level Width: %1").arg(h.width())) << what;
        // The tile is the largest whole number of pixels that fits both ways: for 5 x 4, min(843 /
        // 5, 498 / 4) = min(168, 124) = 124. A size of 0 is counted as 1 to avoid dividing by
        // zero.
        EXPECT_EQ(t, std::min(843 / std::max(h.width(), 1), 498 / std::max(h.height(), 1))) << what;
        for (const auto& [c, r] : {std::pair{1, 1}, std::pair{2, 2}}) {
            if (c >= h.width() || r >= h.height()) continue;
            // Samples the middle of the tile, away from lines at its edges: with 124 pixel tiles
            // cell (1, 1) is read at 124 + 62 = 186 both ways.
            EXPECT_EQ(viewPixel(c * t + t / 2, r * t + t / 2), stripColor(set().cell(n, c, r)))
                << what << ": cell " << c << "," << r;
        }
        // The paint below needs cell (1, 1), which a level less than two cells wide or high does
        // not have.
        if (h.width() < 2 || h.height() < 2) return;
        moveTo(1, 1);
        page->objectPicker().selectObject(4);
        levels_test::pressMouse(*page, Qt::LeftButton);
        levels_test::releaseMouse(*page);
        EXPECT_EQ(viewPixel(t + t / 2, t + t / 2), stripColor(set().cell(n, 1, 1))) << what << ": a paint shows";
        // Takes the test paint back so that the set's contents are as the caller left them. The
        // undone step stays on the stack for redo and still counts in count().
        page->document().undoStack()->undo();
    }
};

}  // namespace

TEST_F(LevelOpenSafetyTest, AFailedOpenOfEachKindChangesNothing) {
    openEditedSet();
    levels::LevelSet made;
    made.header(1).setWidth(5);
    made.header(1).setHeight(4);
    kit::Bytes native = levels::encodeLevelSet(made);
    // The file starts like a complete native set and stops 30 bytes early, so the failure comes
    // after reading has begun.
    native.resize(native.size() - 30);
    kit::Bytes lev(2106 + 100, 130);  // level 1 whole, level 2 cut short
    // The first cave is complete at 3 x 1; the second promises five rows and ends inside its
    // first, so a good level has been read before the failure.
    const std::string caves = "width=03\nheight=01\nmapstart\nrrr\nwidth=03\nheight=05\nmapstart\nrr";
    struct Case {
        std::string name;
        kit::Bytes content;
        QString message;  // the error's text ends so; empty: any error naming the file
    };
    const QString notLevel = " is not a level file that can be read.";
    // An empty message skips the check of the error's ending. The last case puts the bytes of
    // cut.map under the name levels.txt and expects the refusal for files that are not level
    // files.
    for (const Case& c :
         {Case{"cut.map", native, {}}, Case{"cut.lev", lev, {}}, Case{"cut.caves", bytes(caves), {}},
          Case{"short.bd4", kit::Bytes(100, '.'), {}}, Case{"short.bdpc", kit::Bytes(300, 1), {}},
          Case{"other.map", bytes("Some other map file"), notLevel}, Case{"tiny.map", bytes("Mirk"), {}},
          Case{"empty.dat", {}, notLevel}, Case{"empty.caves", {}, notLevel}, Case{"levels.txt", native, notLevel}}) {
        const kit::Bytes before = written();
        // Read again for each case, because the paint undone at the end of the previous case
        // remains on the stack: the count is 1 for the first case and 2 afterwards.
        const int steps = page->document().undoStack()->count();
        const QString label = child<QLabel>("Label8")->text();
        dir.write(c.name, c.content);
        // The set is modified, so the question about saving comes up; left unscripted it is
        // answered with discard. Even then a file that cannot be read must leave the edits in
        // place.
        openFile(c.name);
        ASSERT_EQ(prompts.errors().size(), 1) << c.name;
        const QString shown = prompts.errors()[0];
        EXPECT_TRUE(shown.contains(QString::fromStdString((dir / c.name).string()))) << shown.toStdString();
        if (!c.message.isEmpty()) {
            EXPECT_TRUE(shown.endsWith(c.message)) << shown.toStdString();
        }
        EXPECT_EQ(written(), before) << c.name;
        EXPECT_EQ(set().currentLevel(), 3) << c.name;
        EXPECT_EQ(child<QLabel>("Label8")->text(), label) << c.name;
        EXPECT_EQ(page->document().undoStack()->count(), steps) << c.name << ": the steps stay";
        EXPECT_TRUE(page->document().state().isModified()) << c.name;
        expectViewShowsCurrentLevel(c.name);
        // The next case expects exactly one error, so this one's must not be carried over.
        prompts.clear();
    }
}

TEST_F(LevelOpenSafetyTest, UpperCaseExtensionsAreRead) {
    page->fileCommands().openLevels();
    kit::Bytes bd4(4320, '.');
    bd4[108 + 2] = '$';
    dir.write("LEVEL.BD4", bd4);
    openFile("LEVEL.BD4");
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join('\n').toStdString();
    // A width of 64 can only come from the file's reader, as the test sets no size itself.
    EXPECT_EQ(header(1).width(), 64);
    expectViewShowsCurrentLevel("LEVEL.BD4");
}

TEST_F(LevelOpenSafetyTest, EveryWayToALevelShowsTheLevelEditsGoTo) {
    openEditedSet();
    goTo(3);
    expectViewShowsCurrentLevel("Go");
    // This reaches level 4, to which openEditedSet() gives no size; the helper skips cells a level
    // does not have.
    page->navigation().goToNextLevel();
    expectViewShowsCurrentLevel("next");
    page->navigation().goToPreviousLevel();
    openFile("good.map");  // the changes are discarded (unscripted answer)
    EXPECT_EQ(set().currentLevel(), 1);
    EXPECT_FALSE(page->document().state().isModified());
    expectViewShowsCurrentLevel("open");
    goTo(3);
    prompts.files.push_back(std::nullopt);  // the open dialog cancelled
    QTest::mouseClick(child<QToolButton>("SpeedButton1"), Qt::LeftButton);
    expectViewShowsCurrentLevel("cancelled open");
}

TEST_F(LevelOpenSafetyTest, OpeningOverAModifiedSetAsksFirst) {
    struct Case {
        kit::SaveChoice answer;
        bool opened;
        bool saved;
    };
    // Save and Discard both go on to open the new file, and only Save writes the old one; Cancel
    // does neither.
    for (const Case& c : {Case{kit::SaveChoice::Save, true, true}, Case{kit::SaveChoice::Discard, true, false},
                          Case{kit::SaveChoice::Cancel, false, false}}) {
        page.reset();  // a fresh page for each answer
        // The test framework calls SetUp() once per test, so each further page has to be set up by
        // hand.
        SetUp();
        // A file left by the Save case would make the check for existence fail in the cases that
        // must not save.
        std::filesystem::remove(dir / "saved.map");
        openEditedSet();
        levels::LevelSet other;
        other.header(1).setWidth(9);
        other.header(1).setHeight(9);
        levels::Writelevel(dir / "other.map", other);
        const kit::Bytes edited = written();
        prompts.saveChoices = {c.answer};
        prompts.files.push_back(QString::fromStdString((dir / "saved.map").string()));  // the save dialog
        // Answers are used in order. Without a save dialog the first one would go to the open
        // dialog, which would then ask for saved.map instead of other.map.
        if (c.answer != kit::SaveChoice::Save) prompts.files.clear();
        prompts.files.push_back(QString::fromStdString((dir / "other.map").string()));
        QTest::mouseClick(child<QToolButton>("SpeedButton1"), Qt::LeftButton);
        EXPECT_EQ(prompts.saveQuestions(), QStringList{"Save changes to good.map before opening another file?"});
        EXPECT_EQ(std::filesystem::exists(dir / "saved.map"), c.saved);
        if (c.saved) {
            // The saved file must hold the edited set, which shows that saving came before the new
            // file replaced it.
            EXPECT_EQ(kit::readFile(dir / "saved.map"), edited);
        }
        // Level 1 is 9 wide in other.map and 5 wide in the edited set, so the width tells which
        // set the page holds.
        EXPECT_EQ(header(1).width(), c.opened ? 9 : 5);
        EXPECT_EQ(page->document().state().isModified(), !c.opened);
        if (!c.opened) {
            EXPECT_EQ(written(), edited);
        }
        expectViewShowsCurrentLevel("after the question");
        prompts.clear();
        prompts.files.clear();
    }
}

TEST_F(LevelOpenSafetyTest, AFailedBoulderoidImportChangesNothing) {
    openEditedSet();
    const kit::Bytes before = written();
    const int steps = page->document().undoStack()->count();
    dir.write("good.txt", bytes("# Boulderoid\r\nabcdef02\r\nabcdefg01\r\nmapstart\r\nXW\r\n"));
    // The first file exists and the second was never written. One missing file has to stop the
    // whole import, leaving nothing of the other behind.
    prompts.fileLists.push_back(
        {QString::fromStdString((dir / "good.txt").string()), QString::fromStdString((dir / "missing.txt").string())});
    page->fileCommands().importBoulderoid();
    ASSERT_EQ(prompts.errors().size(), 1);
    EXPECT_EQ(written(), before);
    EXPECT_EQ(page->document().undoStack()->count(), steps);
    EXPECT_EQ(set().currentLevel(), 3);
    expectViewShowsCurrentLevel("failed import");
}
