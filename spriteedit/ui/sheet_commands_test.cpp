// Undo and redo of the sheet's edits through the window: each step gives back exactly the sheet
// before it, as Save Bmp writes it and in the working copy, and redoes exactly what it did.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <functional>

#include "common/testing/scripted_prompts.h"
#include "common/testing/temp_dir.h"
#include "spriteedit/core/test_sheets.h"
#include "spriteedit/ui/main_window.h"
#include "spriteedit/ui/window_steps_test.h"

using namespace spriteedit;
using namespace spriteedit::testing;

namespace {

// Both parts are compared, since a step could give back the right file and still leave something
// else in the working copy.
struct SheetState {
    kit::Bytes file;  // what Save Bmp writes
    CellBuffer working;
    bool operator==(const SheetState&) const = default;
};

// Drives a real window on a temporary sheet of 16-pixel cells, with scripted answers in place of
// dialogs. The order of the members matters: the directory must exist before it becomes the
// current one, and the window is declared last so that it is destroyed before the prompts and the
// directory it uses.
class SheetUndo : public ::testing::Test {
public:
    SheetUndo() : cwd_(dir_.path()) {
        dir_.write("s16.bmp", encodeSheet(file_));
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));  // the shortcuts act in the active window
        load();
    }
    void load() {
        // The answer is queued first, because openSheet() asks for the file name while it runs.
        prompts_.files.push_back(QString::fromStdString((dir_ / "s16.bmp").string()));
        w.openSheet();
        setZoom(w, 0);
    }
    template <class T>
    T* child(const char* name) {
        T* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    SheetState state() { return {encodeSheet(w.sheet()), w.sheet().working}; }
    void select(int cell) { child<QListWidget>("ListBox1")->setCurrentRow(cell); }
    // A stroke in colour `colour` through the points (zoom 0: one screen pixel a sprite pixel).
    void stroke(std::initializer_list<QPoint> points, int colour = 0) {
        // The reverse of the panel's entry calculation: colour 34 is column 1, row 2, so the press
        // goes to (12, 16).
        choosePaletteEntry(w, QPoint((colour / 32) * 12, (colour % 32) * 8));
        auto* view = child<QWidget>("Paintbox1");
        // The first point gets both a press and a move, and the last one also the release, so the
        // list must not be empty.
        sendMouse(view, QEvent::MouseButtonPress, *points.begin());
        for (QPoint p : points) sendMouse(view, QEvent::MouseMove, p);
        sendMouse(view, QEvent::MouseButtonRelease, *(points.end() - 1));
    }
    // A drag on the sprite map from cell to cell, in Move mode or (copy) for one Copy.
    void drag(int from, int to, bool copy, bool transparent = false) {
        SpriteMapPanel* map = w.spriteMap();
        child<QCheckBox>("CheckBox1")->setChecked(transparent);
        if (copy) {
            // Move mode is left first, so that the drag is taken as a copy.
            if (map->moveMode()) map->toggleMoveMode();
            map->toggleCopyMode();
        } else if (!map->moveMode()) {
            map->toggleMoveMode();
        }
        auto* box = child<QWidget>("PaintBox2");
        // The map has 20 cells in a row, each 16 pixels wide. Cell 47 is column 7, row 2, so its
        // point is (114, 34), two pixels inside the cell's corner.
        const auto corner = [](int n) { return QPoint((n % 20) * 16 + 2, (n / 20) * 16 + 2); };
        sendMouse(box, QEvent::MouseButtonPress, corner(from));
        sendMouse(box, QEvent::MouseMove, corner(to));
        sendMouse(box, QEvent::MouseButtonRelease, corner(to));
        // Each drag ends with Move mode off, so one case does not change how the next begins.
        if (map->moveMode()) map->toggleMoveMode();
    }
    QAction* undo() { return child<QAction>("Undo1"); }
    QAction* redo() { return child<QAction>("Redo1"); }

    // Strokes in the default colour 0 therefore change the pixels they touch while these still
    // have their loaded values.
    const SpriteSheet file_ = spriteedit::testing::patternSheet(16);  // has no pixel of colour 0
    kit::testing::TempDir dir_;
    kit::testing::ScopedCwd cwd_;
    kit::testing::ScriptedPrompts prompts_;
    MainWindow w{prompts_};
};

}  // namespace

