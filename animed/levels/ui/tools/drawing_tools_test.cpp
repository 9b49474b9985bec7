// The drawing tools over the level view: what each writes, what it leaves, its undo step,
// and the cell clipboard within a page, across levels and between two pages.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include "animed/levels/core/native_map.h"
#include "animed/levels/ui/level_page_fixture.h"
#include "animed/levels/ui/level_tools.h"
#include "animed/levels/ui/tools/select_tool.h"

using namespace levels_test;
using levels::CellStamp;

namespace {

// This cell lies inside the test rectangle, on the test line and under the last cell of the test
// stamp, so those gestures all run into the player.
constexpr int kPlayerColumn = 3, kPlayerRow = 2;

// Every grid cell 7, a wall of 9 down column 5, the player at (3, 2).
void prepareLevel(levels::LevelSet& set, int n, int width, int height) {
    // A fresh level drops whatever an earlier round wrote, so rounds do not depend on each other.
    set.level(n) = levels::Level{};
    set.header(n).setWidth(width);
    set.header(n).setHeight(height);
    // The whole grid is filled, not just the level's width and height, so a write outside the
    // level changes a 7 or a 9 and is noticed.
    for (int c = 0; c < levels::kGridColumns; ++c)
        for (int r = 0; r < levels::kGridRows; ++r) set.cell(n, c, r) = c == 5 ? 9 : 7;
    // The player's position is held twice, as a cell code and in the header. The two have to
    // agree.
    set.cell(n, kPlayerColumn, kPlayerRow) = levels::kPlayer;
    set.header(n).setPlayer(kPlayerColumn, kPlayerRow);
}

// Encodes a copy, so the caller's set stays as it is whatever the encoder does with its argument.
// Equal bytes stand for equal sets in the checks below.
kit::Bytes written(const levels::LevelSet& set) {
    auto copy = std::make_unique<levels::LevelSet>(set);
    return levels::encodeLevelSet(*copy);
}

class DrawingToolsTest : public PageTest {
protected:
    // The base class has to run first, because the next line already uses the page.
    void SetUp() override {
        PageTest::SetUp();
        page->addEditingMenus(&bar, &edit);
        openWithLevel1(10, 6);
    }

