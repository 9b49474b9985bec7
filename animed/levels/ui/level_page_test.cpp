// The level page: its controls, the open sequence, the view, zoom and navigation.
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>

#include "animed/levels/core/native_map.h"
#include "animed/levels/ui/level_page_fixture.h"

using namespace levels_test;

namespace {

class LevelPageTest : public PageTest {};

TEST_F(LevelPageTest, PageHoldsEveryNamedControlWithItsFirstState) {
    // Looks each name up as a plain QWidget, so a control may change its class but not its object
    // name, by which the tests find it.
    for (const char* name :
         {"Panel20",         "SpinEdit1", "Button30",   "BitBtn1",      "BitBtn2",      "BitBtn3",      "BitBtn4",
          "BitBtn5",         "BitBtn7",   "BitBtn8",    "BitBtn9",      "Button28",     "Label8",       "Edit1",
          "Image2",          "ListBox1",  "Panel14",    "SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4",
          "Label24",         "Button31",  "ScrollBox1", "Background",   "ConvertPanel", "Gauge1",       "StatusBar1",
          "PaintBox2",       "PaintBox3", "PaintBox4",  "PaintBox5",    "Panel4",       "KeyEdit",      "CollectEdit",
          "PropertiesPanel", "Panel6",    "Image4",     "WidthEdit",    "HeightEdit",   "Button6",      "Button7",
          "AboutPanel",      "Button32"})
        EXPECT_NE(page->findChild<QWidget*>(name), nullptr) << name;

    auto* spin = child<kit::NumberField>("SpinEdit1");
    EXPECT_EQ(spin->minimum(), 0);
    EXPECT_EQ(spin->maximum(), 100);
    // The field starts at 0 while the label already says Level 1; the first open brings the two
    // together.
    EXPECT_EQ(spin->value(), 0);
    EXPECT_EQ(child<QLabel>("Label8")->text(), "Level 1");
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), "0");
    EXPECT_EQ(child<QPushButton>("Button31")->text(), "Load Hollin");
    EXPECT_TRUE(child<QPushButton>("Button31")->isHidden());
    EXPECT_TRUE(child<QWidget>("PropertiesPanel")->isHidden());
    EXPECT_TRUE(child<QWidget>("ConvertPanel")->isHidden());
    EXPECT_FALSE(child<QWidget>("AboutPanel")->isHidden());
    EXPECT_EQ(page->statusText(0), "Co:");
    EXPECT_EQ(page->statusText(1), "level Width:");
    EXPECT_EQ(page->statusText(2), "Level Heigth");
    // One row for each object, 0 to 254, matching the count of 255 the fixture hands to the page.
    EXPECT_EQ(child<QListWidget>("ListBox1")->count(), 255);
    EXPECT_FALSE(page->viewArea().ready());
    // The tile size stays 0 until the first open, so cell positions cannot be turned into pixels
    // before that.
    EXPECT_EQ(page->viewArea().tileSize(), 0);
}

TEST_F(LevelPageTest, FirstOpenAsksNothingAndPreparesLevelOne) {
    set().setCurrentLevel(7);
    // Written before the open, because the open sequence is what copies the header's value into
    // Edit1.
    header(1).setU8(levels::field::diamondsToCollect, 12);
    openWithLevel1(40, 22);
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_TRUE(page->viewArea().ready());
    // The set stood at level 7 beforehand, so this shows that the open resets the level.
    EXPECT_EQ(set().currentLevel(), 1);
    EXPECT_EQ(page->viewArea().view()->size(), QSize(843, 498));
    EXPECT_EQ(page->viewArea().tileSize(), 21);  // min(843 div 40, 498 div 22)
    EXPECT_EQ(page->statusText(1), "Level Width: 40");
    EXPECT_EQ(page->statusText(2), "Level Height: 22");
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), "12");
    EXPECT_EQ(page->objectPicker().selectedObject(), 1);
}

