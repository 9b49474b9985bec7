// The zoomed view's tools and the Cell menu through the window: each edit is one step that
// changes the selected cell exactly as written out here and nothing else of the sheet, from the
// tool bar, the menu and the shortcut alike, and undoes to the bytes before.
#include "spriteedit/ui/tools/sprite_tools.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "common/testing/scripted_prompts.h"
#include "common/testing/temp_dir.h"
#include "spriteedit/core/test_sheets.h"
#include "spriteedit/ui/main_window.h"
#include "spriteedit/ui/window_steps_test.h"

using namespace spriteedit;
using namespace spriteedit::testing;

namespace {

void mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const bool release = type == QEvent::MouseButtonRelease;
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, release ? Qt::NoButton : Qt::LeftButton,
                  modifiers);
    QApplication::sendEvent(w, &e);
}

enum class Trigger { Mouse, Menu, Shortcut };
const char* triggerName(Trigger t) {
    return t == Trigger::Mouse ? "tool bar" : t == Trigger::Menu ? "menu" : "shortcut";
}

constexpr int kCell = 21;   // row 1, column 1: a neighbour on every side
constexpr int kOther = 60;  // selected afterwards, which writes the edit back into its cell
constexpr std::uint8_t kColour = 200;

// A window with a sheet of one cell size loaded, cell kCell selected and zoom 0 (one screen
// pixel a sprite pixel).
class ToolWindow {
public:
    explicit ToolWindow(int cellSize) : file_(spriteedit::testing::patternSheet(cellSize)), cwd_(dir_.path()) {
        dir_.write("sheet.bmp", encodeSheet(file_));
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));  // the shortcuts act in the active window
        prompts_.files.push_back(QString::fromStdString((dir_ / "sheet.bmp").string()));
        w.openSheet();
        setZoom(w, 0);
        select(kCell);
        choosePaletteEntry(w, QPoint((kColour / 32) * 12, (kColour % 32) * 8));
    }

    template <class T>
    T* child(const QString& name) {
        T* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    void select(int cell) { child<QListWidget>("ListBox1")->setCurrentRow(cell); }
    QWidget* view() { return child<QWidget>("Paintbox1"); }
    // Runs the menu item by way of the tool bar button, the menu or its shortcut.
    void run(const QString& action, Trigger how) {
        auto* a = child<QAction>(action);
        if (!a) return;
        switch (how) {
            case Trigger::Mouse: QTest::mouseClick(child<QToolButton>(action + "Button"), Qt::LeftButton); break;
            case Trigger::Menu: {
                const QString menu =
                    action.startsWith("Flip") || action.startsWith("Rotate") || action.startsWith("Shift") ? "Cell1"
                                                                                                           : "Tools";
                QMenu* m = nullptr;
                for (QAction* top : w.menuBar()->actions())
                    if (top->menu() && (top->menu()->objectName() == menu || top->text() == menu)) m = top->menu();
                ASSERT_NE(m, nullptr) << menu.toStdString();
                ASSERT_TRUE(m->actions().contains(a)) << action.toStdString();
                a->trigger();
                break;
            }
            case Trigger::Shortcut: {
                const QKeyCombination key = a->shortcut()[0];
                QTest::keyClick(&w, key.key(), key.keyboardModifiers());
                break;
            }
        }
    }
    void drag(std::initializer_list<QPoint> points, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        mouse(view(), QEvent::MouseButtonPress, *points.begin(), modifiers);
        for (QPoint p : points) mouse(view(), QEvent::MouseMove, p, modifiers);
        mouse(view(), QEvent::MouseButtonRelease, *(points.end() - 1), modifiers);
    }
    // The file as it was loaded with cell kCell holding `cell`.
    kit::Bytes fileWith(const CellBuffer& cell) const {
        SpriteSheet s = file_;
        s.cells[kCell] = cell;
        return encodeSheet(s);
    }
    QAction* undo() { return child<QAction>("Undo1"); }
    QAction* redo() { return child<QAction>("Redo1"); }

    const SpriteSheet file_;
    kit::testing::TempDir dir_;
    kit::testing::ScopedCwd cwd_;
    kit::testing::ScriptedPrompts prompts_;
    MainWindow w{prompts_};
};

