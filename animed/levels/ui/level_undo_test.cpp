// Undo and redo of the level page's edits: each kind of step is undone and redone, and the
// set compared byte for byte, through the save buttons' encoder, with the states before and
// after; loading and importing clear the steps, saving keeps them.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QUndoStack>
#include <functional>

#include "animed/levels/core/native_map.h"
#include "animed/levels/ui/level_page_fixture.h"
#include "animed/levels/ui/properties_panel.h"
#include "animed/levels/ui/yam_editor.h"
#include "common/core/file_io.h"

using namespace levels_test;

namespace {

class LevelUndoTest : public PageTest {
protected:
    QUndoStack& stack() { return *page->document().undoStack(); }
    // What the save buttons would write (the encoder turns Yam Random into Yam Up in the
    // set it is given, so it gets a copy).
    kit::Bytes saved() {
        levels::LevelSet copy = set();
        return levels::encodeLevelSet(copy);
    }
    // Every level, cells outside the size included.
    std::vector<levels::Level> levelsNow() {
        std::vector<levels::Level> all;
        for (int n = 1; n <= levels::kLevelCount; ++n) all.push_back(set().level(n));
        return all;
    }
    void press(Qt::MouseButton button, int column, int row) {
        moveTo(column, row);
        levels_test::pressMouse(*page, button);
    }
    void drag(Qt::MouseButton button, std::initializer_list<QPoint> cells) {
        for (QPoint c : cells) moveTo(c.x(), c.y(), button);
    }
    // A level 1 of 10 x 8 with some objects, its player at (5, 5), shown.
    void openSample() {
        for (int c = 0; c < 10; ++c)
            for (int r = 0; r < 8; ++r) set().cell(1, c, r) = (c + r) % 3 == 0 ? 0 : 1 + (c * 3 + r) % 7;
        set().cell(1, 5, 5) = levels::kPlayer;
        header(1).setPlayer(5, 5);
        header(1).setYam(1, 1, 1, levels::kYamRandom);  // the encoder's one change
        header(3).setWidth(6);
        header(3).setHeight(4);
        set().cell(3, 2, 2) = 9;
        set().cell(3, 40, 30) = 4;  // outside the level: not written, still restored
        openWithLevel1(10, 8);
    }
};

struct StepCase {
    const char* name;
    std::function<void(LevelUndoTest&)> edit;
};

class LevelStepTest : public LevelUndoTest, public ::testing::WithParamInterface<StepCase> {
public:
    // Friends of the fixture's helpers for the table below.
    using LevelUndoTest::child;
    using LevelUndoTest::drag;
    using LevelUndoTest::header;
    using LevelUndoTest::page;
    using LevelUndoTest::press;
    using LevelUndoTest::prompts;
    using LevelUndoTest::set;
};

void typeInto(QWidget* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

const StepCase kSteps[] = {
    {"Paint",
     [](LevelUndoTest& t) {
         auto& s = static_cast<LevelStepTest&>(t);
         s.page->objectPicker().selectObject(4);
         s.press(Qt::LeftButton, 1, 1);
         // Over five cells and back over the first: still one step.
         s.drag(Qt::LeftButton, {{2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 1}, {1, 1}});
         levels_test::releaseMouse(*s.page);
     }},
    {"Erase",
     [](LevelUndoTest& t) {
         auto& s = static_cast<LevelStepTest&>(t);
         s.press(Qt::RightButton, 2, 0);
         s.drag(Qt::RightButton, {{2, 1}, {2, 2}, {5, 5}, {6, 5}});
         levels_test::releaseMouse(*s.page);
     }},
    {"Move VerevaRerivu",
     [](LevelUndoTest& t) {
         auto& s = static_cast<LevelStepTest&>(t);
         s.page->objectPicker().selectObject(levels::kPlayer);
         s.prompts.answers = {true};
         s.press(Qt::LeftButton, 8, 2);
         levels_test::releaseMouse(*s.page);
     }},
    {"Clear Level 3",
     [](LevelUndoTest& t) {
         auto& s = static_cast<LevelStepTest&>(t);
         s.page->navigation().goToNextLevel();
         s.page->navigation().goToNextLevel();
         s.prompts.answers = {true};
         QTest::mouseClick(s.child<QToolButton>("BitBtn8"), Qt::LeftButton);
     }},
    {"Yam Contents",
     [](LevelUndoTest& t) {
         auto& s = static_cast<LevelStepTest&>(t);
         s.page->objectPicker().selectObject(9);
         QTest::mouseClick(s.page->yamEditor().box(2), Qt::LeftButton, Qt::NoModifier, QPoint(20, 40));
     }},
    {"Set Key Score",
     [](LevelUndoTest& t) { typeInto(static_cast<LevelStepTest&>(t).child<QWidget>("KeyEdit"), "300"); }},
    {"Set Magic Time",
     [](LevelUndoTest& t) { typeInto(static_cast<LevelStepTest&>(t).child<QWidget>("MagicTimeEdit"), "1234"); }},
    {"Set Level Time",
     [](LevelUndoTest& t) { typeInto(static_cast<LevelStepTest&>(t).child<QWidget>("LevelTimeEdit"), "99"); }},
    {"Set Diamonds to Collect",
     [](LevelUndoTest& t) { typeInto(static_cast<LevelStepTest&>(t).child<QWidget>("Edit1"), "42"); }},
    {"Resize Level",
     [](LevelUndoTest& t) {
         auto& s = static_cast<LevelStepTest&>(t);
         s.page->propertiesPanel()->widthEdit()->setValue(20);
         s.page->propertiesPanel()->heightEdit()->setValue(12);
         s.page->propertiesPanel()->applyLevelSize();
     }},
    {"BD4 Wall Filling",
     [](LevelUndoTest& t) {
         // Too wide for BD4: refused, but the rows below the level are filled all the same.
         auto& s = static_cast<LevelStepTest&>(t);
         s.header(1).setWidth(70);
         s.page->launches().exportToBd4();
         s.header(1).setWidth(10);  // what the step does not cover
     }},
};

TEST_P(LevelStepTest, UndoRestoresTheSetByteForByteAndRedoMakesTheEditAgain) {
    const StepCase& step = GetParam();
    openSample();
    const kit::Bytes before = saved();
    const auto levelsBefore = levelsNow();
    step.edit(*this);
    ASSERT_EQ(stack().count(), 1) << step.name << ": one step";
    EXPECT_EQ(stack().undoText(), step.name);
    const kit::Bytes after = saved();
    const auto levelsAfter = levelsNow();
    ASSERT_NE(levelsAfter, levelsBefore) << step.name << " changed nothing";

    stack().undo();
    EXPECT_EQ(saved(), before) << step.name;
    EXPECT_TRUE(levelsNow() == levelsBefore) << step.name;
    stack().redo();
    EXPECT_EQ(saved(), after) << step.name;
    EXPECT_TRUE(levelsNow() == levelsAfter) << step.name;
    stack().undo();
    EXPECT_TRUE(levelsNow() == levelsBefore) << step.name;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, LevelStepTest, ::testing::ValuesIn(kSteps), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
});

TEST_F(LevelUndoTest, TheViewAndTheFieldsShowWhatWasUndone) {
    openSample();
    EXPECT_EQ(stack().undoLimit(), 1000);
    const int t = page->viewArea().tileSize();
    auto middle = [&](int c, int r) { return viewPixel(c * t + t / 2, r * t + t / 2); };
    const QRgb was = middle(1, 1);
    page->objectPicker().selectObject(4);
    press(Qt::LeftButton, 1, 1);
    levels_test::releaseMouse(*page);
    ASSERT_EQ(middle(1, 1), stripColor(4));
    stack().undo();
    EXPECT_EQ(middle(1, 1), was);
    stack().redo();
    EXPECT_EQ(middle(1, 1), stripColor(4));

    // A step of another level brings that level into view.
    page->navigation().goToNextLevel();
    ASSERT_EQ(set().currentLevel(), 2);
    stack().undo();
    EXPECT_EQ(set().currentLevel(), 1);
    EXPECT_EQ(child<QLabel>("Label8")->text(), "Level 1");
    EXPECT_EQ(middle(1, 1), was);

    // The score box and Edit1 show the value put back; the yam box its square.
    auto* key = child<kit::NumberField>("KeyEdit");
    typeInto(key, "17");
    ASSERT_EQ(header(1).u8(levels::field::keyScore), 17);
    stack().undo();
    EXPECT_EQ(key->value(), 0);
    typeInto(child<QWidget>("Edit1"), "30");
    stack().undo();
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), "0");
    EXPECT_EQ(child<kit::NumberField>("CollectEdit")->value(), 0);
    page->objectPicker().selectObject(9);
    QTest::mouseClick(page->yamEditor().box(3), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    stack().undo();
    EXPECT_EQ(page->yamEditor().box(3)->backing().pixel(40, 40), stripColor(header(1).yam(3, 2, 2)));
}