TEST_F(LevelPageTest, OpenButtonReadsANativeMapChosenInTheDialog) {
    // The first open asks for no file, so it is used up here; the button click below is then a
    // later open, which shows the dialog.
    page->fileCommands().openLevels();
    levels::LevelSet saved;
    saved.header(1).setWidth(10);
    saved.header(1).setHeight(5);
    // The arguments are level, column and row, so this cell is drawn at pixel (2 * t, 3 * t).
    saved.cell(1, 2, 3) = 13;
    saved.header(1).setU8(levels::field::diamondsToCollect, 9);
    levels::Writelevel(dir / "set.map", saved);

    prompts.files.push_back(QString::fromStdString((dir / "set.map").string()));
    QTest::mouseClick(child<QToolButton>("SpeedButton1"), Qt::LeftButton);
    // Stops the test when nothing was asked, since the next lines index the first entry.
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].kind, "open");
    EXPECT_EQ(prompts.asked[0].text,
              "Boulderdash levels (.map  .caves)|*.map , *.caves|ABD level file (.caves)|*.caves|Mirk Boulderdash "
              "(.map)|*.map|Supaplex (.dat)|*.dat|BoulderDash 4 (.lev ; .BD4)|*.lev;*.BD4|Hollin Rivirav|*.bdpc");
    EXPECT_EQ(prompts.asked[0].request.selectedFilter, 2);
    EXPECT_EQ(set().cell(1, 2, 3), 13);
    EXPECT_EQ(page->statusText(1), "Level Width: 10");
    EXPECT_EQ(page->viewArea().tileSize(), std::min(843 / 10, 498 / 5));
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), "9");
    // The label gives the offset in the file at which level 1 begins, renewed by the read.
    EXPECT_EQ(child<QLabel>("Label24")->text(), "15");
    const int t = page->viewArea().tileSize();
    // The tile is min(84, 99) = 84, so this samples (169, 253), one pixel inside the corner of
    // cell (2, 3).
    EXPECT_EQ(viewPixel(2 * t + 1, 3 * t + 1), stripColor(13));
}

TEST_F(LevelPageTest, ACancelledOpenStillGoesBackToLevelOne) {
    page->fileCommands().openLevels();
    // The level, the selected object and a cell are all moved off their starting state without a
    // redraw, so each check after the cancelled dialog can fail on its own.
    header(3).setWidth(4);
    set().setCurrentLevel(3);
    page->objectPicker().selectObject(9);
    set().cell(1, 0, 0) = 4;
    // An empty optional stands for a dialog closed without a choice.
    prompts.files.push_back(std::nullopt);
    page->fileCommands().openLevels();
    EXPECT_EQ(set().currentLevel(), 1);
    EXPECT_EQ(page->objectPicker().selectedObject(), 1);
    EXPECT_EQ(child<QLabel>("Label8")->text(), "Level 1");
    EXPECT_EQ(viewPixel(1, 1), stripColor(4)) << "the view was redrawn";
    EXPECT_TRUE(prompts.errors().isEmpty());
}

TEST_F(LevelPageTest, AFailedReadStopsTheOpenSequence) {
    openWithLevel1(5, 5);
    // Level 2 gets a size of its own so that its status text and tile size, 498 / 4 = 124, differ
    // from those of the 5 x 5 level 1.
    header(2).setWidth(4);
    header(2).setHeight(4);
    page->navigation().goToNextLevel();
    // The file holds 18 bytes, the opening text and two more, so the reader runs out of data after
    // it has begun.
    dir.write("short.map", std::string("MirkBoulderMap\n\n\x03\x03"));
    prompts.files.push_back(QString::fromStdString((dir / "short.map").string()));
    page->fileCommands().openLevels();
    ASSERT_EQ(prompts.errors().size(), 1);
    // The reader had begun at level 1; the labels of step 3 were not renewed.
    EXPECT_EQ(child<QLabel>("Label8")->text(), "Level 2");
    EXPECT_EQ(page->statusText(1), "Level Width: 4");
    // Still the tile of the 4 x 4 level: the steps after the read, which would fit the view to
    // level 1, did not run.
    EXPECT_EQ(page->viewArea().tileSize(), 498 / 4);
}

