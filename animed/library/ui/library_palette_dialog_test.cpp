/*
 * Drives the palette dialog through mouse events on its drawing area, with scripted answers in
 * place of the colour dialog. The checks read the result back from the selected entry, the labels,
 * the frame, the dialog's palette copy and finally the painted pixels.
 */
#include "animed/library/ui/library_palette_dialog.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "animed/library/core/editor_library.h"
#include "common/testing/scripted_prompts.h"

namespace {

struct Dialog {
    // Declared before the dialog, which keeps a reference to it: members are built in this order
    // and destroyed in reverse.
    kit::testing::ScriptedPrompts prompts;
    std::unique_ptr<LibraryPaletteDialog> dialog;
    explicit Dialog(const imagelib::Palette& palette)
        : dialog(std::make_unique<LibraryPaletteDialog>(prompts, palette)) {}
    // The child widgets are found by object name, so renaming them in the dialog breaks these
    // helpers.
    QWidget* box() const { return dialog->findChild<QWidget*>("PaintBox1"); }
    QString index() const { return dialog->findChild<QLabel*>("Label1")->text(); }
    QString status() const { return dialog->findChild<QLabel*>("Label2")->text(); }
    QRect frame() const { return dialog->findChild<QWidget*>("Shape1")->geometry(); }
    void click(int x, int y) { QTest::mouseClick(box(), Qt::LeftButton, {}, QPoint(x, y)); }
};

// The palette of a freshly reset library; the expected statuses and colours below depend on which
// entries it marks used.
imagelib::Palette resetPalette() {
    library::EditorLibrary lib;
    library::resetLibrary(lib);
    return lib.header.palette;
}

}  // namespace

TEST(EditLibPal, ShapeAndStart) {
    Dialog d(resetPalette());
    EXPECT_EQ(d.dialog->windowTitle(), "Edit Library Palette");
    EXPECT_EQ(d.dialog->size(), QSize(247, 273));
    EXPECT_EQ(d.box()->geometry(), QRect(8, 10, 230, 230));
    EXPECT_EQ(d.index(), "Index: 0");
    EXPECT_EQ(d.status(), "(Transparent)");
    EXPECT_EQ(d.frame(), QRect(8, 10, 18, 18));
    EXPECT_EQ(d.dialog->findChild<QLabel*>("Label2")->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(d.dialog->findChild<QPushButton*>("Button1")->text(), "OK");
    EXPECT_EQ(d.dialog->findChild<QPushButton*>("Button2")->text(), "Cancel");
}

// The entry is ((y - 2) / 14) * 16 + (x - 2) / 14, wrapped to 0..255. For (30, 17) that is row 1,
// column 2, so 18.
TEST(EditLibPal, ClicksSelectByTheGridFormula) {
    Dialog d(resetPalette());
    struct Case {
        int x, y, entry;
        const char* status;
    };
    // x = 227 gives column 16, one past the last: in row 0 that is entry 16, in row 15 it is 256,
    // which wraps to 0.
    const Case cases[] = {
        {30, 17, 18, "(Not Used)"},
        {2, 2, 0, "(Transparent)"},
        {100, 2, 7, "(Used)"},
        {227, 5, 16, "(Not Used)"},
        {227, 215, 0, "(Transparent)"},
        {0, 0, 0, "(Transparent)"},
        {3 + 14 * 6, 3 + 14 * 15, 246, "(Used)"},
        {3 + 14 * 5, 3 + 14 * 15, 245, "(Not Used)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        if (c.x == 0 && c.y == 0) d.dialog->selectEntryAt(0, 0);  // QTest takes (0, 0) for the middle of the widget
        else d.click(c.x, c.y);
        EXPECT_EQ(d.dialog->selected(), c.entry);
        EXPECT_EQ(d.index(), QString("Index: %1").arg(c.entry));
        EXPECT_EQ(d.status(), c.status);
        // The frame follows the entry, not the click: entry 16 puts it at (8, 24), the start of
        // the second row.
        EXPECT_EQ(d.frame(), QRect(8 + 14 * (c.entry % 16), 10 + 14 * (c.entry / 16), 18, 18));
    }
}

TEST(EditLibPal, DoubleClickGivesANewColour) {
    Dialog d(resetPalette());
    // The first double click gets a colour, the second a cancelled dialog.
    d.prompts.colors = {QColor(1, 2, 3), std::nullopt};
    QTest::mouseDClick(d.box(), Qt::LeftButton, {}, QPoint(2, 2));  // entry 0
    EXPECT_EQ(d.dialog->palette()[0], (imagelib::PaletteEntry{1, 2, 3, 1}));
    d.click(2, 2);
    // Entry 0 is now marked used, but its label depends on the index alone.
    EXPECT_EQ(d.status(), "(Transparent)");
    QTest::mouseDClick(d.box(), Qt::LeftButton, {}, QPoint(30, 17));  // entry 18, cancelled
    EXPECT_EQ(d.dialog->selected(), 18);
    EXPECT_EQ(d.dialog->palette()[18], (imagelib::PaletteEntry{0, 0, 0, 0}));
    // The cancelled question counts as asked too.
    EXPECT_EQ(d.prompts.asked.size(), 2u);
    // A new colour puts the entry in use, and the label says so at once.
    d.prompts.colors = {QColor(4, 5, 6)};
    QTest::mouseDClick(d.box(), Qt::LeftButton, {}, QPoint(30, 17));
    EXPECT_EQ(d.status(), "(Used)");
    // Any button's press selects; only the left button's double click asks for a colour.
    for (const Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
        // x = 44 is column 3 and y = 17 row 1, so entry 19; x = 58 below is column 4, entry 20.
        QTest::mousePress(d.box(), b, {}, QPoint(44, 17));
        EXPECT_EQ(d.dialog->selected(), 19);
        QTest::mouseRelease(d.box(), b, {}, QPoint(44, 17));
        QTest::mouseDClick(d.box(), b, {}, QPoint(58, 17));
        EXPECT_EQ(d.dialog->selected(), 20);
        // Back to entry 0, so the next button has to move the selection itself.
        d.click(2, 2);
    }
    // Only the one left double click since the last count added a question.
    EXPECT_EQ(d.prompts.asked.size(), 3u);

    // The grid shows each entry in its own colour, with 2-pixel gaps.
    const QImage shot = d.box()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(3, 3), QColor(1, 2, 3));
    // The last pixel of entry 1's swatch: 12 pixels of colour in a 14-pixel cell, so the next
    // check, one pixel further right, falls in the gap.
    EXPECT_EQ(shot.pixelColor(3 + 14 + 11, 3 + 11), QColor(128, 0, 0));
    EXPECT_NE(shot.pixelColor(3 + 14 + 12, 3), QColor(128, 0, 0));
    // Column 9 of row 15: 15 * 16 + 9 = 249.
    EXPECT_EQ(shot.pixelColor(3 + 14 * 9, 3 + 14 * 15), QColor(255, 0, 0));  // entry 249
}
