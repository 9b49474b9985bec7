/*
 * Drives a real MainWindow with synthetic mouse and key events and checks the sheet, the widgets
 * and the files it leaves behind. The fixture works in a temporary current folder and answers
 * dialogs from a queue of file names, where an empty queue means a cancelled dialog. Many tests
 * rely on edits living in the sheet's working cell until a selection writes them back to its
 * cells. The sprite map's renderer is tested apart, against a slow drawing made pixel by pixel.
 */
#include "spriteedit/ui/main_window.h"
#include "spriteedit/ui/window_steps_test.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <random>

#include "common/core/file_io.h"
#include "common/core/ini_file.h"
#include "common/testing/scripted_prompts.h"
#include "common/testing/temp_dir.h"
#include "common/testing/window_checks.h"
#include "imagelib/image_library.h"
#include "spriteedit/core/library_export.h"
#include "spriteedit/core/test_sheets.h"

using namespace spriteedit;
using namespace spriteedit::testing;
using kit::testing::ScriptedPrompts;
using kit::testing::TempDir;

namespace {

// Delivers the event directly and synchronously, so its effects can be checked on the next line.
// The position is in the widget's own coordinates. A move names no button of its own, as in Qt's
// own events; what is held goes in the button state.
void mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons held = Qt::LeftButton) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
void press(QWidget* w, QPoint p) { mouse(w, QEvent::MouseButtonPress, p); }
// With held false this is plain hovering, which previews and reports a position but must not paint
// or drag.
void move(QWidget* w, QPoint p, bool held = true) {
    mouse(w, QEvent::MouseMove, p, held ? Qt::LeftButton : Qt::NoButton);
}
// No button is down any more once the release arrives, so the button state is empty.
void release(QWidget* w, QPoint p) { mouse(w, QEvent::MouseButtonRelease, p, Qt::NoButton); }
void click(QWidget* w, QPoint p) {
    press(w, p);
    release(w, p);
}

// Reads the colour that was set on the widget, not a rendered pixel, so no painting has to happen
// first.
QColor swatch(QWidget* w) { return w->palette().color(QPalette::Window); }
QColor colourOf(const SpriteSheet& s, int v) {
    const kit::Rgb& c = s.palette[static_cast<std::size_t>(v)];
    return QColor(c.r, c.g, c.b);
}

// A window in a fresh working folder, with two sheets there to load.
class SpriteEditWindow : public ::testing::Test {
protected:
    // The working folder is switched before any window exists, because MainWindow takes the folder
    // of its settings from it when constructed.
    SpriteEditWindow() : cwd_(dir_.path()) {
        dir_.write("s16.bmp", encodeSheet(spriteedit::testing::patternSheet(16)));
        dir_.write("s32.bmp", encodeSheet(spriteedit::testing::patternSheet(32)));
    }

