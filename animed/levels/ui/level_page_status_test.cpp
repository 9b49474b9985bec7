// What the level page says about where one is: the level number field, the top bar's number
// and buttons, and the selection's size in the status bar.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "animed/levels/core/native_map.h"
#include "animed/levels/ui/level_page_fixture.h"
#include "animed/levels/ui/level_tools.h"
#include "animed/levels/ui/tools/select_tool.h"
#include "common/ui/number_field.h"

using namespace levels_test;

namespace {

// Reads the page through its named widgets and drives it with button clicks and mouse events, so
// the checks cover the wiring between the document, the navigation, the tools and the labels, not
// just the values each one holds.
class LevelPageStatusTest : public PageTest {
protected:
    int field() { return child<kit::NumberField>("SpinEdit1")->value(); }
    QString label() { return child<QLabel>("Label8")->text(); }
    // Looks the button up as QAbstractButton, so one helper serves push buttons such as Button30
    // and tool buttons such as BitBtn1.
    void click(const char* button) { QTest::mouseClick(child<QAbstractButton>(button), Qt::LeftButton); }

    // A mouse event straight to the view, at the middle of a cell.
    void send(QEvent::Type type, QPoint cell, Qt::MouseButton button, Qt::MouseButtons buttons) {
        // With a 10 x 6 level the tile is min(843 / 10, 498 / 6) = 83, so cell (4, 2) gives the
        // point (4 * 83 + 41, 2 * 83 + 41) = (373, 207).
        const int t = page->viewArea().tileSize();
        const QPointF at(QPoint(cell.x() * t + t / 2, cell.y() * t + t / 2));
        QMouseEvent e(type, at, page->viewArea().view()->mapToGlobal(at), button, buttons, Qt::NoModifier);
        // sendEvent delivers at once instead of queuing, so the event can live on the stack and
        // the caller can check the panel straight after.
        QApplication::sendEvent(page->viewArea().view(), &e);
    }
    QLabel* selectionPanel() { return child<QLabel>("SelectionPanel"); }
};

}  // namespace

// The field names the level shown however it was reached, as the label beside it does.
TEST_F(LevelPageStatusTest, TheLevelFieldShowsTheLevelShown) {
    openWithLevel1(5, 5);
    EXPECT_EQ(field(), 1);
    // The steps depend on their order, each starting from the level the one before left: 1, 2, 3,
    // 37, 36, 4. Moving or dropping a row changes what Next and Previous must give.
    const struct {
        const char* what;
        std::function<void()> act;
        int level;
    } steps[] = {
        {"Next", [&] { click("BitBtn2"); }, 2},
        {"Next again", [&] { click("BitBtn2"); }, 3},
        {"Go to 37",
         [&] {
             // Sets just the editor's text, as if typed and not yet confirmed; Go has to take the
             // number from there.
             child<kit::NumberField>("SpinEdit1")->editor()->setText("37");
             click("Button30");
         },
         37},
        {"Previous", [&] { click("BitBtn1"); }, 36},
        {"the level chosen elsewhere (Check Levels, Boulderoid import)", [&] { page->document().setCurrentLevel(4); },
         4},
    };
    for (const auto& s : steps) {
        s.act();
        // The last step changes the level through the document and not the navigation, so the
        // field and label must follow the document itself.
        EXPECT_EQ(page->document().currentLevel(), s.level) << s.what;
        EXPECT_EQ(field(), s.level) << s.what;
        EXPECT_EQ(label(), QString("Level %1").arg(s.level)) << s.what;
    }
    // A set opened shows its level 1.
    dir.write("two.map", levels::encodeLevelSet(set()));
    // The answer to the file dialog has to be queued before the click that opens it.
    prompts.files.push_back(QString::fromStdString((dir / "two.map").string()));
    click("SpeedButton1");
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join('\n').toStdString();
    // The page stood at level 4 before the open, so a 1 here comes from the open sequence.
    EXPECT_EQ(field(), 1);
    EXPECT_EQ(label(), "Level 1");
}

TEST_F(LevelPageStatusTest, TheTopBarsNumberHasACaptionAndEachButtonATip) {
    openWithLevel1(5, 5);
    auto* caption = child<QLabel>("OffsetCaption");
    auto* offset = child<QLabel>("Label24");
    EXPECT_EQ(caption->text(), "Offset:");
    EXPECT_TRUE(caption->isVisible());
    // The two positions can be compared because both labels have the same parent, which is checked
    // below.
    EXPECT_LT(caption->geometry().right(), offset->geometry().left()) << "the caption stands before the number";
    EXPECT_EQ(caption->parentWidget(), offset->parentWidget());
    EXPECT_TRUE(offset->toolTip().startsWith("Where the level shown begins in the file it was read from"))
        << offset->toolTip().toStdString();
    EXPECT_EQ(caption->toolTip(), offset->toolTip());
    EXPECT_EQ(child<QToolButton>("SpeedButton1")->toolTip(), "Open levels");
    for (const char* save : {"SpeedButton2", "SpeedButton3", "SpeedButton4"})
        EXPECT_EQ(child<QToolButton>(save)->toolTip(), "Save all 100 levels as a level map (.map)") << save;
}

TEST_F(LevelPageStatusTest, TheStatusBarGivesTheSelectionsSizeWhileSelectIsTheTool) {
    openWithLevel1(10, 6);
    // isHidden looks at the panel's own state, whether or not its ancestors are on screen.
    EXPECT_TRUE(selectionPanel()->isHidden()) << "painting: no selection to speak of";
    QTest::mouseClick(child<QToolButton>("SelectToolButton"), Qt::LeftButton);
    EXPECT_FALSE(selectionPanel()->isHidden());
    EXPECT_EQ(selectionPanel()->text(), "Selection: none");

    // While dragged, and once released.
    send(QEvent::MouseMove, {1, 1}, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {4, 2}, Qt::NoButton, Qt::LeftButton);
    // Both end cells count: columns 1 to 4 make 4 and rows 1 to 2 make 2.
    EXPECT_EQ(selectionPanel()->text(), "Selection: 4 x 2");
    // Dragging back by one column must shrink the size, so it follows the pointer and not the
    // farthest cell reached.
    send(QEvent::MouseMove, {3, 2}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {3, 2}, Qt::LeftButton, Qt::NoButton);
    // QRect takes position, then size: columns 1 to 3 and rows 1 to 2.
    EXPECT_EQ(page->tools().select().selection(), QRect(1, 1, 3, 2));
    EXPECT_EQ(selectionPanel()->text(), "Selection: 3 x 2");

    // Another tool hides it; the selection is kept for when Select is back.
    QTest::mouseClick(child<QToolButton>("PaintToolButton"), Qt::LeftButton);
    EXPECT_TRUE(selectionPanel()->isHidden());
    QTest::mouseClick(child<QToolButton>("SelectToolButton"), Qt::LeftButton);
    EXPECT_EQ(selectionPanel()->text(), "Selection: 3 x 2");
    // A right click selects nothing.
    send(QEvent::MouseButtonPress, {2, 2}, Qt::RightButton, Qt::RightButton);
    // Cell (2, 2) lies inside the kept selection, so the right click drops it even when it lands
    // within.
    send(QEvent::MouseButtonRelease, {2, 2}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(selectionPanel()->text(), "Selection: none");
}