    // A mouse event straight to the view, at the middle of a cell.
    void send(QEvent::Type type, int column, int row, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Adding half a tile keeps the point away from cell borders: with tiles of 16 pixels,
        // column 3 gives x = 56.
        const int t = page->viewArea().tileSize();
        const QPointF at(QPoint(column * t + t / 2, row * t + t / 2));
        QMouseEvent e(type, at, page->viewArea().view()->mapToGlobal(at), button, buttons, modifiers);
        // sendEvent delivers at once and does not take the event over, so the event can live on
        // the stack and its effect can be checked on the next line.
        QApplication::sendEvent(page->viewArea().view(), &e);
    }
    // Qt names the button that caused an event apart from those held during it: a move has no
    // causing button, and a release no longer counts its own as held. The pointer jumps from the
    // first cell to the last with no move between.
    void drag(QPoint from, QPoint to, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        send(QEvent::MouseMove, from.x(), from.y(), Qt::NoButton, Qt::NoButton, modifiers);
        send(QEvent::MouseButtonPress, from.x(), from.y(), button, button, modifiers);
        send(QEvent::MouseMove, to.x(), to.y(), Qt::NoButton, button, modifiers);
        send(QEvent::MouseButtonRelease, to.x(), to.y(), button, Qt::NoButton, modifiers);
    }
    // Press and release fall on the same cell, with one move between them while the button is
    // held.
    void click(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        drag(at, at, button, modifiers);
    }
    // The assertion leaves only this helper when the button is missing; the calling test runs on,
    // with the failure recorded.
    void chooseTool(const QString& name) {
        auto* b = page->findChild<QToolButton*>(name + "ToolButton");
        ASSERT_NE(b, nullptr) << name.toStdString();
        b->click();
    }
    void trigger(const char* name) {
        auto* a = page->findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    QUndoStack& undo() { return *page->document().undoStack(); }

    QMenuBar bar;
    QMenu edit{"Edit"};
};

// Runs 24 rounds: four tools, three gestures, two widths. Each works out the wished result by hand
// in a second set, makes the real gesture, compares the two and then undoes it.
TEST_F(DrawingToolsTest, EachToolWritesOnlyItsCellsInsideTheLevelAsOneStep) {
    // 5 occurs nowhere in the prepared level, so a painted cell differs from the 7s, the 9s and an
    // emptied cell.
    page->objectPicker().selectObject(5);
    // Width 10 holds both corners; at width 4 columns 4 to 6 of the drag lie outside the level.
    const QPoint from(1, 1), to(6, 3);
    // The line goes down 2 rows over 5 columns: 1, 1.4, 1.8, 2.2, 2.6, 3, rounded to rows 1, 1, 2,
    // 2, 3, 3.
    const std::vector<QPoint> line{{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}};
    // Cells run row by row. Placed at (1, 1), the player code falls on (2, 1) and must not be
    // written, and the last cell falls on the player at (3, 2), which must stay.
    const CellStamp stamp{3, 2, {4, levels::kPlayer, 6, 8, 9, levels::kUnknownMarker}};
    const struct {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
    } gestures[] = {
        {Qt::LeftButton, Qt::NoModifier}, {Qt::RightButton, Qt::NoModifier}, {Qt::LeftButton, Qt::ShiftModifier}};

    for (const QString tool : {"Rectangle", "Line", "Fill", "Paste"})
        for (const auto& g : gestures)
            for (const int width : {10, 4}) {
                const bool left = g.button == Qt::LeftButton, shift = g.modifiers == Qt::ShiftModifier;
                SCOPED_TRACE(QString("%1 %2%3, width %4")
                                 .arg(tool, left ? "left" : "right", shift ? "+Shift" : "")
                                 .arg(width)
                                 .toStdString());
                prepareLevel(set(), 1, width, 6);
                // The set was changed behind the page's back, so the view has to be drawn anew
                // before it gets mouse events.
                page->drawLevel();
                // Each round counts its steps from zero.
                undo().clear();
                const kit::Bytes before = written(set());

                // What the tool should leave: the wished cells, bar those outside the level
                // and the player's own cell.
                auto expected = std::make_unique<levels::LevelSet>(set());
                // Rows need no check here: the gestures stay within rows 0 to 5 of a level 6 high.
                const auto expect = [&](int c, int r, std::int32_t v) {
                    if (c < width && !(c == kPlayerColumn && r == kPlayerRow)) expected->cell(1, c, r) = v;
                };
                const std::int32_t value = left ? 5 : 0;
                if (tool == "Rectangle") {
                    chooseTool(tool);
                    drag(from, to, g.button, g.modifiers);
                    // With Shift only the outline is wished, which leaves out columns 2 to 5 of
                    // row 2.
                    for (int r = from.y(); r <= to.y(); ++r)
                        for (int c = from.x(); c <= to.x(); ++c)
                            if (!shift || r == from.y() || r == to.y() || c == from.x() || c == to.x())
                                expect(c, r, value);
                } else if (tool == "Line") {
                    chooseTool(tool);
                    drag(from, to, g.button, g.modifiers);
                    for (QPoint p : line) expect(p.x(), p.y(), value);
                } else if (tool == "Fill") {
                    chooseTool(tool);
                    click(from, g.button, g.modifiers);
                    // At width 10 the wall in column 5 stops the fill; at width 4 the level's edge
                    // does, and expect() drops column 4. The player's cell holds another code, so
                    // the fill goes around it.
                    for (int r = 0; r < 6; ++r)
                        for (int c = 0; c < 5; ++c) expect(c, r, value);  // left of the wall
                } else {
                    levels::LevelTools::putOnClipboard(stamp);
                    trigger("Paste1");
                    click(from, g.button, g.modifiers);
                    // The clicked cell takes the stamp's top left corner.
                    if (left)
                        for (int r = 0; r < 2; ++r)
                            for (int c = 0; c < 3; ++c)
                                if (stamp.at(c, r) != levels::kPlayer)
                                    expect(from.x() + c, from.y() + r, stamp.at(c, r));
                    // A placed stamp goes on floating, so it is dropped here before the next round
                    // picks a tool.
                    trigger("DropToolGesture");
                }
                const std::string stepName = tool.toStdString();
                EXPECT_EQ(written(set()), written(*expected));
                // The grids are compared directly as well, so the result does not rest on the
                // encoder alone.
                EXPECT_EQ(set().level(1).grid, expected->level(1).grid);
                // False only if the level is as expected and its bytes are still those from before
                // the gesture; such a gesture must not leave a step.
                const bool changes = !(expected->level(1) == set().level(1) && written(*expected) == before);
                if (tool == "Paste" && !left) {
                    EXPECT_EQ(undo().count(), 0) << "a right click drops the stamp";
                } else {
                    ASSERT_EQ(undo().count(), changes ? 1 : 0);
                    EXPECT_EQ(undo().undoText().toStdString(), stepName);
                }
                EXPECT_TRUE(page->viewArea().view()->previewCells().empty()) << "no preview is left behind";
                // After a right click with the stamp the stack is empty and undo() does nothing,
                // so the check below holds for that round too.
                undo().undo();
                EXPECT_EQ(written(set()), before);
            }
}

TEST_F(DrawingToolsTest, PreviewFollowsTheDragAndEscDropsIt) {
    prepareLevel(set(), 1, 10, 6);
    page->drawLevel();
    page->objectPicker().selectObject(5);
    chooseTool("Rectangle");
    const levels::Level before = set().level(1);
    // Sent one by one, because drag() would end with a release and the preview has to be seen
    // while the button is down.
    send(QEvent::MouseMove, 0, 0, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, 0, 0, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, 1, 1, Qt::NoButton, Qt::LeftButton);
    // Four cells wished; the view draws them over the level, which is unchanged.
    EXPECT_EQ(page->viewArea().view()->previewCells().size(), 4u);
    EXPECT_TRUE(set().level(1) == before);
    const int t = page->viewArea().tileSize();
    // The same point, the middle of cell (1, 1), is read twice: the widget as shown has the
    // previewed 5, the stored picture still has the 7.
    EXPECT_EQ(page->viewArea().view()->grab().toImage().pixel(t + t / 2, t + t / 2), stripColor(5));
    EXPECT_EQ(page->viewArea().view()->backing().pixel(t + t / 2, t + t / 2), stripColor(7));
    trigger("DropToolGesture");
    EXPECT_TRUE(page->viewArea().view()->previewCells().empty());
    // The button comes up after the gesture was dropped; this late release must not write the
    // rectangle.
    send(QEvent::MouseButtonRelease, 1, 1, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(set().level(1) == before);
    EXPECT_EQ(undo().count(), 0);
}

TEST_F(DrawingToolsTest, ToolsHaveButtonsMenuItemsAndKeys) {
    QMenu* tools = bar.findChild<QMenu*>("Tools1");
    ASSERT_NE(tools, nullptr);
    QStringList items;
    // Text and key are joined, so one comparison covers the names, the keys and their order.
    for (QAction* a : tools->actions()) items << a->text() + " " + a->shortcut().toString();
    EXPECT_EQ(items, QStringList({"Paint B", "Rectangle R", "Line L", "Fill F", "Select S"}));
    auto* fill = page->findChild<QToolButton*>("FillToolButton");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->toolTip(), "Fill (F)");
    EXPECT_FALSE(fill->icon().isNull());
    EXPECT_EQ(page->tools().current().name(), "Paint");
    page->viewArea().view()->setFocus();
    QTest::keyClick(page->viewArea().view(), Qt::Key_L);
    EXPECT_EQ(page->tools().current().name(), "Line");
    QTest::keyClick(page->viewArea().view(), Qt::Key_B);
    EXPECT_EQ(page->tools().current().name(), "Paint");
    EXPECT_TRUE(page->findChild<QAction*>("PaintTool")->isChecked());
}

TEST_F(DrawingToolsTest, SelectionCopiesCutsDeletesAndFlips) {
    prepareLevel(set(), 1, 10, 6);
    set().cell(1, 1, 1) = 11;
    set().cell(1, 2, 1) = 12;
    page->drawLevel();
    chooseTool("Select");
    // Dragged from the lower right to the upper left: the selection has to come out with its
    // corner at (1, 1) and a positive size.
    drag({3, 2}, {1, 1}, Qt::LeftButton);  // (1,1)-(3,2), the player in its corner
    EXPECT_EQ(page->tools().select().selection(), QRect(1, 1, 3, 2));

    trigger("Copy1");
    EXPECT_EQ(levels::LevelTools::clipboardStamp(), (CellStamp{3, 2, {11, 12, 7, 7, 7, 2}}));
    EXPECT_EQ(undo().count(), 0);

    // Row 1 turns from 11, 12, 7 into 7, 12, 11. In row 2 the player would swap places with a 7;
    // neither write is made, so that row stays as it was.
    trigger("FlipHorizontally1");
    EXPECT_EQ(undo().undoText(), "Flip Horizontally");
    EXPECT_EQ(set().cell(1, 1, 1), 7);
    EXPECT_EQ(set().cell(1, 3, 1), 11);
    EXPECT_EQ(set().cell(1, 1, 2), 7) << "the VerevaRerivu is not placed by a flip";
    EXPECT_EQ(set().cell(1, 3, 2), levels::kPlayer);
    undo().undo();

    // The undo above brought 11 back to (1, 1), so finding it first on the clipboard shows that
    // the cut copied the cells before emptying them.
    trigger("Cut1");
    EXPECT_EQ(undo().undoText(), "Cut");
    EXPECT_EQ(levels::LevelTools::clipboardStamp().cells.front(), 11);
    for (QPoint p : {QPoint(1, 1), QPoint(2, 1), QPoint(3, 1), QPoint(1, 2), QPoint(2, 2)})
        EXPECT_EQ(set().cell(1, p.x(), p.y()), 0);
    EXPECT_EQ(set().cell(1, 3, 2), levels::kPlayer);
    undo().undo();

    // The selection has to outlast both undos, since Delete works on it again.
    trigger("Delete1");
    EXPECT_EQ(undo().undoText(), "Delete");
    EXPECT_EQ(set().cell(1, 2, 1), 0);
    EXPECT_EQ(undo().count(), 1);  // the undone steps go with the new one

    // A right click selects nothing; Delete then changes nothing.
    click({0, 0}, Qt::RightButton);
    EXPECT_TRUE(page->tools().select().selection().isEmpty());
    trigger("Delete1");
    EXPECT_EQ(undo().count(), 1);
}

TEST_F(DrawingToolsTest, PasteFloatsAcrossLevelsFlipsAndPlacesAgain) {
    prepareLevel(set(), 1, 10, 6);
    set().cell(1, 0, 0) = 11;
    set().cell(1, 1, 0) = 12;
    page->drawLevel();
    chooseTool("Select");
    drag({0, 0}, {1, 0}, Qt::LeftButton);
    trigger("Copy1");

    // Level 2 is not prepared like level 1: the checks for 0 below count on those cells being
    // empty from the start.
    header(2).setWidth(6);
    header(2).setHeight(4);
    page->navigation().goToNextLevel();
    ASSERT_EQ(set().currentLevel(), 2);
    trigger("Paste1");
    send(QEvent::MouseMove, 4, 3, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(page->viewArea().view()->previewOutline(), QRect(4, 3, 2, 1));
    // While a stamp floats, the flip turns the stamp and not the level: 11, 12 becomes 12, 11, and
    // no step is added.
    trigger("FlipHorizontally1");
    click({4, 3}, Qt::LeftButton);
    EXPECT_EQ(set().cell(2, 4, 3), 12);
    EXPECT_EQ(set().cell(2, 5, 3), 11);
    click({5, 0}, Qt::LeftButton);  // the stamp floats on; its right half lies outside
    // The 12 lands in column 5, the last of width 6; the 11 would fall on column 6 and is left
    // out.
    EXPECT_EQ(set().cell(2, 5, 0), 12);
    EXPECT_EQ(set().cell(2, 6, 0), 0);
    EXPECT_EQ(undo().count(), 2);
    EXPECT_EQ(undo().undoText(), "Paste");
    trigger("DropToolGesture");
    EXPECT_FALSE(page->tools().select().floating());
    click({0, 0}, Qt::LeftButton);
    EXPECT_EQ(set().cell(2, 0, 0), 0) << "a dropped stamp places nothing";
}

TEST_F(DrawingToolsTest, CellsPassBetweenTwoPagesThroughTheSystemClipboard) {
    prepareLevel(set(), 1, 10, 6);
    set().cell(1, 0, 0) = 11;
    page->drawLevel();
    chooseTool("Select");
    drag({0, 0}, {1, 1}, Qt::LeftButton);
    trigger("Copy1");
    ASSERT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(levels::kStampMimeType));

    // Declared before the page, so destroyed after it: the page leaves its parent first and is not
    // deleted a second time.
    QWidget otherHost;
    otherHost.resize(1600, 1000);
    // The second page has its own prompts, so the error count at the end belongs to the first page
    // alone.
    kit::testing::ScriptedPrompts otherPrompts;
    LevelPage other(LevelPage::Deps{otherPrompts, launcher, library, strip, 255}, &otherHost);
    other.resize(page->size());
    otherHost.show();
    other.refillObjectPalette();
    other.document().levelSet().header(1).setWidth(8);
    other.document().levelSet().header(1).setHeight(8);
    other.fileCommands().openLevels();
    // One pixel past the border lies in cell (2, 2), where the 2 by 2 stamp then puts its 11; its
    // last cell, a 7, goes to (3, 3).
    levels_test::moveMouse(other, Qt::NoButton, Qt::NoModifier, 2 * other.viewArea().tileSize() + 1,
                           2 * other.viewArea().tileSize() + 1);
    // Called directly, since the editing menus were added to the first page only.
    other.tools().paste();
    levels_test::pressMouse(other, Qt::LeftButton);
    EXPECT_EQ(other.document().levelSet().cell(1, 2, 2), 11);
    EXPECT_EQ(other.document().levelSet().cell(1, 3, 3), 7);
    EXPECT_EQ(other.document().undoStack()->undoText(), "Paste");

    // Bytes of our type that are not cells: an error, and nothing floats.
    auto* junk = new QMimeData;
    junk->setData(levels::kStampMimeType, "RDCELLS1xx");
    // The clipboard takes ownership of the data, so the test does not delete it.
    QGuiApplication::clipboard()->setMimeData(junk);
    other.tools().key(Qt::Key_Escape);
    trigger("Paste1");
    EXPECT_FALSE(page->tools().select().floating());
    // Asserted, because front() on an empty list is undefined.
    ASSERT_EQ(prompts.errors().size(), 1);
    EXPECT_TRUE(prompts.errors().front().startsWith("The clipboard")) << prompts.errors().front().toStdString();
}

}  // namespace