    // Made on first use, so that a test can write Sprite.bdi before the window reads it.
    MainWindow& window() {
        if (!window_) {
            window_ = std::make_unique<MainWindow>(prompts_);
            window_->show();
        }
        return *window_;
    }
    // Queues the file as the answer to the next open dialog. Zoom position 0 then shows one screen
    // pixel for each sprite pixel, so mouse positions in the view equal pixel positions in the
    // cell.
    void load(const std::string& name) {
        prompts_.files.push_back(QString::fromStdString((dir_ / name).string()));
        window().openSheet();
        setZoom(window(), 0);
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A missing
    // widget is reported by name, and the null pointer is still returned.
    template <class T>
    T* child(const char* name) {
        T* w = window().findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Reads raw bytes, so the \r\n line ends stay visible to the comparison.
    std::string text(const std::string& name) {
        const kit::Bytes b = dir_.read(name);
        return std::string(b.begin(), b.end());
    }

    // Members are destroyed in reverse order: the window goes first, while the prompts it refers
    // to and the working folder still exist.
    TempDir dir_;
    kit::testing::ScopedCwd cwd_;
    ScriptedPrompts prompts_;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace

TEST_F(SpriteEditWindow, StartsWithItsFrameAndDefaultSettings) {
    MainWindow& w = window();
    // windowTitle() gives the text as it was set, with the "[*]" where Qt would show the modified
    // mark.
    EXPECT_EQ(w.windowTitle(), "Untitled[*] - Vesper Editor V 0.06 beta");
    EXPECT_EQ(w.size(), QSize(824, 612));
    EXPECT_EQ(w.statusText(1), "Co:");
    EXPECT_EQ(w.statusText(2), "Status");
    EXPECT_EQ(child<QWidget>("Panel7")->size(), QSize(561, 241));
    EXPECT_TRUE(child<QWidget>("Panel7")->isVisible());
    EXPECT_FALSE(child<QWidget>("OptionsPanel")->isVisible());
    EXPECT_EQ(child<QWidget>("OptionsPanel")->size(), QSize(417, 241));
    EXPECT_EQ(child<QWidget>("AboutPanel")->size(), QSize(361, 209));
    EXPECT_EQ(child<QListWidget>("ListBox1")->count(), 0);
    EXPECT_EQ(child<kit::NumberField>("SpinEdit16")->value(), 500);
    EXPECT_EQ(child<kit::NumberField>("SpinEdit32")->value(), 500);
    EXPECT_EQ(child<kit::NumberField>("VersionEdit")->value(), 6);
    EXPECT_TRUE(child<QCheckBox>("ColorCheckbox")->isChecked());
    // The slider stands one below the zoom factor, so 40 means 41 screen pixels for each sprite
    // pixel.
    EXPECT_EQ(child<QSlider>("TrackBar1")->maximum(), 40);
    // The view opens at the zoom that fits (the cell view's own tests say more).
    EXPECT_EQ(child<QWidget>("Paintbox1")->size(), QSize(16, 16) * (child<QSlider>("TrackBar1")->value() + 1));
    // The palette shows 8 columns of 32 entries, each 12 by 8 pixels. That makes 96 by 256, with 3
    // pixels left over on the right that belong to no entry.
    EXPECT_EQ(child<QWidget>("Image1")->size(), QSize(99, 256));

    triggerAction(w, "Options1");
    EXPECT_TRUE(child<QWidget>("OptionsPanel")->isVisible());
    // Clicking this label is what hides the Options panel.
    click(child<QWidget>("Label5"), QPoint(2, 2));
    EXPECT_FALSE(child<QWidget>("OptionsPanel")->isVisible());
    triggerAction(w, "About1");
    EXPECT_TRUE(child<QWidget>("AboutPanel")->isVisible());
    triggerAction(w, "About1");
    EXPECT_FALSE(child<QWidget>("AboutPanel")->isVisible());

    // Opening the window and its panels writes nothing; the settings file first appears on
    // closing.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "Sprite.bdi"));
    w.close();
    EXPECT_EQ(text("Sprite.bdi"), "[Dirs]\r\nBitmap=\r\nIml=\r\n\r\n[Sprites]\r\n16=500\r\n32=500\r\n");
}

TEST_F(SpriteEditWindow, SettingsFromTheFileAndBackAtClose) {
    const std::string bmpDir = (dir_ / "bitmaps").string();
    std::filesystem::create_directory(bmpDir);
    // The stored 0 is read as the default of 500 and the 900 is held to 800, the number of cells
    // in a sheet. The last line is there to show that text the editor does not use survives the
    // rewrite.
    dir_.write("Sprite.bdi",
               "[Dirs]\r\nBitmap=" + bmpDir + "\r\nIml=nowhere\r\n[Sprites]\r\n16=0\r\n32=900\r\n; kept\r\n");
    MainWindow& w = window();
    EXPECT_EQ(child<kit::NumberField>("SpinEdit16")->value(), 500);
    EXPECT_EQ(child<kit::NumberField>("SpinEdit32")->value(), 800);
    EXPECT_EQ(child<QLineEdit>("BitmapDirEdit")->text().toStdString(), bmpDir);

    w.openSheet();  // cancelled: nothing changes
    // No file was queued, so the dialog was asked and then counted as cancelled.
    ASSERT_EQ(prompts_.asked.size(), 1u);
    EXPECT_EQ(prompts_.asked[0].text, "Graphische Bestanden|*.bmp;*.iff|Bitmap|*.bmp|IFF ILBM|*.iff|All Files|*.*");
    EXPECT_EQ(prompts_.asked[0].request.startFolder.toStdString(), bmpDir);
    EXPECT_EQ(child<QListWidget>("ListBox1")->count(), 0);
    w.saveImageLibrary();  // "nowhere" is no folder: the dialog is not sent there
    EXPECT_EQ(prompts_.asked[1].request.startFolder, "");

    child<kit::NumberField>("SpinEdit16")->setValue(42);
    child<QLineEdit>("ImlDirEdit")->setText("/tmp/libs");
    // Exit goes through the ordinary close, which is what writes the settings.
    triggerAction(w, "Exit1");
    // Changed values are replaced where they stand: the comment line is still there, and no blank
    // line has appeared between the sections as in a newly made file.
    EXPECT_EQ(text("Sprite.bdi"),
              "[Dirs]\r\nBitmap=" + bmpDir + "\r\nIml=/tmp/libs\r\n[Sprites]\r\n16=42\r\n32=800\r\n; kept\r\n");
}

TEST_F(SpriteEditWindow, FailingSettingsSaveIsReported) {
    MainWindow& w = window();
    // Makes every save fail while it is set. It is global, so it must be reset before the test
    // ends or it would break the saves of later tests.
    kit::testing::failSave = [](const std::filesystem::path&) { return true; };
    w.close();
    kit::testing::failSave = nullptr;
    // The failure has to reach the user as exactly one message, though it happens during the
    // close.
    ASSERT_EQ(prompts_.errors().size(), 1);
    EXPECT_TRUE(prompts_.errors()[0].startsWith("Cannot save ")) << prompts_.errors()[0].toStdString();
}

TEST_F(SpriteEditWindow, LoadSelectsCellZeroWithoutWritingBack) {
    MainWindow& w = window();
    // Painting before any load has no lasting effect.
    press(child<QWidget>("Paintbox1"), QPoint(0, 0));
    release(child<QWidget>("Paintbox1"), QPoint(0, 0));
    // Entries are 8 pixels high, so y = 8 in the first column is entry 1.
    choosePaletteEntry(w, QPoint(0, 8));  // colour 1
    press(child<QWidget>("Paintbox1"), QPoint(1, 1));
    release(child<QWidget>("Paintbox1"), QPoint(1, 1));
    load("s16.bmp");
    const SpriteSheet file = spriteedit::testing::patternSheet(16);
    auto* list = child<QListWidget>("ListBox1");
    // A sheet has 20 cells across and 40 down, 800 in all, numbered from 0.
    ASSERT_EQ(list->count(), 800);
    EXPECT_EQ(list->item(799)->text(), "799");
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(w.sheet().previousCell, 0);
    // Loading selects cell 0, and a selection normally writes the working cell back. If the cell
    // painted before the load were written here, cell 0 would differ from the file.
    EXPECT_EQ(w.sheet().cells, file.cells);
    EXPECT_EQ(w.sheet().working, file.cells[0]);
    EXPECT_EQ(w.sheet().palette, file.palette);
    // 20 cells of 16 pixels by 40 of 16; the 32-pixel sheet below doubles both sides.
    EXPECT_EQ(child<PictureBox>("PaintBox2")->size(), QSize(320, 640));
    // The thumbnail shows the cell.
    const QImage thumb = child<QLabel>("SourceImage")->pixmap().toImage();
    EXPECT_EQ(QColor(thumb.pixel(0, 0)), colourOf(file, at(file.cells[0], 0, 0)));

    load("s32.bmp");
    EXPECT_EQ(w.sheet().cellSize, 32);
    EXPECT_EQ(child<PictureBox>("PaintBox2")->size(), QSize(640, 1280));
    EXPECT_EQ(child<QWidget>("Paintbox1")->size(), QSize(32, 32));
    child<QSlider>("TrackBar1")->setValue(40);
    // 32 sprite pixels at 41 screen pixels each.
    EXPECT_EQ(child<QWidget>("Paintbox1")->size(), QSize(1312, 1312));
}

TEST_F(SpriteEditWindow, ImporterSheetLoadsWithANoteInTheStatusBar) {
    MainWindow& w = window();
    const SpriteSheet file = spriteedit::testing::patternSheet(16);
    std::vector<std::uint8_t> pixels = file.picture();
    // The picture holds 320 x 640 bytes, so the resize adds 640 rows of zeros below it.
    pixels.resize(320 * 1280, 0);
    dir_.write("v6.bmp", spriteedit::testing::writeBmp(320, 1280, file.palette, pixels, {}));
    load("v6.bmp");
    EXPECT_TRUE(prompts_.errors().isEmpty()) << prompts_.errors().join("\n").toStdString();
    EXPECT_EQ(w.sheet().cellSize, 16);
    EXPECT_EQ(w.sheet().cells, file.cells);
    EXPECT_EQ(child<QLabel>("StatusPanel3")->text(),
              "320 x 1280 picture read as a sheet of 16-pixel cells; its empty lower 640 rows are left out");
    load("s16.bmp");
    // A sheet that needs no note clears the one left by the sheet before it.
    EXPECT_EQ(child<QLabel>("StatusPanel3")->text(), "");
}

TEST_F(SpriteEditWindow, RefusedLoadLeavesEverythingAsItWas) {
    MainWindow& w = window();
    load("s16.bmp");
    child<QListWidget>("ListBox1")->setCurrentRow(5);
    choosePaletteEntry(w, QPoint(0, 16));  // colour 2
    paintAt(w, QPoint(3, 3));
    // At this point the painted pixel is in the working cell alone; cell 5 still holds what the
    // file had. Both states must outlast the refused loads.
    const SpriteSheet before = w.sheet();

    kit::Bytes bad = encodeSheet(spriteedit::testing::patternSheet(16));
    // Byte 28 of a BMP file is the low byte of its bits per pixel, so the file now claims 4 where
    // 8 is needed.
    bad[28] = 4;
    dir_.write("bad.bmp", bad);
    const kit::Bytes good = encodeSheet(spriteedit::testing::patternSheet(16));
    // The two headers take 14 + 40 bytes and a table of 256 colours another 1024, which ends at
    // 1078. Cutting at 1000 therefore falls inside the table.
    dir_.write("short.bmp", kit::Bytes(good.begin(), good.begin() + 1000));
    load("bad.bmp");
    load("short.bmp");
    const QString badPath = QString::fromStdString((dir_ / "bad.bmp").string());
    const QString shortPath = QString::fromStdString((dir_ / "short.bmp").string());
    // One message for each refused file, in the order they were tried.
    EXPECT_EQ(prompts_.errors(), QStringList({badPath + " is not an 8-bit (256-colour) bitmap: it has 4 bits per pixel",
                                              shortPath + " ends before its colour table is complete"}));
    EXPECT_EQ(child<QListWidget>("ListBox1")->count(), 800);
    EXPECT_EQ(child<QListWidget>("ListBox1")->currentRow(), 5);
    EXPECT_EQ(w.sheet().cells, before.cells);
    EXPECT_EQ(w.sheet().working, before.working);
    // The unsaved edit itself, colour 2, is still there.
    EXPECT_EQ(at(w.sheet().working, 3, 3), 2);
    EXPECT_EQ(w.sheet().palette, before.palette);
    EXPECT_EQ(w.sheet().previousCell, 5);
}

TEST_F(SpriteEditWindow, PaintingPickingAndTheStatus) {
    MainWindow& w = window();
    load("s32.bmp");
    auto* view = child<QWidget>("Paintbox1");
    child<QSlider>("TrackBar1")->setValue(3);  // 4 screen pixels a sprite pixel
    ASSERT_EQ(view->size(), QSize(128, 128));
    // x = 17 lies in column 1 (17 / 12) and y = 19 in row 2 (19 / 8), which gives entry 1 * 32 + 2
    // = 34.
    choosePaletteEntry(w, QPoint(12 + 5, 8 * 2 + 3));  // entry 34
    EXPECT_EQ(w.currentColour(), 34);
    EXPECT_EQ(swatch(child<QWidget>("Shape2")), colourOf(w.sheet(), 34));

    const SpriteSheet before = w.sheet();
    move(view, QPoint(13, 21), false);
    // At 4 screen pixels for each sprite pixel, (13, 21) is column 3, row 5.
    EXPECT_EQ(w.statusText(1), "Co 3,5");
    // Hovering updates the position but must not claim a change; the press below does.
    EXPECT_EQ(w.statusText(2), "Status");
    press(view, QPoint(13, 21));
    EXPECT_EQ(w.statusText(2), "Modified");
    EXPECT_EQ(at(w.sheet().working, 3, 5), 34);
    // The pixels between two mouse reports are painted too; dragging out of the view and
    // round it paints nothing outside the cell.
    for (QPoint p : {QPoint(2, 21), QPoint(-3, 21), QPoint(-40, -40), QPoint(200, -40), QPoint(200, 140)})
        move(view, p);
    release(view, QPoint(200, 140));
    EXPECT_EQ(at(w.sheet().working, 0, 5), 34);  // (2, 21) is column 0
    // The stroke ran from column 3 to column 0 along row 5 before it left the view, so exactly
    // these four pixels may differ.
    CellBuffer expected = before.working;
    for (int x = 0; x <= 3; ++x) at(expected, x, 5) = 34;
    EXPECT_EQ(w.sheet().working, expected);
    // The stroke is finished but no selection has followed, so the sheet's cells are as before.
    EXPECT_EQ(w.sheet().cells, before.cells);
    move(view, QPoint(20, 20), false);  // released: no more painting
    EXPECT_EQ(at(w.sheet().working, 5, 5), at(before.working, 5, 5));

    // The painted pixel stays in place when the zoom changes.
    child<QSlider>("TrackBar1")->setValue(1);
    const QImage shown = view->grab().toImage();
    // Now each sprite pixel covers 2 by 2 screen pixels. The first sample is the last screen pixel
    // of the painted one and the second is the first screen pixel of its right neighbour, so a
    // shift by one shows at either side.
    EXPECT_EQ(QColor(shown.pixel(3 * 2 + 1, 5 * 2 + 1)), colourOf(w.sheet(), 34));
    EXPECT_EQ(QColor(shown.pixel(4 * 2, 5 * 2)), colourOf(w.sheet(), at(before.working, 4, 5)));

    // Pick mode on a 0 pixel.
    at(w.sheet().working, 7, 7) = 0;
    click(child<QPushButton>("Button4"), QPoint(5, 5));
    EXPECT_TRUE(w.pickMode());
    // Taken after the 0 was put in by hand, so that the comparison shows what the pick itself
    // changed.
    const CellBuffer beforePick = w.sheet().working;
    press(view, QPoint(7 * 2, 7 * 2));
    release(view, QPoint(7 * 2, 7 * 2));
    // The current colour was 34, so 0 can come from the pick alone: entry 0 is picked like the
    // others.
    EXPECT_EQ(w.currentColour(), 0);
    // Pick mode lasts for one pick.
    EXPECT_FALSE(w.pickMode());
    EXPECT_EQ(w.sheet().working, beforePick);
    EXPECT_EQ(swatch(child<QWidget>("Shape1")), colourOf(w.sheet(), 0));
}

TEST_F(SpriteEditWindow, PaletteView) {
    MainWindow& w = window();
    load("s16.bmp");
    auto* palette = child<QWidget>("Image1");
    const QImage shown = palette->grab().toImage();
    // Samples a point inside the box in column 2, row 5, which is entry 2 * 32 + 5 = 69.
    EXPECT_EQ(QColor(shown.pixel(2 * 12 + 3, 5 * 8 + 2)), colourOf(w.sheet(), 2 * 32 + 5));
    EXPECT_EQ(QColor(shown.pixel(95, 255)), colourOf(w.sheet(), 255));

    click(palette, QPoint(97, 40));  // right of the eighth column: no entry
    EXPECT_EQ(w.currentColour(), 0);
    EXPECT_EQ(swatch(child<QWidget>("Shape1")), QColor(0, 0, 0));
    move(palette, QPoint(50, 100), false);  // preview: entry 4 * 32 + 12
    // x = 50 is column 4 and y = 100 is row 12. Hovering changes the left swatch alone; the right
    // one and the current colour wait for a click.
    EXPECT_EQ(swatch(child<QWidget>("Shape1")), colourOf(w.sheet(), 140));
    EXPECT_EQ(swatch(child<QWidget>("Shape2")), QColor(0, 0, 0));
    EXPECT_EQ(w.currentColour(), 0);
    // The very last pixel of the last entry, column 7 and row 31, so 7 * 32 + 31 = 255.
    click(palette, QPoint(95, 255));
    EXPECT_EQ(w.currentColour(), 255);
    EXPECT_EQ(swatch(child<QWidget>("Shape2")), colourOf(w.sheet(), 255));
}

// A right click on the palette sets the one current colour, which the right swatch shows and
// painting uses; the left swatch shows the entry under the pointer, the clicked one until the
// pointer moves on. There is no second colour for it to change.
TEST_F(SpriteEditWindow, ARightClickOnThePaletteSetsTheCurrentColourOnly) {
    MainWindow& w = window();
    load("s16.bmp");
    auto* palette = child<QWidget>("Image1");
    // The first point is column 1, row 2, and the second column 4, row 12, which gives the numbers
    // in their names.
    const QPoint entry34(12 + 5, 8 * 2 + 3), entry140(50, 100);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Built by hand because mouse() sends the left button.
        QMouseEvent e(type, QPointF(entry34), QPointF(palette->mapToGlobal(entry34)), Qt::RightButton,
                      type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(palette, &e);
    }
    EXPECT_EQ(w.currentColour(), 34);
    EXPECT_EQ(swatch(child<QWidget>("Shape2")), colourOf(w.sheet(), 34));
    EXPECT_EQ(swatch(child<QWidget>("Shape1")), colourOf(w.sheet(), 34));
    move(palette, entry140, false);
    EXPECT_EQ(swatch(child<QWidget>("Shape1")), colourOf(w.sheet(), 140));
    EXPECT_EQ(swatch(child<QWidget>("Shape2")), colourOf(w.sheet(), 34));
    auto* view = child<QWidget>("Paintbox1");
    press(view, QPoint(2, 3));
    release(view, QPoint(2, 3));
    // load() left the zoom at one to one, so the point pressed is also the pixel painted.
    EXPECT_EQ(at(w.sheet().working, 2, 3), 34);
}

TEST_F(SpriteEditWindow, ClearRevertAndSelection) {
    MainWindow& w = window();
    load("s16.bmp");
    const SpriteSheet file = spriteedit::testing::patternSheet(16);
    auto* list = child<QListWidget>("ListBox1");
    list->setCurrentRow(5);
    click(child<QPushButton>("ClearBtn"), QPoint(5, 5));
    // The pattern has no pixel of value 0, so a 0 in the last corner proves that the cell was
    // cleared.
    EXPECT_EQ(at(w.sheet().working, 15, 15), 0);
    EXPECT_EQ(w.statusText(2), "Status");  // Clear is no painting
    click(child<QPushButton>("Revert"), QPoint(5, 5));
    // Clear changed the working cell alone, so Revert can still fetch the old content from the
    // sheet.
    EXPECT_EQ(w.sheet().working, file.cells[5]);

    click(child<QPushButton>("ClearBtn"), QPoint(5, 5));
    list->setCurrentRow(6);
    EXPECT_EQ(at(w.sheet().cells[5], 15, 15), 0);  // kept once another cell is selected
    list->setCurrentRow(5);
    // The cleared cell also comes back when it is selected again, so nothing kept an older copy of
    // it.
    EXPECT_EQ(at(w.sheet().working, 15, 15), 0);
}

TEST_F(SpriteEditWindow, SpriteMapSelectsMovesAndCopies) {
    MainWindow& w = window();
    auto* map = child<PictureBox>("PaintBox2");
    click(map, QPoint(5, 5));  // nothing loaded: nothing happens
    // Without a sheet there is no selected cell, and the click must not make one.
    EXPECT_FALSE(w.sheet().previousCell);

    load("s16.bmp");
    const SpriteSheet file = spriteedit::testing::patternSheet(16);
    auto* list = child<QListWidget>("ListBox1");
    move(map, QPoint(5 * 16 + 3, 2 * 16 + 3), false);
    // Column 5 of row 2, with 20 cells in a row: 2 * 20 + 5 = 45.
    EXPECT_EQ(w.statusText(4), "45");
    click(map, QPoint(5 * 16 + 3, 2 * 16 + 3));
    EXPECT_EQ(list->currentRow(), 45);
    EXPECT_EQ(w.sheet().working, file.cells[45]);

    // Move 3 onto 47, then a cell onto itself.
    click(child<QPushButton>("MoveBtn"), QPoint(5, 5));
    // Two pixels inside cell 3 and inside cell 47, which is column 7 of row 2.
    const QPoint c3(3 * 16 + 2, 2), c47(7 * 16 + 2, 2 * 16 + 2);
    press(map, c3);
    EXPECT_TRUE(child<QLabel>("Image3")->isVisible());
    // On the press the dragged picture stands one cell to the right of the one pressed; once the
    // pointer moves, it sits on the cell under the pointer.
    EXPECT_EQ(child<QLabel>("Image3")->pos(), QPoint(4 * 16, 0));
    move(map, c47);
    EXPECT_EQ(child<QLabel>("Image3")->pos(), QPoint(7 * 16, 2 * 16));
    release(map, c47);
    EXPECT_FALSE(child<QLabel>("Image3")->isVisible());
    // Move swaps the two cells, so neither content is lost.
    EXPECT_EQ(w.sheet().cells[3], file.cells[47]);
    EXPECT_EQ(w.sheet().cells[47], file.cells[3]);
    // Samples pixel (5, 6) of each cell in the map, to show that the drawing was updated along
    // with the data.
    EXPECT_EQ(QColor(map->picture().pixel(3 * 16 + 5, 6)), colourOf(file, at(file.cells[47], 5, 6)));
    EXPECT_EQ(QColor(map->picture().pixel(7 * 16 + 5, 2 * 16 + 6)), colourOf(file, at(file.cells[3], 5, 6)));
    EXPECT_EQ(list->currentRow(), 45);  // a drag selects nothing
    press(map, c47);
    release(map, c47);
    // Dropping a cell on itself leaves it alone, and Move stays on afterwards, unlike Copy below.
    EXPECT_EQ(w.sheet().cells[47], file.cells[3]);
    EXPECT_TRUE(w.spriteMap()->moveMode());

    // A release outside the map changes no cell.
    press(map, c3);
    move(map, QPoint(-10, 5));
    release(map, QPoint(-10, 5));
    EXPECT_EQ(w.sheet().cells[3], file.cells[47]);
    // Outside the map there is no cell to name, so the hover text is emptied.
    EXPECT_EQ(w.statusText(4), "");

    // Copy: one drag long, then the next click selects.
    auto* copy = child<QPushButton>("Copybtn");
    click(copy, QPoint(5, 5));  // Move was on: both off
    EXPECT_EQ(copy->text(), "Copy");
    EXPECT_FALSE(w.spriteMap()->moveMode());
    // The first click switched Move off, so a second one is needed to switch Copy on.
    click(copy, QPoint(5, 5));
    EXPECT_EQ(copy->text(), "Copy on");
    child<QCheckBox>("CheckBox1")->setChecked(true);
    const QPoint c10(10 * 16 + 1, 1), c0(1, 1);
    press(map, c10);
    // No move comes in between: the target is taken from the point of the release.
    release(map, c0);
    EXPECT_EQ(copy->text(), "Copy");
    EXPECT_FALSE(w.spriteMap()->moveMode());
    EXPECT_EQ(w.sheet().cells[0], file.cells[10]);  // the pattern has no 0 pixel
    EXPECT_EQ(list->currentRow(), 45);
    click(map, c10);
    // Copy has ended, so the same kind of click selects again.
    EXPECT_EQ(list->currentRow(), 10);
}

TEST_F(SpriteEditWindow, MoveOfTheSelectedCellKeepsItsEdits) {
    MainWindow& w = window();
    load("s16.bmp");
    const SpriteSheet file = spriteedit::testing::patternSheet(16);
    auto* map = child<PictureBox>("PaintBox2");
    click(map, QPoint(3 * 16 + 1, 1));  // select cell 3 and paint it
    // Entry 0 is used because the pattern has no 0, which makes the painted pixel easy to tell.
    choosePaletteEntry(w, QPoint(0, 0));
    paintAt(w, QPoint(0, 0));
    w.spriteMap()->toggleMoveMode();
    press(map, QPoint(3 * 16 + 1, 1));
    release(map, QPoint(7 * 16 + 1, 2 * 16 + 1));
    EXPECT_EQ(at(w.sheet().cells[47], 0, 0), 0);   // the edit went with its cell
    // The working cell has to be loaded anew after the swap, as cell 3 is still the selected one.
    EXPECT_EQ(w.sheet().working, file.cells[47]);  // cell 3 now shows what 47 held
    const QImage thumb = child<QLabel>("SourceImage")->pixmap().toImage();
    EXPECT_EQ(QColor(thumb.pixel(0, 0)), colourOf(file, at(file.cells[47], 0, 0)));
    w.spriteMap()->toggleMoveMode();
    click(map, QPoint(1, 1));
    // Selecting cell 0 wrote the working cell back into cell 3. A stale working cell would have
    // overwritten the moved content at this point.
    EXPECT_EQ(w.sheet().cells[3], file.cells[47]);
}

namespace {

// The sprite map drawn pixel by pixel: each pixel's palette colour (black before a load), red
// lines along the top and left edge of every cell with the grid.
QImage referenceMap(const SpriteSheet& s, bool grid) {
    QImage img(s.sheetWidth(), s.sheetHeight(), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            QRgb c = qRgb(0, 0, 0);
            // Before a load the cells may hold data, but the map has to be black whatever they
            // contain.
            if (s.loaded) {
                const kit::Rgb& p = s.palette[s.pixel(x, y)];
                c = qRgb(p.r, p.g, p.b);
            }
            // Comes after the palette lookup, so that the grid covers the pixel, with or without a
            // sheet.
            if (grid && (x % s.cellSize == 0 || y % s.cellSize == 0)) c = qRgb(255, 0, 0);
            img.setPixel(x, y, c);
        }
    return img;
}

::testing::AssertionResult sameMap(const QImage& drawn, const QImage& expected) {
    // Compared first, because the loops below read both images at the same positions.
    if (drawn.size() != expected.size())
        return ::testing::AssertionFailure() << "size " << drawn.width() << " x " << drawn.height();
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (drawn.pixel(x, y) != expected.pixel(x, y))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << QString::number(drawn.pixel(x, y), 16).toStdString()
                       << ", not " << QString::number(expected.pixel(x, y), 16).toStdString();
    // The loops return at the first difference in row order, so a wrong map gives one readable
    // message and not thousands.
    return ::testing::AssertionSuccess();
}

}  // namespace

// The expansion draws exactly what a pixel-by-pixel drawing does: a full redraw, a redraw of a few changed
// cells, after a palette change, without a sheet, and after a change of cell size.
TEST(SpriteMapRenderer, DrawsWhatThePixelsAndThePaletteSay) {
    // A fixed seed gives the same sheets on each run, so a failure can be repeated.
    std::mt19937 random(20240611);
    const auto byte = [&] { return static_cast<std::uint8_t>(random() & 0xFF); };
    {
        // One renderer and one image serve both cell sizes, so whatever is left from the 16-pixel
        // map must not show in the 32-pixel one.
        SpriteMapRenderer renderer;
        QImage map;
        for (const int cs : {16, 32}) {
            SCOPED_TRACE(::testing::Message() << "cell size " << cs);
            SpriteSheet sheet;
            sheet.cellSize = cs;
            for (CellBuffer& cell : sheet.cells)
                for (std::uint8_t& v : cell) v = byte();  // the part of a 16-pixel buffer outside the cell too
            for (kit::Rgb& c : sheet.palette) c = {byte(), byte(), byte()};
            sheet.loaded = true;

            // The grid goes off, on and off again: the last pass shows that the red lines are
            // taken away as well as drawn.
            for (const bool grid : {false, true, false}) {
                renderer.render(map, sheet, grid);
                EXPECT_TRUE(sameMap(map, referenceMap(sheet, grid))) << "grid " << grid;
            }
            // Chosen at the edges of the 20-cell rows: the first cell, the end of row 0, the start
            // of row 1, the end of row 19 and the last cell of all.
            for (const int n : {0, 19, 20, 399, 799}) sheet.cells[static_cast<std::size_t>(n)] = CellBuffer{};
            // A single bit in one pixel of the bottom row changes, the highest bit here and the
            // lowest in the next line. A check for changed cells that skips the end of a cell or
            // some of the bits would miss them.
            at(sheet.cells[21], cs - 1, cs - 1) ^= 0x80;
            at(sheet.cells[798], 0, cs - 1) ^= 0x01;
            renderer.render(map, sheet, false);
            EXPECT_TRUE(sameMap(map, referenceMap(sheet, false))) << "after changed cells";
            // No cell changes here, so cells have to be drawn again for their colours alone; the
            // first and last entries cover both ends of the table.
            sheet.palette[0] = {1, 2, 3};
            sheet.palette[255] = {250, 251, 252};
            renderer.render(map, sheet, true);
            EXPECT_TRUE(sameMap(map, referenceMap(sheet, true))) << "after a palette change";
            // The cells keep their content, so black can come only from the loaded flag being
            // respected.
            sheet.loaded = false;
            renderer.render(map, sheet, true);
            EXPECT_TRUE(sameMap(map, referenceMap(sheet, true))) << "without a sheet";
        }
    }
}

TEST_F(SpriteEditWindow, SpriteMapGridAndPanelResize) {
    MainWindow& w = window();
    load("s16.bmp");
    auto* map = child<PictureBox>("PaintBox2");
    click(child<QPushButton>("ShowGridBtn"), QPoint(5, 5));
    // x = 16 is the left edge of column 1 and, below, y = 32 is the top edge of row 2. (17, 17)
    // lies just inside a cell, where no line belongs.
    EXPECT_EQ(QColor(map->picture().pixel(16, 5)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(map->picture().pixel(5, 32)), QColor(255, 0, 0));
    EXPECT_NE(QColor(map->picture().pixel(17, 17)), QColor(255, 0, 0));
    click(child<QPushButton>("ShowGridBtn"), QPoint(5, 5));
    // The same point without the grid: map position (16, 5) is pixel (0, 5) of cell 1.
    EXPECT_EQ(QColor(map->picture().pixel(16, 5)), colourOf(w.sheet(), at(w.sheet().cells[1], 0, 5)));

    auto* panel = child<QWidget>("Panel7");
    const QPoint at0 = panel->pos();
    press(panel, QPoint(2, 2));
    // Dragging the frame by (30, 20) turns 561 x 241 into 591 x 261. The panel grows to the right
    // and downwards although it was pressed near its upper left corner.
    move(panel, QPoint(32, 22));
    release(panel, QPoint(32, 22));
    EXPECT_EQ(panel->size(), QSize(591, 261));
    EXPECT_EQ(panel->pos(), at0);
    (void)w;
}

TEST_F(SpriteEditWindow, SaveImagelibWritesTheLibrary) {
    MainWindow& w = window();
    w.saveImageLibrary();  // cancelled
    EXPECT_FALSE(std::filesystem::exists(dir_ / "out.iml"));
    ASSERT_EQ(prompts_.asked.size(), 1u);
    EXPECT_EQ(prompts_.asked[0].kind, "save");
    EXPECT_EQ(prompts_.asked[0].text, "Image Library|*.iml");
    EXPECT_EQ(prompts_.asked[0].request.defaultSuffix, "iml");
    EXPECT_TRUE(prompts_.asked[0].request.confirmOverwrite);

    load("s32.bmp");
    prompts_.files.push_back(QString::fromStdString((dir_ / "out.iml").string()));
    w.saveImageLibrary();
    // The length of the whole file, so that an image gained, lost or of another size is noticed.
    EXPECT_EQ(dir_.read("out.iml").size(), 553724u);

    load("s16.bmp");
    // With 0 sprites asked for and the colours not marked as used, the library differs from the
    // one before in both its options.
    child<kit::NumberField>("SpinEdit16")->setValue(0);
    child<QCheckBox>("ColorCheckbox")->setChecked(false);
    prompts_.files.push_back(QString::fromStdString((dir_ / "out.iml").string()));
    w.saveImageLibrary();
    const auto lib = imagelib::loadLibrary((dir_ / "out.iml").string());
    EXPECT_EQ(dir_.read("out.iml").size(), 29804u);
    // ASSERT stops at the first wrong entry instead of reporting each of them.
    for (const auto& e : lib.header.palette) ASSERT_EQ(e.used, 0);
    EXPECT_EQ(lib.images[0].header.name(), "SplitTop");

    // A failing save keeps the previous file and says why.
    const kit::Bytes before = dir_.read("out.iml");
    kit::testing::failSave = [](const std::filesystem::path&) { return true; };
    prompts_.files.push_back(QString::fromStdString((dir_ / "out.iml").string()));
    // Asks for a different library than the one on disk, so that equal bytes afterwards prove that
    // nothing was written.
    child<kit::NumberField>("SpinEdit16")->setValue(500);
    w.saveImageLibrary();
    kit::testing::failSave = nullptr;
    EXPECT_EQ(dir_.read("out.iml"), before);
    ASSERT_EQ(prompts_.errors().size(), 1);
    EXPECT_TRUE(prompts_.errors()[0].endsWith("; the previous file is unchanged"));
}

// A few fixed images against pictures drawn at the places the layouts name, on sheets that are
// 0 everywhere else, so that a rectangle slipped by even one pixel shows.
TEST_F(SpriteEditWindow, FixedImagesComeFromWhereTheyWereDrawn) {
    // The last field is the base of the values drawn, so that two parts of one image can be told
    // apart.
    struct Drawn {
        int x, y, w, h, base;
    };  // a picture of w x h pixels at (x, y) of the sheet
    struct Case {
        int cellSize;
        std::string image;
        std::vector<Drawn> parts;
    };  // the parts side by side
    // "Score" is made of two strips of 320 pixels that lie one below the other on the sheet and
    // side by side in the library.
    const Case cases[] = {
        {16, "Exit", {{120, 512, 60, 16, 1}}},  {16, "Score", {{0, 544, 320, 16, 1}, {0, 560, 320, 16, 101}}},
        {16, "Left", {{180, 512, 4, 16, 1}}},   {32, "Left", {{436, 1184, 4, 16, 1}}},
        {32, "Exit", {{376, 1184, 60, 16, 1}}},
    };
    // Distinct values inside a picture, never 0.
    const auto value = [](const Drawn& d, int i, int j) {
        // The remainder is 0 to 96, so base 1 gives 1 to 97 and base 101 gives 101 to 197: no 0,
        // and no value shared by the two parts. For base 1, i = 10 and j = 5 the sum is 70 + 65 =
        // 135, the remainder 38 and the value 39. A step of one pixel in either direction changes
        // the value.
        return static_cast<std::uint8_t>(d.base + (i * 7 + j * 13) % 97);
    };
    MainWindow& w = window();
    // Leaves the numbered sprites out, as the fixed images are what is compared here.
    child<kit::NumberField>("SpinEdit16")->setValue(0);
    child<kit::NumberField>("SpinEdit32")->setValue(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image + " on a " + std::to_string(c.cellSize) + "-pixel sheet");
        // The pattern sheet is used for its size and palette; its cells are emptied at once.
        SpriteSheet sheet = spriteedit::testing::patternSheet(c.cellSize);
        for (CellBuffer& cell : sheet.cells) cell.fill(0);
        std::vector<std::uint8_t> picture = sheet.picture();
        // Draws into the flat picture, row by row: the first pixel of "Exit" on the 16-pixel sheet
        // is at 512 * 320 + 120 = 163960.
        for (const Drawn& d : c.parts)
            for (int j = 0; j < d.h; ++j)
                for (int i = 0; i < d.w; ++i)
                    picture[static_cast<std::size_t>((d.y + j) * sheet.sheetWidth() + d.x + i)] = value(d, i, j);
        dir_.write("drawn.bmp",
                   spriteedit::testing::writeBmp(sheet.sheetWidth(), sheet.sheetHeight(), sheet.palette, picture, {}));
        load("drawn.bmp");
        prompts_.files.push_back(QString::fromStdString((dir_ / "drawn.iml").string()));
        w.saveImageLibrary();
        const auto lib = imagelib::loadLibrary((dir_ / "drawn.iml").string());
        const imagelib::Image* img = nullptr;
        for (const auto& i : lib.images)
            if (i.header.name() == c.image) img = &i;
        // Must stop here, since the lines below read through the pointer.
        ASSERT_NE(img, nullptr);
        int width = 0;
        for (const Drawn& d : c.parts) width += d.w;
        ASSERT_EQ(img->width(), width);
        ASSERT_EQ(img->height(), c.parts[0].h);
        // left is the column at which the current part begins in the library image. All wrong
        // pixels are counted but only the first is named, which is enough to see which way a
        // rectangle has slipped.
        int left = 0, wrong = 0;
        std::string first;
        for (const Drawn& d : c.parts) {
            for (int j = 0; j < d.h; ++j)
                for (int i = 0; i < d.w; ++i)
                    if (img->pixel(left + i, j) != value(d, i, j) && wrong++ == 0)
                        first = std::to_string(left + i) + ", " + std::to_string(j);
            left += d.w;
        }
        EXPECT_EQ(wrong, 0) << "pixels differ, the first at " << first;
    }
}

TEST_F(SpriteEditWindow, SaveBmpWritesTheSheetBack) {
    MainWindow& w = window();
    for (const char* name : {"s16.bmp", "s32.bmp"}) {
        SCOPED_TRACE(name);
        load(name);
        prompts_.files.push_back(QString::fromStdString((dir_ / "back.bmp").string()));
        w.saveSheetAs();
        // Saving an unchanged sheet gives back the file byte for byte, for both cell sizes.
        EXPECT_EQ(dir_.read("back.bmp"), dir_.read(name));
        EXPECT_EQ(prompts_.asked.back().kind, "save");
        // The save dialog for a sheet is given no filter, unlike the one for a library.
        EXPECT_EQ(prompts_.asked.back().text, "");
    }
    // Edits reach the bitmap once written back by a selection.
    child<QListWidget>("ListBox1")->setCurrentRow(1);
    choosePaletteEntry(w, QPoint(0, 0));
    paintAt(w, QPoint(0, 0));
    // Selecting another cell is what moves the painted pixel from the working cell into cell 1.
    child<QListWidget>("ListBox1")->setCurrentRow(2);
    prompts_.files.push_back(QString::fromStdString((dir_ / "back.bmp").string()));
    w.saveSheetAs();
    // A copy, because the load below replaces the sheet that the window refers to.
    const SpriteSheet sheet = w.sheet();
    load("back.bmp");
    EXPECT_EQ(w.sheet().cells, sheet.cells);
    EXPECT_EQ(w.sheet().palette, sheet.palette);
    EXPECT_EQ(at(w.sheet().cells[1], 0, 0), 0);
}

// The title names the sheet's file: the one loaded, then the one it was saved as; a load
// that fails leaves it.
TEST_F(SpriteEditWindow, TheTitleNamesTheSheetsFile) {
    MainWindow& w = window();
    const QString caption = " - Vesper Editor V 0.06 beta";
    load("s16.bmp");
    EXPECT_EQ(w.windowTitle(), "s16.bmp[*]" + caption);
    choosePaletteEntry(w, QPoint(0, 16));  // colour 2
    paintAt(w, QPoint(3, 3));
    EXPECT_TRUE(w.isWindowModified());
    prompts_.files.push_back(QString::fromStdString((dir_ / "back.bmp").string()));
    w.saveSheetAs();
    EXPECT_EQ(w.windowTitle(), "back.bmp[*]" + caption);
    // Saving clears the modified state as well as changing the name.
    EXPECT_FALSE(w.isWindowModified());
    w.openFile(QString::fromStdString((dir_ / "missing.bmp").string()));
    EXPECT_EQ(prompts_.errors().size(), 1);
    // Neither the name of the missing file nor an "Untitled" may take the place of the sheet still
    // shown.
    EXPECT_EQ(w.windowTitle(), "back.bmp[*]" + caption);
    w.openFile(QString::fromStdString((dir_ / "s32.bmp").string()));
    EXPECT_EQ(w.windowTitle(), "s32.bmp[*]" + caption);
}

// Ctrl with a key pressed on the window itself closes it, except the Ctrl key alone and the
// window's shortcuts (their items enabled or not); a control's keys are its own.
TEST_F(SpriteEditWindow, CtrlWithAKeyOnTheWindowItselfCloses) {
    MainWindow& w = window();
    auto* list = child<QListWidget>("ListBox1");
    list->setFocus();
    // If the list leaves the key unhandled, Qt passes it up to the window, whose keyPressEvent()
    // finds that the list has the focus and does not close.
    QTest::keyClick(list, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(w.isVisible());
    w.activateWindow();
    // Shortcuts and focus need an active window, so without this the keys below would test
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.setFocus();
    // The closing rule applies to keys pressed while the window itself has the focus, so that has
    // to be true first.
    ASSERT_EQ(w.focusWidget(), &w);
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // None of these may close the window: Ctrl alone, Ctrl+Shift+Q, which is no shortcut but holds
    // Shift too, the shortcuts with Ctrl, and F1 without it.
    for (const Key k :
         {Key{Qt::Key_Control, Qt::ControlModifier}, Key{Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier},
          Key{Qt::Key_Z, Qt::ControlModifier}, Key{Qt::Key_Y, Qt::ControlModifier},
          Key{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}, Key{Qt::Key_F, Qt::ControlModifier},
          Key{Qt::Key_O, Qt::ControlModifier}, Key{Qt::Key_S, Qt::ControlModifier},
          Key{Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier}, Key{Qt::Key_F1, Qt::NoModifier}}) {
        QTest::keyClick(&w, k.key, k.modifiers);
        EXPECT_TRUE(w.isVisible()) << QKeySequence(QKeyCombination(k.modifiers, k.key)).toString().toStdString();
    }
    EXPECT_TRUE(w.pickMode()) << "Ctrl+F did its own work";
    // Ctrl+O, Ctrl+S and Ctrl+Shift+S asked for their files (the dialogs were cancelled).
    QStringList kinds;
    for (const auto& r : prompts_.asked) kinds << r.kind;
    // The first three requests are enough here, in the order the keys were sent: open for Ctrl+O,
    // then a save each for Ctrl+S and Ctrl+Shift+S.
    EXPECT_EQ(kinds.mid(0, 3), (QStringList{"open", "save", "save"}));
    // The settings file is written on closing, so its absence is a second proof that the window
    // stayed open.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "Sprite.bdi"));
    // Ctrl+W belongs to no action of the window, which makes it a key that closes.
    QTest::keyClick(&w, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(std::filesystem::exists(dir_ / "Sprite.bdi"));
}

TEST_F(SpriteEditWindow, FileMenuHelpMenuAndCtrlQ) {
    MainWindow& w = window();
    QMenu* file = w.menuBar()->actions().value(0)->menu();
    ASSERT_TRUE(file);
    QStringList texts;
    for (QAction* a : file->actions()) texts << (a->isSeparator() ? QString("-") : a->text());
    // The load and save commands stand above About and Exit although they are added after them. An
    // "&" marks the letter that works with Alt.
    EXPECT_EQ(texts, (QStringList{"&Load Vesper-Map...", "Open &Recent", "&Save Imagelib...", "Save &Bmp...", "-",
                                  "About", "-", "Exit"}));
    EXPECT_EQ(child<QAction>("Exit1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(kit::testing::unnamedPictureButtons(&w), QStringList{});
    QStringList menus;
    for (QAction* a : w.menuBar()->actions()) menus << a->text();
    // Cell comes from the tools, which are installed before the Help menu is added; that order
    // keeps Help at the end.
    EXPECT_EQ(menus, (QStringList{"File", "Edit", "View", "Tools", "Cell", "&Help"}));
    child<QAction>("HelpAbout1")->trigger();
    // The Help menu's About opens the same panel as the one under File.
    EXPECT_TRUE(child<QWidget>("AboutPanel")->isVisible());
    child<QAction>("Exit1")->trigger();
    EXPECT_FALSE(w.isVisible());
}

// A sheet named on the command line, dropped or chosen under Open Recent loads as Load
// Vesper-Map loads it, and goes on the list in Sprite.bdi beside the settings.
TEST_F(SpriteEditWindow, AGivenSheetLoadsAndIsListed) {
    MainWindow& w = window();
    w.openFile(QString::fromStdString((dir_ / "s32.bmp").string()));
    // The given file answered the open dialog itself, so nothing was left for the user to be
    // asked.
    EXPECT_TRUE(prompts_.asked.empty()) << prompts_.messages().join('\n').toStdString();
    EXPECT_EQ(w.sheet().cellSize, 32);
    w.openFile(QString::fromStdString((dir_ / "missing.bmp").string()));
    ASSERT_EQ(prompts_.errors().size(), 1);
    EXPECT_TRUE(prompts_.errors()[0].contains("missing.bmp")) << prompts_.errors()[0].toStdString();
    // The missing file was reported and the 32-pixel sheet is still loaded.
    EXPECT_EQ(w.sheet().cellSize, 32);
    load("s16.bmp");  // through its own dialog
    QApplication::processEvents();
    // The newest comes first, and the file that could not be opened is not listed.
    const QStringList expected{QString::fromStdString((dir_ / "s16.bmp").string()),
                               QString::fromStdString((dir_ / "s32.bmp").string())};
    EXPECT_EQ(w.recentFiles().files(), expected);
    w.close();
    // The settings written at close keep the list.
    EXPECT_EQ(kit::RecentFiles(dir_ / "Sprite.bdi").files(), expected);
    // The list and the settings share one file, so this checks that writing either has not removed
    // the other.
    EXPECT_EQ(kit::IniFile::load(dir_ / "Sprite.bdi").getInt("Sprites", "16", 0), 500);
}

TEST_F(SpriteEditWindow, TitleStripsMoveTheirPanel) {
    window();
    auto* panel = child<QWidget>("Panel7");
    auto* strip = child<TitleStrip>("MovePanel1");
    EXPECT_EQ(strip->moveWho(), TitleStrip::mwParent);
    const QPoint start = panel->pos();
    press(strip, QPoint(10, 5));
    move(strip, QPoint(40, 25));
    release(strip, QPoint(40, 25));
    // The strip travels with its panel, so the release at the same local point lies further along
    // on the screen. The panel is still moved by (30, 20) alone, so the release adds nothing.
    EXPECT_EQ(panel->pos(), start + QPoint(30, 20));

    // With this setting the same drag must leave the panel where the first one put it.
    strip->setMoveWho(TitleStrip::mwNone);
    press(strip, QPoint(10, 5));
    move(strip, QPoint(40, 25));
    release(strip, QPoint(40, 25));
    EXPECT_EQ(panel->pos(), start + QPoint(30, 20));
}

TEST_F(SpriteEditWindow, TheAboutPanelDoesNotResize) {
    MainWindow& w = window();
    triggerAction(w, "About1");
    auto* about = child<QWidget>("AboutPanel");
    // The same kind of drag on its frame enlarges the sprite map's panel; here 50 pixels across
    // and 30 down must change nothing.
    press(about, QPoint(2, about->height() - 2));  // its frame
    move(about, QPoint(52, about->height() + 28));
    release(about, QPoint(52, about->height() + 28));
    EXPECT_EQ(about->size(), QSize(361, 209));
}

// A click on the line that is already selected runs the selection steps, as a click on the
// selected cell of the sprite map does: the pending edits reach the sheet.
TEST_F(SpriteEditWindow, AClickOnTheSelectedLineWritesTheEditsBack) {
    MainWindow& w = window();
    load("s16.bmp");
    auto* list = child<QListWidget>("ListBox1");
    // Sends a real click, as setCurrentRow() on the row that is already current gives no change
    // signal and would not reach the case tested here.
    const auto clickLine = [&](int row) {
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    clickLine(2);
    ASSERT_EQ(w.sheet().previousCell, 2);
    choosePaletteEntry(w, QPoint(0, 0));  // colour 0 (the pattern has none)
    paintAt(w, QPoint(4, 4));
    // The pixel painted is in the working cell, and the sheet's own cell must still have its old
    // value. Otherwise the check after the second click would prove nothing.
    EXPECT_NE(at(w.sheet().cells[2], 4, 4), 0);
    clickLine(2);
    EXPECT_EQ(at(w.sheet().cells[2], 4, 4), 0);
    // The selection stays on the same cell, and the working cell still shows the edit.
    EXPECT_EQ(w.sheet().previousCell, 2);
    EXPECT_EQ(at(w.sheet().working, 4, 4), 0);
}

// The window fits a 1366 x 768 screen: its minimum is within 1280 x 720, at the minimum every
// control of the frame lies inside it, and at 1280 x 720 the floating panels do too.
TEST_F(SpriteEditWindow, FitsA1366By768Screen) {
    MainWindow& w = window();
    load("s16.bmp");
    triggerAction(w, "Options1");
    triggerAction(w, "About1");
    // Takes the larger of the layout's minimum and the one set on the window, for width and height
    // separately, as the window can be no smaller than either.
    const QSize least = w.minimumSizeHint().expandedTo(w.minimumSize());
    EXPECT_LE(least.width(), 1280);
    EXPECT_LE(least.height(), 720);
    const auto inside = [&](const char* name, bool floating) {
        auto* c = child<QWidget>(name);
        // The control's rectangle in the window's coordinates, so that controls nested at
        // different depths can be compared with the same frame.
        const QRect r(c->mapTo(&w, QPoint(0, 0)), c->size());
        // At the minimum size the floating panels are left out, because they keep their own size
        // and may reach past the edge there.
        if (!floating || w.size() == QSize(1280, 720)) {
            EXPECT_TRUE(w.rect().contains(r)) << name << " at " << w.width() << " x " << w.height();
        }
    };
    for (const QSize size : {QSize(1280, 720), least}) {
        w.resize(size);
        // Lets the layouts settle, so that the positions read below belong to the new size.
        QApplication::processEvents();
        for (const char* name :
             {"LoadBtn", "SaveLibBtn", "SavebmpBtn", "RefreshAllBtn", "SourceImage", "ListBox1", "ScrollBox1",
              "TrackBar1", "Shape1", "Shape2", "ClearBtn", "Revert", "Button4", "Image1", "StatusBar1"})
            inside(name, false);
        for (const char* name : {"Panel7", "OptionsPanel", "AboutPanel", "MovePanel1", "OptionsTitle", "AboutTitle"})
            inside(name, true);
    }
}