// Each case prepares a sheet, makes one edit and then goes back and forth over it, comparing the
// file bytes and the working copy each time, and the drawn pictures after the first undo.
TEST_F(SheetUndo, EveryKindOfStepUndoesAndRedoesExactly) {
    struct Case {
        const char* name;
        std::function<void(SheetUndo&)> prepare, edit;
        const char* step;
    };
    const Case cases[] = {
        {"a stroke", [](SheetUndo& t) { t.select(5); },
         [](SheetUndo& t) {
             // The stroke comes back to (0, 0), so undo must restore the value from before the
             // first touch, not the one the stroke itself put there.
             t.stroke({{0, 0}, {1, 0}, {2, 1}, {0, 0}, {15, 15}});
         },
         "Paint"},
        {"Clear of a painted cell",
         [](SheetUndo& t) {
             t.select(5);
             t.stroke({{3, 3}}, 7);
         },
         [](SheetUndo& t) { clickButton(t.w, "ClearBtn"); }, "Clear"},
        {"Revert",
         [](SheetUndo& t) {
             t.select(5);
             t.stroke({{3, 3}, {4, 3}});
         },
         [](SheetUndo& t) { clickButton(t.w, "Revert"); }, "Revert"},
        {"Move beside a painted selected cell",
         [](SheetUndo& t) {
             // Cell 45 is neither source nor target, but the move writes its pending stroke back,
             // so the step has to record this cell as well.
             t.select(45);
             t.stroke({{3, 3}});
         },
         [](SheetUndo& t) { t.drag(3, 47, false); }, "Move"},
        {"Move of the painted selected cell",
         [](SheetUndo& t) {
             t.select(3);
             t.stroke({{3, 3}});
         },
         [](SheetUndo& t) { t.drag(3, 47, false); }, "Move"},
        {"Move onto the painted selected cell",
         [](SheetUndo& t) {
             t.select(47);
             t.stroke({{3, 3}});
         },
         [](SheetUndo& t) { t.drag(3, 47, false); }, "Move"},
        {"transparent Copy onto the painted selected cell",
         [](SheetUndo& t) {
             // The pattern has no colour 0, so these two pixels give the transparent copy
             // something to leave out. Selecting cell 0 writes them back to cell 10 before the
             // copy reads it.
             t.select(10);
             t.stroke({{0, 0}, {1, 0}});
             t.select(0);
             t.stroke({{5, 5}}, 9);
         },
         [](SheetUndo& t) { t.drag(10, 0, true, true); }, "Copy"},
        {"Copy beside a painted selected cell",
         [](SheetUndo& t) {
             t.select(45);
             t.stroke({{3, 3}});
         },
         [](SheetUndo& t) { t.drag(10, 47, true); }, "Copy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading empties the undo stack and brings back the unpainted cells, so the cases do not
        // build on each other.
        load();
        c.prepare(*this);
        // The preparing strokes are steps too, so the count is compared with this one and not with
        // zero.
        const int steps = w.undoStack()->count();
        const SheetState before = state();
        clickButton(w, "RefreshAllBtn");  // a selection's write-back is not drawn on the map until then
        const QImage mapBefore = child<PictureBox>("PaintBox2")->picture();
        const QImage viewBefore = child<PictureBox>("Paintbox1")->picture();
        c.edit(*this);
        const SheetState after = state();
        // Without a visible change the undo checks below would pass even if undo did nothing.
        ASSERT_NE(after, before);
        EXPECT_EQ(w.undoStack()->count(), steps + 1) << "one step";
        EXPECT_EQ(undo()->text(), QString("Undo ") + c.step);

        undo()->trigger();
        EXPECT_TRUE(state() == before);
        EXPECT_EQ(child<PictureBox>("PaintBox2")->picture(), mapBefore) << "the map shows the undone step";
        EXPECT_EQ(child<PictureBox>("Paintbox1")->picture(), viewBefore) << "the view shows the undone step";
        EXPECT_EQ(redo()->text(), QString("Redo ") + c.step);
        redo()->trigger();
        EXPECT_TRUE(state() == after);

        // The same from the keyboard: Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y.
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(state() == before);
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(state() == after);
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        // This second undo gives Ctrl+Y a step to redo.
        QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_TRUE(state() == after);
        // Ctrl with another key on the window closes it, so the undo keys must not be taken for
        // that.
        EXPECT_TRUE(w.isVisible());
    }
}

// A stroke undone after its cell was left (its edits written back) is undone in that cell.
TEST_F(SheetUndo, AStrokeIsUndoneInItsCellAfterTheSelectionMovedOn) {
    select(5);
    stroke({{0, 0}, {1, 1}});
    // Selecting cell 6 writes the stroke into the buffer of cell 5 and loads cell 6 into the
    // working copy.
    select(6);
    const CellBuffer painted = w.sheet().cells[5];
    ASSERT_NE(painted, file_.cells[5]);
    undo()->trigger();
    EXPECT_EQ(state().file, encodeSheet(file_));
    // The undo must go to the stored buffer of cell 5 and leave the working copy, now that of cell
    // 6, alone.
    EXPECT_EQ(w.sheet().working, file_.cells[6]);
    redo()->trigger();
    EXPECT_EQ(w.sheet().cells[5], painted);
    EXPECT_EQ(w.sheet().working, file_.cells[6]);
}

TEST_F(SheetUndo, EditsThatChangeNothingAreNoSteps) {
    select(5);
    stroke({{0, 0}}, at(file_.cells[5], 0, 0));  // the colour the pixel has
    clickButton(w, "Revert");                    // nothing to drop
    // Source and target are the same cell, so the captures before and after the edit are equal.
    drag(3, 3, false);                           // onto itself
    drag(3, 3, true);
    EXPECT_EQ(w.undoStack()->count(), 0);
    EXPECT_FALSE(undo()->isEnabled());
    EXPECT_EQ(undo()->text(), "Undo");
}

TEST_F(SheetUndo, LoadingEmptiesTheStackSavingKeepsIt) {
    EXPECT_EQ(w.undoStack()->undoLimit(), 1000);
    select(5);
    stroke({{0, 0}});
    clickButton(w, "ClearBtn");
    prompts_.files.push_back(QString::fromStdString((dir_ / "saved.bmp").string()));
    // Saving also clears the modified state, so the load below meets no question about unsaved
    // changes.
    w.saveSheetAs();
    // The stroke and the Clear are both still there after the save.
    EXPECT_EQ(w.undoStack()->count(), 2);
    load();
    EXPECT_EQ(w.undoStack()->count(), 0);
    EXPECT_FALSE(undo()->isEnabled());
    EXPECT_FALSE(redo()->isEnabled());
    EXPECT_EQ(w.sheet().cells, file_.cells);
}

// Ctrl+Z while the button is still down ends the stroke and undoes it; the moves after it paint
// nothing until the next press.
TEST_F(SheetUndo, UndoInTheMiddleOfAStroke) {
    select(5);
    const SheetState before = state();
    auto* view = child<QWidget>("Paintbox1");
    choosePaletteEntry(w, QPoint(0, 0));
    sendMouse(view, QEvent::MouseButtonPress, QPoint(1, 1));
    sendMouse(view, QEvent::MouseMove, QPoint(2, 1));
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(state() == before);
    sendMouse(view, QEvent::MouseMove, QPoint(3, 1));
    sendMouse(view, QEvent::MouseButtonRelease, QPoint(3, 1));
    EXPECT_TRUE(state() == before);
    // The undone stroke still counts, as it can be redone. Had the later moves pushed a step, the
    // stack would have dropped the stroke and the redo text below would be gone.
    EXPECT_EQ(w.undoStack()->count(), 1);
    EXPECT_EQ(redo()->text(), "Redo Paint");
}

TEST_F(SheetUndo, TheUndoKeysReachTheStepsFromTheOptionsFields) {
    select(5);
    const SheetState before = state();
    stroke({{3, 3}, {4, 3}});
    const SheetState painted = state();
    ASSERT_NE(painted, before);
    triggerAction(w, "Options1");
    // One plain text field and one number field. Each round ends with the stroke redone, so the
    // next starts from the same sheet.
    for (const char* name : {"BitmapDirEdit", "SpinEdit16"}) {
        SCOPED_TRACE(name);
        auto* field = child<QWidget>(name);
        field->setFocus();
        ASSERT_TRUE(field->hasFocus() || field->isAncestorOf(QApplication::focusWidget()));
        // A field made of several widgets may give the focus to an inner one, so the keys are sent
        // to the widget that really has it.
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(state(), before);
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(state(), painted);
    }
    // Typing of its own in a field is undone there first.
    auto* dirEdit = child<QLineEdit>("BitmapDirEdit");
    dirEdit->setFocus();
    const QString text = dirEdit->text();
    QTest::keyClicks(dirEdit, "x");
    // The first Ctrl+Z takes back the typed letter and leaves the sheet as it is. The second finds
    // nothing left to undo in the field and so reaches the stroke.
    QTest::keyClick(dirEdit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(dirEdit->text(), text);
    EXPECT_EQ(state(), painted);
    QTest::keyClick(dirEdit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state(), before);
}