// The cell's pixel (x, y) after the step, from the cell before it; size is the cell size.
using Expected = std::function<std::uint8_t(const CellBuffer& before, int size, int x, int y)>;

struct Case {
    const char* name;
    const char* action;                                  // the tool or command's menu item
    std::function<void(ToolWindow&)> prepare;            // before the step; may be empty
    std::function<void(ToolWindow&, int size)> useTool;  // the mouse work of a tool; empty for a command
    Expected expected;
};

void clearCell(ToolWindow& t) { clickButton(t.w, "ClearBtn"); }
void checkerboard(ToolWindow& t) {
    for (int y = 0; y < kBufferSide; ++y)
        for (int x = 0; x < kBufferSide; ++x) at(t.w.sheet().working, x, y) = (x + y) % 2 ? 1 : 2;
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"pencil", "Pencil1", nullptr,
         [](ToolWindow& t, int) {
             t.drag({{1, 1}, {2, 1}, {2, 3}});
         },
         // The move from (2, 1) to (2, 3) skips (2, 2): the stroke joins them with a line.
         [](const CellBuffer& b, int, int x, int y) {
             return (y == 1 && (x == 1 || x == 2)) || (x == 2 && y >= 1 && y <= 3) ? kColour : at(b, x, y);
         }},
        {"pencil dragged quickly along a diagonal and out of the cell", "Pencil1", nullptr,
         [](ToolWindow& t, int size) {
             t.drag({{0, 0}, {3, 3}, {size + 4, size + 4}});
         },
         [](const CellBuffer& b, int, int x, int y) { return x == y ? kColour : at(b, x, y); }},
        {"fill of a one-colour cell from its corner", "Fill1", clearCell,
         [](ToolWindow& t, int size) {
             t.drag({{size - 1, size - 1}});
         },
         [](const CellBuffer&, int, int, int) -> std::uint8_t { return kColour; }},
        {"fill of a checkerboard", "Fill1", checkerboard,
         [](ToolWindow& t, int) {
             t.drag({{3, 3}});
         },
         [](const CellBuffer& b, int, int x, int y) { return x == 3 && y == 3 ? kColour : at(b, x, y); }},
        {"line along the diagonal", "Line1", nullptr,
         [](ToolWindow& t, int size) {
             t.drag({{0, 0}, {5, 1}, {size - 1, size - 1}});
         },
         [](const CellBuffer& b, int, int x, int y) { return x == y ? kColour : at(b, x, y); }},
        {"line dragged out of the cell", "Line1", nullptr,
         [](ToolWindow& t, int size) {
             t.drag({{1, 2}, {size + 7, 2}});
         },
         [](const CellBuffer& b, int, int x, int y) { return y == 2 && x >= 1 ? kColour : at(b, x, y); }},
        {"rectangle with Shift, outlined", "Rectangle1", nullptr,
         [](ToolWindow& t, int size) {
             t.drag({{size - 2, size - 1}, {1, 2}}, Qt::ShiftModifier);
         },
         [](const CellBuffer& b, int size, int x, int y) {
             const bool inside = x >= 1 && x <= size - 2 && y >= 2;
             const bool edge = x == 1 || x == size - 2 || y == 2 || y == size - 1;
             return inside && edge ? kColour : at(b, x, y);
         }},
        {"rectangle, filled", "Rectangle1", nullptr,
         [](ToolWindow& t, int size) {
             t.drag({{1, 2}, {size - 2, size - 1}});
         },
         [](const CellBuffer& b, int size, int x, int y) {
             return x >= 1 && x <= size - 2 && y >= 2 ? kColour : at(b, x, y);
         }},
        {"flip horizontally", "FlipHorizontally1", nullptr, nullptr,
         [](const CellBuffer& b, int size, int x, int y) { return at(b, size - 1 - x, y); }},
        {"flip vertically", "FlipVertically1", nullptr, nullptr,
         [](const CellBuffer& b, int size, int x, int y) { return at(b, x, size - 1 - y); }},
        {"rotate clockwise", "RotateClockwise1", nullptr, nullptr,
         [](const CellBuffer& b, int size, int x, int y) { return at(b, y, size - 1 - x); }},
        {"rotate counter-clockwise", "RotateCounterClockwise1", nullptr, nullptr,
         [](const CellBuffer& b, int size, int x, int y) { return at(b, size - 1 - y, x); }},
        {"shift left", "ShiftLeft1", nullptr, nullptr,
         [](const CellBuffer& b, int size, int x, int y) { return at(b, (x + 1) % size, y); }},
        {"shift right", "ShiftRight1", nullptr, nullptr,
         [](const CellBuffer& b, int size, int x, int y) { return at(b, (x + size - 1) % size, y); }},
        {"shift up", "ShiftUp1", nullptr, nullptr,
         [](const CellBuffer& b, int size, int x, int y) { return at(b, x, (y + 1) % size); }},
        {"shift down", "ShiftDown1", nullptr, nullptr,
         [](const CellBuffer& b, int size, int x, int y) { return at(b, x, (y + size - 1) % size); }},
    };
    return all;
}

}  // namespace