TEST_F(LevelPageTest, DrawlevelPaintsStripCellsInExactSquares) {
    openWithLevel1(40, 22);
    set().cell(1, 0, 0) = 5;
    set().cell(1, 3, 7) = 254;
    set().cell(1, 4, 7) = -1;
    set().cell(1, 5, 7) = 255;
    set().cell(1, 40, 0) = 6;  // outside the level: not drawn
    // Writing to the set does not repaint anything, so the view has to be drawn before it is
    // sampled.
    page->drawLevel();
    // Grabs the widget instead of reading its backing image, so the paint event is covered too.
    // RGB32 gives full alpha, as qRgb does, and the colours compare exactly.
    const QImage shot = page->viewArea().view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int t = 21;
    EXPECT_EQ(shot.pixel(0, 0), stripColor(5));
    EXPECT_EQ(shot.pixel(t - 1, t - 1), stripColor(5));
    // The first tile covers pixels 0 to 20; pixel 21 belongs to cell (1, 0), which holds object 0
    // and is black.
    EXPECT_EQ(shot.pixel(t, 0), qRgb(0, 0, 0)) << "right edge is exclusive";
    EXPECT_EQ(shot.pixel(0, t), qRgb(0, 0, 0)) << "bottom edge is exclusive";
    EXPECT_EQ(shot.pixel(3 * t, 7 * t), stripColor(254));
    EXPECT_EQ(shot.pixel(4 * t + 5, 7 * t + 5), qRgb(0, 0, 0)) << "unknown marker";
    EXPECT_EQ(shot.pixel(5 * t + 5, 7 * t + 5), qRgb(0, 0, 0)) << "255 is past the last object";
    // Forty tiles of 21 end at 840, so pixel 841 lies in the three columns left over. A tile drawn
    // for column 40 would show there.
    EXPECT_EQ(shot.pixel(40 * t + 1, 5), qRgb(0, 0, 0));  // the view ends at 843
}

TEST_F(LevelPageTest, ScalingTakesEveryTilePixelFromItsCell) {
    // A cell with a distinct left column and top row shows how a 21-pixel tile samples it.
    QImage s = makeStrip();
    for (int y = 0; y < 32; ++y) s.setPixel(0, 32 * 7 + y, qRgb(255, 255, 0));
    // Drawn after the yellow column, so the pixel the two share, (0, 224) in the strip, ends up
    // cyan. The corner check below depends on this order.
    for (int x = 0; x < 32; ++x) s.setPixel(x, 32 * 7, qRgb(0, 255, 255));
    strip = s;  // the page keeps a reference, as it does to the window's strip
    openWithLevel1(40, 22);
    set().cell(1, 1, 1) = 7;
    page->drawLevel();
    // Offset (0, 0) in the tile takes source pixel (0, 0), the cyan corner. Smooth scaling would
    // blend it with its neighbours and fail the exact comparison.
    EXPECT_EQ(viewPixel(21, 21), qRgb(0, 255, 255));
    // Offset (0, 1) takes source row 1 * 32 / 21 = 1 in column 0, which is yellow.
    EXPECT_EQ(viewPixel(21, 22), qRgb(255, 255, 0));
    EXPECT_EQ(viewPixel(22, 22), stripColor(7));  // 1 * 32 / 21 = 1
    // The last offset, 20, takes source pixel 20 * 32 / 21 = 30, well inside the flat colour.
    EXPECT_EQ(viewPixel(41, 41), stripColor(7));
}

TEST_F(LevelPageTest, GoShowsTheChosenLevel) {
    openWithLevel1(5, 5);
    set().setSourceOffset(100, 4242);
    // Level 100 gets an offset and a diamond count found nowhere else in the test, so the labels
    // at the end can have come from its header alone.
    header(100).setU8(levels::field::diamondsToCollect, 77);
    auto* spin = child<kit::NumberField>("SpinEdit1");
    struct Case {
        const char* typed;
        int level, spinAfter;
    };
    // Numbers above the range end at 100, and 0 leads to level 1 with the field corrected to 1.
    // Each case starts from the level the one before left.
    for (const Case& c : {Case{"250", 100, 100}, Case{"1", 1, 1}, Case{"37", 37, 37}, Case{"0", 1, 1}}) {
        spin->editor()->setText(c.typed);
        QTest::mouseClick(child<QPushButton>("Button30"), Qt::LeftButton);
        EXPECT_EQ(set().currentLevel(), c.level) << c.typed;
        EXPECT_EQ(spin->value(), c.spinAfter) << c.typed;
        EXPECT_EQ(child<QLabel>("Label8")->text(), QString("Level %1").arg(c.level));
    }
    // The last case left the page at level 1, so level 100 has to be chosen again before its
    // labels are read.
    spin->editor()->setText("100");
    page->navigation().goToChosenLevel();
    EXPECT_EQ(child<QLabel>("Label24")->text(), "4242");
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), "77");
}