TEST_F(LevelUndoTest, StrokesAndTypingSessionsAreOneStepEach) {
    openSample();
    page->objectPicker().selectObject(4);
    press(Qt::LeftButton, 0, 1);
    drag(Qt::LeftButton, {{1, 1}, {2, 1}});
    levels_test::releaseMouse(*page);
    press(Qt::LeftButton, 0, 2);
    levels_test::releaseMouse(*page);
    press(Qt::RightButton, 0, 1);
    levels_test::releaseMouse(*page);
    EXPECT_EQ(stack().count(), 3);
    // Painting what a cell holds already changes nothing and makes no step.
    press(Qt::LeftButton, 0, 2);
    levels_test::releaseMouse(*page);
    EXPECT_EQ(stack().count(), 3);

    // Typing in one field merges until the focus moves; back to where it began, no step.
    typeInto(child<QWidget>("NutEdit"), "12");
    typeInto(child<QWidget>("BugEdit"), "3");
    EXPECT_EQ(stack().count(), 5);
    auto* bug = child<kit::NumberField>("BugEdit");
    QTest::keyClick(bug, Qt::Key_Backspace);
    QTest::keyClicks(bug, "0");
    EXPECT_EQ(stack().count(), 4) << "typed back to its first value";
    // A No to the player question changes nothing.
    page->objectPicker().selectObject(levels::kPlayer);
    prompts.answers = {false};
    press(Qt::LeftButton, 8, 2);
    EXPECT_EQ(stack().count(), 4);
}