TEST(SpriteTools, EachToolAndCommandIsOneStepOnTheSelectedCellOnly) {
    for (const int size : {16, 32})
        for (const Case& c : cases())
            for (const Trigger how : {Trigger::Mouse, Trigger::Menu, Trigger::Shortcut}) {
                SCOPED_TRACE(::testing::Message() << size << " pixels, " << c.name << ", " << triggerName(how));
                ToolWindow t(size);
                if (c.prepare) c.prepare(t);
                const CellBuffer before = t.w.sheet().working;
                CellBuffer after = before;
                for (int y = 0; y < size; ++y)
                    for (int x = 0; x < size; ++x) at(after, x, y) = c.expected(before, size, x, y);
                ASSERT_NE(after, before) << "the case changes the cell";
                const int steps = t.w.undoStack()->count();
                const QString status = t.w.statusText(2);

                t.run(c.action, how);
                if (c.useTool) c.useTool(t, size);
                EXPECT_TRUE(t.w.isVisible());
                EXPECT_EQ(t.w.sheet().working, after);
                EXPECT_EQ(t.w.undoStack()->count(), steps + 1) << "one step";
                EXPECT_EQ(t.w.statusText(2), "Modified") << "was " << status.toStdString();
                EXPECT_EQ(t.child<PictureBox>("Paintbox1")->picture(),
                          cellPicture(after, size, sheetColours(t.w.sheet())))
                    << "the view shows the step";

                // Undone and redone where it was made, then after the selection moved on.
                t.undo()->trigger();
                EXPECT_EQ(t.w.sheet().working, before);
                t.redo()->trigger();
                EXPECT_EQ(t.w.sheet().working, after);
                t.select(kOther);
                EXPECT_EQ(encodeSheet(t.w.sheet()), t.fileWith(after));
                clickButton(t.w, "RefreshAllBtn");
                QImage map;
                SpriteSheet expectedSheet = t.file_;
                expectedSheet.cells[kCell] = after;
                renderSpriteMap(map, expectedSheet, false);
                EXPECT_EQ(t.child<PictureBox>("PaintBox2")->picture(), map) << "the map shows the step";
                t.undo()->trigger();
                EXPECT_EQ(encodeSheet(t.w.sheet()), t.fileWith(before));
                t.redo()->trigger();
                EXPECT_EQ(encodeSheet(t.w.sheet()), t.fileWith(after));
            }
}