TEST_F(LevelPageTest, NextAndPreviousStopAtTheEnds) {
    openWithLevel1(5, 5);
    header(2).setWidth(20);
    QTest::mouseClick(child<QToolButton>("BitBtn2"), Qt::LeftButton);
    EXPECT_EQ(set().currentLevel(), 2);
    EXPECT_EQ(child<QLabel>("Label8")->text(), "Level 2");
    // Only the width of level 2 was set; the expected value relies on a new level being 1 high,
    // which gives min(42, 498) = 42.
    EXPECT_EQ(page->viewArea().tileSize(), std::min(843 / 20, 498 / 1));
    QTest::mouseClick(child<QToolButton>("BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(set().currentLevel(), 1);

    // A marker that a refresh would overwrite. It shows that a step past either end leaves the
    // labels alone, not merely the level number.
    child<QLabel>("Label8")->setText("untouched");
    page->navigation().goToPreviousLevel();
    EXPECT_EQ(set().currentLevel(), 1);
    EXPECT_EQ(child<QLabel>("Label8")->text(), "untouched");
    set().setCurrentLevel(100);
    // Level 100 was set on the level set directly, which does not renew the label, so the marker
    // still holds for this end.
    page->navigation().goToNextLevel();
    EXPECT_EQ(set().currentLevel(), 100);
    EXPECT_EQ(child<QLabel>("Label8")->text(), "untouched");
}

TEST_F(LevelPageTest, ZoomDoublesAndHalvesTheView) {
    page->show();
    QApplication::processEvents();
    openWithLevel1(40, 22);
    const QSize start = page->viewArea().view()->size();
    const int t0 = page->viewArea().tileSize();
    QTest::mouseClick(child<QToolButton>("BitBtn3"), Qt::LeftButton);
    page->viewArea().zoomIn();
    // Two doublings, one by the button and one by the call, make 843 x 498 into 3372 x 1992.
    EXPECT_EQ(page->viewArea().view()->size(), start * 4);
    EXPECT_GE(page->viewArea().tileSize(), 4 * t0);
    // The tile is a whole division of the view's size, so four times the view can give up to 3
    // pixels more than four times the old tile, as the lost fraction grows into whole pixels.
    EXPECT_LE(page->viewArea().tileSize(), 4 * t0 + 3);
    // A resizable scroll area would force the view back to the size of the box, so zooming has to
    // turn that off.
    EXPECT_FALSE(page->viewArea().scrollBox()->widgetResizable());

    page->viewArea().zoomOut();  // still wider than the box: stays as halved
    EXPECT_EQ(page->viewArea().view()->size(), start * 2);
    EXPECT_FALSE(page->viewArea().scrollBox()->widgetResizable());
    page->viewArea().zoomOut();
    page->viewArea().zoomOut();  // narrower than the box: fills it again
    EXPECT_TRUE(page->viewArea().scrollBox()->widgetResizable());
    EXPECT_EQ(page->viewArea().view()->size(), page->viewArea().scrollBox()->viewport()->size());
    EXPECT_EQ(page->viewArea().tileSize(),
              std::min(page->viewArea().view()->width() / 40, page->viewArea().view()->height() / 22));
}

TEST_F(LevelPageTest, MouseShowsTheCellAndPaintsWhileTheLeftButtonAloneIsHeld) {
    openWithLevel1(40, 22);
    page->objectPicker().selectObject(6);
    // The point is (67, 167). Row 7 covers pixels 147 to 167, so this is its last pixel and a
    // rounded division would name row 8.
    levels_test::moveMouse(*page, Qt::NoButton, Qt::NoModifier, 3 * 21 + 4, 7 * 21 + 20);
    EXPECT_EQ(page->statusText(0), "Co: 3,7");
    EXPECT_EQ(set().cell(1, 3, 7), 0);

    // Moves alone paint while the left button is held; no press comes first.
    moveTo(4, 7, Qt::LeftButton);
    moveTo(5, 7, Qt::LeftButton);
    EXPECT_EQ(set().cell(1, 4, 7), 6);
    EXPECT_EQ(set().cell(1, 5, 7), 6);
    // Each refused move goes to a cell of its own, so a zero there shows which condition let the
    // paint through or held it back.
    levels_test::moveMouse(*page, Qt::LeftButton, Qt::ShiftModifier, 6 * 21 + 2, 7 * 21 + 2);
    levels_test::moveMouse(*page, Qt::LeftButton | Qt::RightButton, Qt::NoModifier, 7 * 21 + 2, 7 * 21 + 2);
    EXPECT_EQ(set().cell(1, 6, 7), 0) << "a key held too";
    EXPECT_EQ(set().cell(1, 7, 7), 0) << "two buttons held";
    // The right button erases by writing object 0, and the view is redrawn at that cell at once.
    moveTo(4, 7, Qt::RightButton);
    EXPECT_EQ(set().cell(1, 4, 7), 0);
    EXPECT_EQ(viewPixel(4 * 21 + 3, 7 * 21 + 3), stripColor(0));

    // Through the widget: a real move and press on the view.
    QMouseEvent move(QEvent::MouseMove, QPointF(8 * 21 + 3, 2 * 21 + 3), QPointF(), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(page->viewArea().view(), &move);
    EXPECT_EQ(page->statusText(0), "Co: 8,2");
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(page->viewArea().view(), &press);
    // The paint tool takes the press's own cell, as every tool does.
    EXPECT_EQ(set().cell(1, 0, 0), 6) << "the cell of the press";
    // Cell (8, 2) was the last one the pointer passed over. It stays empty because the press goes
    // by its own position and not by the last move.
    EXPECT_EQ(set().cell(1, 8, 2), 0);
}

TEST_F(LevelPageTest, NoCursorBeforeTheFirstOpen) {
    // Uses raw pixels, since moveTo multiplies by a tile size that is still 0 here. With no tile
    // size there is no cell to name or paint.
    levels_test::moveMouse(*page, Qt::LeftButton, Qt::NoModifier, 50, 50);
    EXPECT_EQ(page->statusText(0), "Co:");
    EXPECT_EQ(set().cell(1, 0, 0), 0);
}

TEST_F(LevelPageTest, ClicksOutsideTheLevelChangeNothing) {
    openWithLevel1(10, 5);  // tile 84 wide, 99 high: 84
    page->objectPicker().selectObject(6);
    const levels::LevelSet before = set();
    // Columns end at pixel 840 and rows at 420, so the first two points lie just past the edges.
    // The negative ones matter because -30 / 84 is 0 in C++, which would pass for the first column
    // or row.
    for (QPoint p :
         {QPoint(10 * 84 + 1, 1), QPoint(1, 5 * 84 + 1), QPoint(-30, 10), QPoint(10, -30), QPoint(5000, 9000)}) {
        levels_test::moveMouse(*page, Qt::LeftButton, Qt::NoModifier, p.x(), p.y());
        levels_test::pressMouse(*page, Qt::LeftButton);
        // The right button is tried as well, because erasing needs the same bounds check as
        // painting.
        levels_test::pressMouse(*page, Qt::RightButton);
    }
    EXPECT_TRUE(set() == before);
    EXPECT_TRUE(prompts.errors().isEmpty());
}

TEST_F(LevelPageTest, PaintingRedrawsOnlyTheChangedCell) {
    openWithLevel1(40, 22);
    set().cell(1, 9, 9) = 8;
    page->drawLevel();
    const QImage before = page->viewArea().view()->backing().copy();
    page->objectPicker().selectObject(3);
    moveTo(2, 2);
    levels_test::pressMouse(*page, Qt::LeftButton);
    const QImage after = page->viewArea().view()->backing();
    const QRect cell(2 * 21, 2 * 21, 21, 21);
    // Every third pixel is sampled each way. The tile starts at 42, a multiple of 3, so it is hit
    // 7 times in each direction, and its neighbours are hit as well.
    for (int y = 0; y < after.height(); y += 3)
        for (int x = 0; x < after.width(); x += 3) {
            const bool inside = cell.contains(x, y);
            // Stops at the first wrong pixel, so one bad redraw does not print thousands of
            // failures.
            ASSERT_EQ(after.pixel(x, y), inside ? stripColor(3) : before.pixel(x, y)) << x << "," << y;
        }
}

TEST_F(LevelPageTest, OnePlayerPerLevel) {
    struct Case {
        const char* what;
        bool answer;
    };
    // Both answers start from the same grid, with the player, object 2, at (5, 5) and the header
    // naming that cell.
    for (const Case& c : {Case{"Yes", true}, Case{"No", false}}) {
        prompts.clear();
        openWithLevel1(20, 10);
        set().level(1).grid = {};
        set().cell(1, 5, 5) = 2;
        header(1).setPlayer(5, 5);
        page->drawLevel();
        page->objectPicker().selectObject(2);
        moveTo(9, 3);
        // The answer must be waiting before the press, which asks its question while it is
        // handled.
        prompts.answers.push_back(c.answer);
        levels_test::pressMouse(*page, Qt::LeftButton);
        ASSERT_EQ(prompts.messages(), QStringList{"You can only have 1 Little Fellow, Do you want to move it here ?"});
        const int t = page->viewArea().tileSize();
        if (c.answer) {
            // Yes changes three things together: the new cell, the old cell and the position in
            // the header. The pixels of both cells are checked because both need a redraw.
            EXPECT_EQ(set().cell(1, 9, 3), 2);
            EXPECT_EQ(set().cell(1, 5, 5), 0);
            EXPECT_EQ(header(1).playerColumn(), 9);
            EXPECT_EQ(header(1).playerRow(), 3);
            EXPECT_EQ(viewPixel(9 * t + 1, 3 * t + 1), stripColor(2));
            EXPECT_EQ(viewPixel(5 * t + 1, 5 * t + 1), stripColor(0));
        } else {
            // No leaves the grid, the header and the picture as they were.
            EXPECT_EQ(set().cell(1, 9, 3), 0);
            EXPECT_EQ(set().cell(1, 5, 5), 2);
            EXPECT_EQ(header(1).playerColumn(), 5);
            EXPECT_EQ(viewPixel(5 * t + 1, 5 * t + 1), stripColor(2));
        }
    }
    // On the cell that holds it already: no question.
    prompts.clear();
    // The last pass answered No, so the player is still at (5, 5) for this check.
    moveTo(5, 5);
    levels_test::pressMouse(*page, Qt::LeftButton);
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(set().cell(1, 5, 5), 2);
}

TEST_F(LevelPageTest, EraseThenPlaceStillAsks) {
    openWithLevel1(20, 10);
    set().cell(1, 5, 5) = 2;
    set().cell(1, 1, 1) = 3;
    header(1).setPlayer(5, 5);
    page->objectPicker().selectObject(2);
    moveTo(5, 5);
    levels_test::pressMouse(*page, Qt::RightButton);
    EXPECT_EQ(set().cell(1, 5, 5), 0);
    // The grid now holds no player, but the header still names (5, 5).
    EXPECT_EQ(header(1).playerColumn(), 5) << "erasing leaves the position";

    prompts.answers = {true, true};
    moveTo(7, 2);
    levels_test::pressMouse(*page, Qt::LeftButton);
    // The question comes although no player is left in the grid; the position kept in the header
    // is enough to raise it.
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(set().cell(1, 7, 2), 2);
    EXPECT_EQ(set().cell(1, 5, 5), 0);

    // Erased, then put back on the same cell: the new player stays.
    moveTo(7, 2);
    levels_test::pressMouse(*page, Qt::RightButton);
    levels_test::pressMouse(*page, Qt::LeftButton);
    // The cell is empty after the erase, so the question is asked again. Old and new cell are now
    // the same, so clearing the old one must not wipe out the new player.
    EXPECT_EQ(prompts.messages().size(), 2);
    EXPECT_EQ(set().cell(1, 7, 2), 2);
    EXPECT_EQ(header(1).playerColumn(), 7);
    // Object 3 at (1, 1) took no part in the moves and must come through them unchanged.
    EXPECT_EQ(set().cell(1, 1, 1), 3);
}

TEST_F(LevelPageTest, APlayerPositionBeyondTheGridIsNotWritten) {
    openWithLevel1(20, 10);
    // The old position lies outside the level, so the move has no old cell to clear. It must still
    // place the player and replace the position in the header.
    header(1).setPlayer(200, 90);
    page->objectPicker().selectObject(2);
    prompts.answers.push_back(true);
    moveTo(3, 3);
    levels_test::pressMouse(*page, Qt::LeftButton);
    EXPECT_TRUE(prompts.errors().isEmpty());
    EXPECT_EQ(set().cell(1, 3, 3), 2);
    EXPECT_EQ(header(1).playerColumn(), 3);
}

TEST_F(LevelPageTest, StatusBarSitsAtTheBottom) {
    page->show();
    QApplication::processEvents();
    auto* bar = child<QStatusBar>("StatusBar1");
    // QRect counts its bottom row as part of itself, so a bar flush with the page ends at height -
    // 1.
    EXPECT_EQ(bar->geometry().bottom(), page->height() - 1);
}

}  // namespace

TEST_F(LevelPageTest, AQuickDragPaintsEveryCellItPassedAsOneStep) {
    openWithLevel1(10, 5);
    page->objectPicker().selectObject(6);
    moveTo(1, 1);
    levels_test::pressMouse(*page, Qt::LeftButton);
    moveTo(6, 3, Qt::LeftButton);  // one move event across five columns
    // The release ends the stroke; the press, the move and the cells filled in between become one
    // undo step.
    levels_test::releaseMouse(*page);
    for (const kit::grid::Point p : kit::grid::line({1, 1}, {6, 3})) EXPECT_EQ(set().cell(1, p.x, p.y), 6) << p.x;
    // At column 2 the line from (1, 1) to (6, 3) is at height 1.4, which is row 1. Cell (2, 2) is
    // off the line and stays empty.
    EXPECT_EQ(set().cell(1, 2, 2), 0);
    EXPECT_EQ(page->document().undoStack()->count(), 1);
    EXPECT_EQ(page->document().undoStack()->undoText(), "Paint");
}

TEST_F(LevelPageTest, CtrlWheelZoomsAroundThePointerAndAPlainWheelScrolls) {
    openWithLevel1(10, 5);  // tile 84
    LevelViewArea& area = page->viewArea();
    QWidget* viewport = area.scrollBox()->viewport();
    // Takes a point in the box and maps it to the view, since the view moves under the box as it
    // scrolls. A turn of 120 is one notch of a common wheel.
    const auto wheel = [&](QPoint atViewport, int turn, Qt::KeyboardModifiers modifiers) {
        const QPointF at = area.view()->mapFrom(viewport, QPointF(atViewport));
        QWheelEvent e(at, area.view()->mapToGlobal(at), QPoint(), QPoint(0, turn), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(area.view(), &e);
    };
    // The spot of the level (in cells, as a fraction) under a point of the box.
    const auto spotUnder = [&](QPoint atViewport) {
        const QPoint p = area.view()->mapFrom(viewport, atViewport);
        return QPointF(double(p.x()) / area.tileSize(), double(p.y()) / area.tileSize());
    };
    const QPoint pointer(600, 300);
    const QPointF spot = spotUnder(pointer);
    wheel(pointer, 120, Qt::ControlModifier);
    // Doubled, the view is 1686 x 996, so the tile is min(1686 / 10, 996 / 5) = 168.
    EXPECT_EQ(area.tileSize(), 168);
    // Spot 600 / 84 = 7.14 must stay under the pointer. Scroll bars move in whole pixels, and 0.02
    // of a cell allows about 3 of them.
    EXPECT_NEAR(spotUnder(pointer).x(), spot.x(), 0.02);
    EXPECT_NEAR(spotUnder(pointer).y(), spot.y(), 0.02);
    EXPECT_GT(area.scrollBox()->horizontalScrollBar()->value(), 0);

    const int down = area.scrollBox()->verticalScrollBar()->value();
    wheel(pointer, -120, Qt::NoModifier);
    EXPECT_EQ(area.tileSize(), 168) << "a plain wheel does not zoom";
    // A negative turn scrolls down, and the zoomed view leaves room below for it.
    EXPECT_GT(area.scrollBox()->verticalScrollBar()->value(), down);

    // The zoom buttons keep the cell at the centre of the box.
    const QPoint centre = viewport->rect().center();
    const QPointF middle = spotUnder(centre);
    child<QToolButton>("BitBtn3")->click();
    // A second doubling from the first size gives 3372 / 10 = 337, not 2 * 168 = 336, because the
    // division starts from the view's width.
    EXPECT_EQ(area.tileSize(), 4 * 843 / 10);
    EXPECT_NEAR(spotUnder(centre).x(), middle.x(), 0.02);
    EXPECT_NEAR(spotUnder(centre).y(), middle.y(), 0.02);
    wheel(pointer, -120, Qt::ControlModifier);
    EXPECT_EQ(area.tileSize(), 168);
}