TEST_F(LevelUndoTest, LoadingAndImportingClearTheStepsAndSavingKeepsThem) {
    openSample();
    int object = 20;
    auto paintOne = [&] {
        page->objectPicker().selectObject(++object);
        press(Qt::LeftButton, 0, 1);
        levels_test::releaseMouse(*page);
    };
    paintOne();
    prompts.files.push_back(QString::fromStdString((dir / "out.map").string()));
    page->fileCommands().saveLevels();
    EXPECT_EQ(stack().count(), 1);
    // A cancelled open keeps them.
    prompts.files.push_back(std::nullopt);
    page->fileCommands().openLevels();
    EXPECT_EQ(stack().count(), 1);
    prompts.files.push_back(QString::fromStdString((dir / "out.map").string()));
    page->fileCommands().openLevels();
    EXPECT_EQ(stack().count(), 0);
    // A read that fails changes nothing: the steps stay.
    paintOne();
    dir.write("broken.map", std::string("MirkBoulderMap\n\n") + std::string(100, '\1'));
    prompts.files.push_back(QString::fromStdString((dir / "broken.map").string()));
    page->fileCommands().openLevels();
    EXPECT_EQ(prompts.errors().size(), 1);
    EXPECT_EQ(stack().count(), 1);

    prompts.fileLists.push_back({});
    page->fileCommands().importBoulderoid();  // cancelled
    EXPECT_EQ(stack().count(), 1);
    dir.write("b.map",
              "# Boulderoid\nby test\nName=x\nWidth=3\nHeight=2\n[map]\nWPd\n.r\n\n\nTime=90\nDiamond=4\n"
              "DiaScor=5\nTimeSc=2\n\nAmoebas=16\n\n\n\n");
    prompts.fileLists.push_back({QString::fromStdString((dir / "b.map").string())});
    page->fileCommands().importBoulderoid();
    EXPECT_EQ(stack().count(), 0);
}

}  // namespace

TEST_F(LevelUndoTest, TheUndoKeysReachTheStepsFromTheLevelNumberField) {
    // What the window's Edit menu does: shortcuts of the window over the page's stack.
    QAction undo("Undo", host.get()), redo("Redo", host.get());
    undo.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo.setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    QObject::connect(&undo, &QAction::triggered, &stack(), &QUndoStack::undo);
    QObject::connect(&redo, &QAction::triggered, &stack(), &QUndoStack::redo);
    host->addAction(&undo);
    host->addAction(&redo);
    QApplication::setActiveWindow(host.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    openSample();
    typeInto(child<QWidget>("KeyEdit"), "42");
    ASSERT_EQ(stack().undoText(), "Set Key Score");
    ASSERT_EQ(header(1).u8(levels::field::keyScore), 42);

    auto* number = child<kit::NumberField>("SpinEdit1");
    number->setFocus();
    QTest::keyClick(number, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(header(1).u8(levels::field::keyScore), 42);
    QTest::keyClick(number, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(header(1).u8(levels::field::keyScore), 42);
    // Typing a level number is undone in the field first, then the steps again.
    QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(number, "7");
    QTest::keyClick(number, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(header(1).u8(levels::field::keyScore), 42);
    QTest::keyClick(number, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(number, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(header(1).u8(levels::field::keyScore), 42);
}