TEST(SpriteTools, ToolBarAndMenusNameEveryToolAndCommand) {
    ToolWindow t(16);
    struct Item {
        const char* action;
        const char* text;
        const char* tip;
    };
    for (const Item& i :
         {Item{"Pencil1", "Pencil", "Pencil (P)"}, Item{"Fill1", "Fill", "Fill (F)"}, Item{"Line1", "Line", "Line (L)"},
          Item{"Rectangle1", "Rectangle", "Rectangle (R)"},
          Item{"FlipHorizontally1", "Flip Horizontally", "Flip Horizontally (X)"},
          Item{"FlipVertically1", "Flip Vertically", "Flip Vertically (Y)"},
          Item{"RotateClockwise1", "Rotate 90° Clockwise", "Rotate 90° Clockwise (Z)"},
          Item{"RotateCounterClockwise1", "Rotate 90° Counter-clockwise", "Rotate 90° Counter-clockwise (Shift+Z)"},
          Item{"ShiftLeft1", "Shift Left", "Shift Left (Ctrl+Left)"}}) {
        auto* a = t.child<QAction>(i.action);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(i.text));
        auto* button = t.child<QToolButton>(QString(i.action) + "Button");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(i.tip));
        EXPECT_FALSE(button->icon().isNull());
    }
    // The tools come first in the Tools menu, before Pick Color and Options; one is chosen.
    QStringList tools;
    for (QAction* top : t.w.menuBar()->actions())
        if (top->text() == "Tools")
            for (QAction* a : top->menu()->actions()) tools << a->text();
    EXPECT_EQ(tools, QStringList({"Pencil", "Fill", "Line", "Rectangle", "", "Pick Color", "Options"}));
    EXPECT_TRUE(t.child<QAction>("Pencil1")->isChecked());
    t.run("Line1", Trigger::Shortcut);
    EXPECT_TRUE(t.child<QAction>("Line1")->isChecked());
    EXPECT_FALSE(t.child<QAction>("Pencil1")->isChecked());
    EXPECT_EQ(&t.w.tools()->current(), t.w.tools()->tools()[2].get());
}

// While a shape is dragged the view shows it over the working copy, which stays as it was until
// the release; a drag ended otherwise (an undo, another cell) makes nothing.
TEST(SpriteTools, ShapesArePreviewedUntilTheRelease) {
    ToolWindow t(16);
    const CellBuffer before = t.w.sheet().working;
    const QList<QRgb> colours = sheetColours(t.w.sheet());
    auto* view = t.child<PictureBox>("Paintbox1");
    t.run("Rectangle1", Trigger::Shortcut);
    mouse(t.view(), QEvent::MouseButtonPress, QPoint(2, 2));
    mouse(t.view(), QEvent::MouseMove, QPoint(5, 4));
    CellBuffer outline = before, filled = before;
    for (int y = 2; y <= 4; ++y)
        for (int x = 2; x <= 5; ++x) {
            at(filled, x, y) = kColour;
            if (x == 2 || x == 5 || y == 2 || y == 4) at(outline, x, y) = kColour;
        }
    EXPECT_EQ(view->picture(), cellPicture(filled, 16, colours));
    EXPECT_EQ(t.w.sheet().working, before);
    mouse(t.view(), QEvent::MouseMove, QPoint(5, 4), Qt::ShiftModifier);
    EXPECT_EQ(view->picture(), cellPicture(outline, 16, colours));
    EXPECT_EQ(t.w.undoStack()->count(), 0);
    EXPECT_EQ(t.w.sheet().working, before);

    // Ctrl+Z in the middle of the drag drops it, as it ends a stroke, and undoes the step
    // before; the release then makes nothing.
    mouse(t.view(), QEvent::MouseButtonRelease, QPoint(5, 4));
    ASSERT_EQ(t.w.sheet().working, filled);
    ASSERT_EQ(t.w.undoStack()->count(), 1);
    mouse(t.view(), QEvent::MouseButtonPress, QPoint(9, 9));
    mouse(t.view(), QEvent::MouseMove, QPoint(12, 12));
    QTest::keyClick(&t.w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(view->picture(), cellPicture(before, 16, colours));
    mouse(t.view(), QEvent::MouseButtonRelease, QPoint(12, 12));
    EXPECT_EQ(t.w.sheet().working, before);
    EXPECT_EQ(t.w.undoStack()->index(), 0);
    EXPECT_EQ(t.w.undoStack()->count(), 1);
    t.redo()->trigger();
    EXPECT_EQ(t.w.sheet().working, filled);

    // Selecting another cell in the middle of a drag drops it too.
    mouse(t.view(), QEvent::MouseButtonPress, QPoint(2, 2));
    mouse(t.view(), QEvent::MouseMove, QPoint(5, 4));
    t.select(kOther);
    mouse(t.view(), QEvent::MouseButtonRelease, QPoint(5, 4));
    EXPECT_EQ(encodeSheet(t.w.sheet()), t.fileWith(filled));
    EXPECT_EQ(t.w.sheet().working, t.file_.cells[kOther]);
    EXPECT_EQ(t.w.undoStack()->count(), 1);
}

TEST(SpriteTools, PickModeTakesTheColourWhateverTheTool) {
    ToolWindow t(16);
    const CellBuffer before = t.w.sheet().working;
    t.run("Fill1", Trigger::Menu);
    clickButton(t.w, "Button4");
    t.drag({{3, 4}});
    EXPECT_EQ(t.w.currentColour(), at(before, 3, 4));
    EXPECT_FALSE(t.w.pickMode());
    EXPECT_EQ(t.w.sheet().working, before);
    EXPECT_EQ(t.w.undoStack()->count(), 0);
}

TEST(SpriteTools, EditsThatChangeNothingAreNoSteps) {
    ToolWindow t(16);
    clickButton(t.w, "ClearBtn");  // one colour: every flip, turn and shift leaves it as it is
    const int steps = t.w.undoStack()->count();
    for (const char* command : {"FlipHorizontally1", "FlipVertically1", "RotateClockwise1", "RotateCounterClockwise1",
                                "ShiftLeft1", "ShiftRight1", "ShiftUp1", "ShiftDown1"})
        t.run(command, Trigger::Menu);
    choosePaletteEntry(t.w, QPoint(0, 0));  // colour 0, the colour the cell already has
    t.run("Fill1", Trigger::Menu);
    t.drag({{4, 4}});
    EXPECT_EQ(t.w.undoStack()->count(), steps);
    EXPECT_TRUE(t.w.isVisible());
}

// The one-key shortcuts are letters typed into a text field that has the focus.
TEST(SpriteTools, LettersTypedIntoAFieldChooseNoTool) {
    ToolWindow t(16);
    triggerAction(t.w, "Options1");
    auto* field = t.child<QLineEdit>("BitmapDirEdit");
    field->setFocus();
    field->clear();
    QTest::keyClicks(field, "pflrxyz");
    EXPECT_EQ(field->text(), "pflrxyz");
    EXPECT_TRUE(t.child<QAction>("Pencil1")->isChecked());
    EXPECT_EQ(t.w.undoStack()->count(), 0);
}

// Ctrl with an arrow key is a shortcut of the window wherever the focus is: it shifts the cell
// and neither closes the window nor moves the list's selection.
TEST(SpriteTools, CtrlArrowsShiftTheCellWhereverTheFocusIs) {
    ToolWindow t(16);
    const CellBuffer before = t.w.sheet().working;
    auto* list = t.child<QListWidget>("ListBox1");
    for (QWidget* focus : {static_cast<QWidget*>(&t.w), static_cast<QWidget*>(list), t.view()}) {
        focus->setFocus();
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down})
            QTest::keyClick(focus, key, Qt::ControlModifier);
        EXPECT_TRUE(t.w.isVisible());
        EXPECT_EQ(list->currentRow(), kCell);
        EXPECT_EQ(t.w.sheet().working, before) << "shifted back to where it started";
    }
    EXPECT_EQ(t.w.undoStack()->count(), 12);
    EXPECT_EQ(t.w.undoStack()->text(11), "Shift Down");
}

// Esc drops a shape being dragged out: the view shows the working copy again and the release
// makes nothing.
TEST(SpriteTools, EscDropsTheShapeBeingDragged) {
    ToolWindow t(16);
    const CellBuffer before = t.w.sheet().working;
    t.run("Line1", Trigger::Shortcut);
    mouse(t.view(), QEvent::MouseButtonPress, QPoint(1, 1));
    mouse(t.view(), QEvent::MouseMove, QPoint(9, 4));
    EXPECT_NE(t.child<PictureBox>("Paintbox1")->picture(), cellPicture(before, 16, sheetColours(t.w.sheet())));
    t.w.setFocus();
    QTest::keyClick(&t.w, Qt::Key_Escape);
    EXPECT_EQ(t.child<PictureBox>("Paintbox1")->picture(), cellPicture(before, 16, sheetColours(t.w.sheet())));
    mouse(t.view(), QEvent::MouseButtonRelease, QPoint(9, 4));
    EXPECT_EQ(t.w.sheet().working, before);
    EXPECT_EQ(t.w.undoStack()->count(), 0);
    EXPECT_TRUE(t.w.isVisible());
}
