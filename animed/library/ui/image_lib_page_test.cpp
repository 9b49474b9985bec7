/*
 * Drives the image library page through its buttons, menu actions and list, and checks what it
 * then holds and shows. Each test builds a Page of its own and writes the bitmaps it needs through
 * p.file. The page's dialogs are answered from queues in p.prompts, so an answer has to be queued
 * before the action that asks for it is triggered. Results are read back from the library, the
 * list, the status texts, the picture and the undo stack, and errors from p.prompts.errors(). The
 * batch tests also compare whole libraries as bytes, against one built directly with the core
 * functions.
 */
#include "animed/library/ui/image_lib_page.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include "animed/library/core/test_bitmaps.h"
#include "animed/library/ui/drawable_library.h"
#include "animed/library/ui/library_page_fixture.h"
#include "animed/library/ui/library_palette_dialog.h"
#include "common/testing/scripted_prompts.h"
#include "common/testing/temp_dir.h"

using library::testing::BmpLayout;
using library::testing::makeBmp;
using library::testing::Page;
using library::testing::redBmp;

// The later tests count on this starting state. A reset library already has fixed colours, such as
// red at entry 249, while entry 10 is free, and that is where the first new colour of a bitmap
// goes.
TEST(ImageLibPage, StartsWithAResetLibraryAndItsMenus) {
    Page p;
    EXPECT_EQ(p.page->editorLibrary().count(), 0);
    EXPECT_EQ(p.palette()[249], (imagelib::PaletteEntry{255, 0, 0, 1}));
    EXPECT_EQ(p.palette()[10].used, 0);
    EXPECT_FALSE(p.addButton()->isEnabled());
    EXPECT_FALSE(p.removeButton()->isEnabled());
    EXPECT_EQ(p.addButton()->text(), "&Add Image");
    EXPECT_EQ(p.removeButton()->text(), "&Remove Image");
    EXPECT_EQ(p.child<QLabel>("ImagesHeader")->text(), "Images");
    EXPECT_EQ(p.child<QWidget>("PaintBox1")->size(), QSize(834, 629));
    EXPECT_TRUE(p.page->stretch());

    QStringList titles;
    for (QMenu* m : p.page->menus()) titles << m->title();
    EXPECT_EQ(titles, (QStringList{"&File", "&Library", "&Bitmap", "&Options"}));
    // Separators become "-", so one comparison covers the items, their order and their grouping.
    // In the expected texts "&&" stands for a shown ampersand and a single "&" marks the shortcut
    // letter.
    auto texts = [](QMenu* m) {
        QStringList out;
        for (QAction* a : m->actions()) out << (a->isSeparator() ? "-" : a->text());
        return out;
    };
    EXPECT_EQ(texts(p.page->menus()[0]),
              (QStringList{"&New Sprite && Animation Lib", "Open &Image Lib", "Open Sprite && &Animation Lib",
                           "&Save Sprite && Animation Lib", "-", "E&xit"}));
    EXPECT_EQ(texts(p.page->menus()[1]),
              (QStringList{"&Edit Palette...", "Black Palette", "-", "&Add Image", "&Remove Image"}));
    EXPECT_EQ(texts(p.page->menus()[2]), (QStringList{"&Open...", "&Batch Add...", "-", "&Edit Palette..."}));
    EXPECT_EQ(texts(p.page->menus()[3]), (QStringList{"&Stretch Image"}));
    EXPECT_EQ(p.action("OpenImageLib1")->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(p.action("OpenSpriteAnimationLib1")->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(p.action("SaveSpriteAnimationLib1")->shortcut(), QKeySequence(Qt::Key_F2));
    // With no bitmap loaded and no line selected, the menu actions have to be off just as the
    // buttons are.
    EXPECT_FALSE(p.action("mnuAddImage")->isEnabled());
    EXPECT_FALSE(p.action("mnuRemoveImage")->isEnabled());
    EXPECT_FALSE(p.action("mnuEditBitmapPalette")->isEnabled());
    EXPECT_TRUE(p.action("mnuStretch")->isChecked());
    EXPECT_EQ(p.child<QToolButton>("ToolButton1")->toolTip(), "Edit Image Library Palette");
    EXPECT_EQ(p.child<QToolButton>("ToolButton2")->toolTip(), "Open Bitmap Image");
    EXPECT_EQ(p.child<QToolButton>("ToolButton3")->toolTip(), "Edit Bitmap Palette");
    EXPECT_FALSE(p.child<QToolButton>("ToolButton3")->isEnabled());
}

TEST(ImageLibPage, OpensAndAddsBitmaps) {
    Page p;
    // This bitmap is 3 x 2: white, red, red in the top row and red, dark blue, white in the bottom
    // one. White is the bitmap's own colour 0.
    const QString red = p.file("red.bmp", redBmp());
    p.openBitmap(red);
    const auto& req = p.prompts.asked.back().request;
    EXPECT_EQ(req.title, "Open Bitmap");
    EXPECT_EQ(req.filter, "Bitmap Files (*.BMP)|*.BMP|All Files (*.*)|*.*");
    EXPECT_EQ(req.fileName, "*.BMP");
    EXPECT_EQ(req.defaultSuffix, "BMP");
    EXPECT_TRUE(p.page->hasLoadedBitmap());
    EXPECT_TRUE(p.addButton()->isEnabled());
    EXPECT_TRUE(p.action("mnuEditBitmapPalette")->isEnabled());
    // The status texts tell which picture is on show: a bitmap that is only opened gives its full
    // path, an image of the library its short name.
    EXPECT_EQ(p.page->statusText(0), "W=3");
    EXPECT_EQ(p.page->statusText(1), "H=2");
    EXPECT_EQ(p.page->statusText(2), red);
    // Shown in its own colours, entry 0 included.
    EXPECT_EQ(p.page->displayImage().pixelColor(0, 0), QColor(255, 255, 255));

    QTest::mouseClick(p.addButton(), Qt::LeftButton);
    // The button reports a failure through the prompts instead of throwing, so an empty error list
    // is what shows that the add went through.
    EXPECT_TRUE(p.prompts.errors().isEmpty()) << p.prompts.errors().join('\n').toStdString();
    EXPECT_EQ(p.names(), QStringList{"red"});
    EXPECT_EQ(p.list()->currentRow(), 0);
    EXPECT_EQ(p.page->editorLibrary().header.imageCount, 1);
    // Red (250, 0, 0) is not among the colours of a reset library, so it takes free entry 10 and
    // marks it used. The bitmap's other two colours are found at entries 255 and 4.
    EXPECT_EQ(p.palette()[10], (imagelib::PaletteEntry{250, 0, 0, 1}));
    // Each row of 3 pixels is filled up to 4 bytes with a 0, top row first: 255, 10, 10, then the
    // filler, and 10, 4, 255, then the filler. White, value 0 in the bitmap, becomes entry 255
    // here because a single add does not treat value 0 as transparent.
    EXPECT_EQ(p.page->editorLibrary().images[0].bits, (std::vector<std::uint8_t>{255, 10, 10, 0, 10, 4, 255, 0}));
    // Adding uses up the loaded bitmap, so a second click cannot add it twice. Remove comes on
    // because the new line is selected.
    EXPECT_FALSE(p.page->hasLoadedBitmap());
    EXPECT_FALSE(p.addButton()->isEnabled());
    EXPECT_FALSE(p.action("mnuAddImage")->isEnabled());
    EXPECT_FALSE(p.action("mnuEditBitmapPalette")->isEnabled());
    EXPECT_TRUE(p.removeButton()->isEnabled());
    EXPECT_EQ(p.page->statusText(2), "red");  // ShowImage on the new line
    EXPECT_EQ(p.page->displayImage().pixelColor(1, 0), QColor(250, 0, 0));

    // The same colours again reuse entry 10; a long file name is cut to 8 characters.
    p.addBitmap(p.file("LongNameSample.bmp", redBmp(124)));
    EXPECT_EQ(p.names(), (QStringList{"red", "LongName"}));
    EXPECT_EQ(p.palette()[11].used, 0);
    EXPECT_EQ(p.page->editorLibrary().header.imageCount, 2);

    // Add without a bitmap (the menu item is disabled, so only through the handler) adds nothing.
    p.page->addLoadedBitmap();
    EXPECT_EQ(p.page->editorLibrary().header.imageCount, 2);
}

TEST(ImageLibPage, ABitmapThatFailsLeavesNoLoadedBitmap) {
    Page p;
    // A good bitmap is opened first so that the failures have something to discard. Without it the
    // checks below would hold even if a failed open changed nothing.
    p.openBitmap(p.file("red.bmp", redBmp()));
    // A bitmap of 24 bits is refused for its depth, while the text file after it is no bitmap at
    // all. The two give different messages, each led by the path.
    BmpLayout deep;
    deep.width = 2;
    deep.height = 2;
    deep.bitCount = 24;
    p.openBitmap(p.file("deep.bmp", makeBmp(deep)));
    const QString notes = p.file("notes.bmp", kit::Bytes{'n', 'o', 't', 'e', 's'});
    p.openBitmap(notes);
    // Calling p.file again with the same name and bytes gives the same path, which is how the
    // expected text is built.
    EXPECT_EQ(p.prompts.errors(),
              (QStringList{p.file("deep.bmp", makeBmp(deep)) + ": The image must be an 8bpp (256 color) image",
                           notes + ": Not a valid bitmap file"}));
    EXPECT_FALSE(p.page->hasLoadedBitmap());
    EXPECT_FALSE(p.addButton()->isEnabled());
    // Nothing of the bitmap shown before stays in the status bar or the picture.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p.page->statusText(i), "") << i;
    EXPECT_TRUE(p.page->displayImage().isNull());
    // A cancelled dialog changes nothing.
    p.openBitmap(p.file("red.bmp", redBmp()));
    // An empty answer stands for Cancel. The bitmap opened just before has to survive, so the page
    // may drop the loaded one only once a file has been chosen.
    p.prompts.files.push_back(std::nullopt);
    p.action("mnuOpenBitmap")->trigger();
    EXPECT_TRUE(p.page->hasLoadedBitmap());
}

TEST(ImageLibPage, SelectingAndRemovingImages) {
    Page p;
    p.addBitmap(p.file("one.bmp", redBmp()));
    p.addBitmap(p.file("two.bmp", redBmp()));
    // The third bitmap is opened but not added, so that selecting a line has a loaded bitmap to
    // discard.
    p.openBitmap(p.file("three.bmp", redBmp()));
    EXPECT_TRUE(p.addButton()->isEnabled());
    // Adding "two" left its line current, so going to row 0 is a real change of row and the list
    // reports it.
    p.list()->setCurrentRow(0);  // ImagesboxClick
    EXPECT_FALSE(p.addButton()->isEnabled());
    EXPECT_FALSE(p.page->hasLoadedBitmap());
    EXPECT_EQ(p.page->statusText(0), "W=3");
    EXPECT_EQ(p.page->statusText(2), "one");
    EXPECT_EQ(p.page->displayImage().pixelColor(0, 0), QColor(255, 255, 255));  // library entry 255

    // A click on the line already selected runs the selection steps again: the bitmap opened
    // since is discarded, only "&Add Image" is disabled, the image is shown.
    p.openBitmap(p.file("three.bmp", redBmp()));
    EXPECT_EQ(p.page->statusText(2), p.file("three.bmp", redBmp()));
    // The rectangle is in the coordinates of the list's viewport, so the click has to be sent to
    // the viewport and not to the list itself.
    const QRect line = p.list()->visualItemRect(p.list()->item(0));
    QTest::mouseClick(p.list()->viewport(), Qt::LeftButton, {}, line.center());
    EXPECT_EQ(p.list()->currentRow(), 0);
    EXPECT_FALSE(p.addButton()->isEnabled());
    EXPECT_FALSE(p.page->hasLoadedBitmap());
    EXPECT_EQ(p.page->statusText(2), "one");
    EXPECT_TRUE(p.action("mnuEditBitmapPalette")->isEnabled());
    EXPECT_TRUE(p.child<QToolButton>("ToolButton3")->isEnabled());

    // Clearing the palette shows the image on show in its new colours at once.
    p.prompts.answers = {true};
    p.action("BlackPalette1")->trigger();
    // The image still holds the same indices, 255 and 10 for these two pixels. Only the colours
    // behind them became black, so the picture has to be drawn again, and once more after the
    // undo.
    EXPECT_EQ(p.page->displayImage().pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(p.page->displayImage().pixelColor(1, 0), QColor(0, 0, 0));
    p.page->undoStack()->undo();
    EXPECT_EQ(p.page->displayImage().pixelColor(0, 0), QColor(255, 255, 255));

    QTest::mouseClick(p.removeButton(), Qt::LeftButton);
    EXPECT_EQ(p.names(), QStringList{"two"});
    EXPECT_EQ(p.page->editorLibrary().header.imageCount, 1);
    EXPECT_EQ(p.page->editorLibrary().images[0].header.name(), "two");
    EXPECT_FALSE(p.removeButton()->isEnabled());
    EXPECT_FALSE(p.action("mnuRemoveImage")->isEnabled());
    EXPECT_TRUE(p.page->displayImage().isNull());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p.page->statusText(i), "");
    // With no line selected nothing is removed and the count stays.
    p.page->removeSelectedImage();
    EXPECT_EQ(p.page->editorLibrary().header.imageCount, 1);
}

TEST(ImageLibPage, BatchAddKeepsValueZeroTransparentAndStopsAtAnError) {
    Page p;
    const QString a = p.file("a.bmp", redBmp());
    const QString b = p.file("b.bmp", redBmp(108));
    const QString bad = p.file("bad.bmp", kit::Bytes{'x'});
    const QString c = p.file("c.bmp", redBmp());
    // The bad file stands third: "a" and "b" were added before it and stay, and "c" is not added
    // although it is a good bitmap.
    p.prompts.fileLists.push_back({a, b, bad, c});
    p.action("BatchAdd1")->trigger();
    const auto& req = p.prompts.asked.front();
    EXPECT_EQ(req.kind, "openMany");
    EXPECT_EQ(req.request.filter, "Windows Bitmap Files|*.bmp");
    EXPECT_EQ(req.request.fileName, "*.bmp");
    EXPECT_EQ(req.request.defaultSuffix, "bmp");
    EXPECT_EQ(p.prompts.errors(), QStringList{bad + ": Not a valid bitmap file"});
    EXPECT_EQ(p.names(), (QStringList{"a", "b"}));
    EXPECT_EQ(p.page->editorLibrary().header.imageCount, 2);
    // A batch keeps the bitmap's value 0 as 0, so the white pixels, first of the top row and third
    // of the bottom one, are 0 here where a single add gives 255. The last 0 of each four bytes is
    // the row's filler.
    for (const auto& img : p.page->editorLibrary().images)
        EXPECT_EQ(img.bits, (std::vector<std::uint8_t>{0, 10, 10, 0, 10, 4, 0, 0}));
    // The batch ended with an error, and batch mode has to be switched off on that way out too.
    EXPECT_FALSE(p.page->batchMode());
    EXPECT_FALSE(p.page->hasLoadedBitmap());
}

TEST(ImageLibPage, LoadsSavesAndStartsNewLibraries) {
    Page p;
    p.addBitmap(p.file("red.bmp", redBmp()));
    const std::string saved = (p.dir / "mine.iml").string();
    p.prompts.files.push_back(QString::fromStdString(saved));
    p.action("SaveSpriteAnimationLib1")->trigger();
    ASSERT_TRUE(p.prompts.errors().isEmpty()) << p.prompts.errors().join('\n').toStdString();
    EXPECT_EQ(p.prompts.asked.back().kind, "save");
    EXPECT_EQ(p.prompts.asked.back().request.filter, "Image Library|*.iml");
    // The animation page's container reads it.
    TDGCImageLib check;
    check.LoadFromFile(saved);
    ASSERT_EQ(check.Count(), 1);
    EXPECT_EQ(check.Images().GetImageEntry(0).header.name(), "red");
    EXPECT_EQ(check.Images().Palette()[10], (imagelib::PaletteEntry{250, 0, 0, 1}));

    // The second save writes to the same file without asking.
    p.addBitmap(p.file("blue.bmp", redBmp()));
    // No answer is queued for the second save, and the count of prompts must not grow. The new
    // content of the file then shows that it was written.
    const std::size_t asked = p.prompts.asked.size();
    p.action("SaveSpriteAnimationLib1")->trigger();
    EXPECT_EQ(p.prompts.asked.size(), asked);
    check.LoadFromFile(saved);
    EXPECT_EQ(check.Count(), 2);

    // New has to forget the file name as well as the images, or the library just started would
    // still be tied to the file saved before.
    p.action("NewSpriteAnimationLib1")->trigger();
    EXPECT_EQ(p.page->editorLibrary().count(), 0);
    EXPECT_EQ(p.list()->count(), 0);
    EXPECT_TRUE(p.page->libraryFileName().isEmpty());
    EXPECT_EQ(p.palette()[10].used, 0);

    // The file now holds both images, since the second save wrote it again.
    p.prompts.files.push_back(QString::fromStdString(saved));
    p.action("OpenImageLib1")->trigger();
    EXPECT_EQ(p.names(), (QStringList{"red", "blue"}));
    EXPECT_EQ(p.page->editorLibrary().header.imageCount, 2);
    EXPECT_EQ(p.palette()[10], (imagelib::PaletteEntry{250, 0, 0, 1}));
    // Loading fills the list without selecting a line, so there is nothing to remove yet.
    EXPECT_FALSE(p.removeButton()->isEnabled());

    // Files that are not libraries, or end early, leave the library as it was.
    kit::Bytes bytes = p.dir.read("mine.iml");
    // Changing the third byte alone makes the page refuse the file as no image library.
    bytes[2] = '2';
    const QString wrong = p.file("wrong.iml", bytes);
    // The byte is put back before the end is cut off, so that this file gets past the first check
    // and fails only where its data runs out.
    bytes[2] = '1';
    bytes.resize(bytes.size() - 3);
    const QString cut = p.file("cut.iml", bytes);
    // The two answers are used up in order, one for each Open below, so the first error belongs to
    // "wrong" and the second to "cut".
    p.prompts.files = {wrong, cut};
    p.action("OpenImageLib1")->trigger();
    p.action("OpenImageLib1")->trigger();
    ASSERT_EQ(p.prompts.errors().size(), 2);
    EXPECT_EQ(p.prompts.errors()[0], "Invalid Image Library");
    EXPECT_TRUE(p.prompts.errors()[1].startsWith(cut + " ends before")) << p.prompts.errors()[1].toStdString();
    EXPECT_EQ(p.names(), (QStringList{"red", "blue"}));
    EXPECT_EQ(p.page->editorLibrary().header.imageCount, 2);
}

TEST(ImageLibPage, PictureAreaHatchesAndStretches) {
    Page p;
    // The reference is taken once and read after every change, so the checks see what the picture
    // last drew.
    const QImage& area = p.page->picture()->backing();
    // Takes 16 pixels of row 8 and wants both black and other pixels among them. One plain colour
    // over that stretch, as a stretched bitmap gives there, does not pass.
    auto isHatch = [&] {
        int black = 0, white = 0;
        for (int x = 0; x < 16; ++x) (area.pixelColor(x, 8) == Qt::black ? black : white)++;
        return black > 0 && white > 0;
    };
    EXPECT_TRUE(isHatch());
    p.openBitmap(p.file("red.bmp", redBmp()));
    // Stretched over the whole area: pixel (1, 0) of the bitmap covers x 278..555 of the top half.
    EXPECT_EQ(area.pixelColor(400, 100), QColor(250, 0, 0));
    // The last pixel of the 834 x 629 area belongs to the bitmap's pixel (2, 1), so the stretched
    // picture reaches both far edges.
    EXPECT_EQ(area.pixelColor(833, 628), QColor(255, 255, 255));
    p.action("mnuStretch")->trigger();
    EXPECT_FALSE(p.page->stretch());
    // Without stretching, one bitmap pixel is one pixel of the area. The bitmap then covers only
    // columns 0 to 2 of rows 0 and 1, and row 8 shows the hatch again.
    EXPECT_EQ(area.pixelColor(1, 0), QColor(250, 0, 0));
    EXPECT_EQ(area.pixelColor(2, 1), QColor(255, 255, 255));
    EXPECT_TRUE(isHatch());
}

TEST(ImageLibPage, PaletteDialogAndClearing) {
    Page p;
    int runs = 0;
    int result = QDialog::Rejected;
    // The runner stands in for the dialog's exec, so no modal loop waits for a user. It returns
    // the captured result, which the test changes between the runs to go from Cancel to OK.
    p.page->setDialogRunner([&](LibraryPaletteDialog& d) {
        ++runs;
        // On the second run this also shows that the edits cancelled in the first did not reach
        // the library.
        EXPECT_EQ(d.palette(), p.palette());
        p.prompts.colors = {QColor(9, 9, 9), QColor(8, 8, 8), QColor(7, 7, 7)};
        // The three points lie 14 pixels apart in one row and hit entries 18, 19 and 20. Each
        // double click takes the next queued colour, so 18 becomes 9, 9, 9 and 20 becomes 7, 7, 7.
        for (int x : {30, 44, 58}) {
            QWidget* box = d.findChild<QWidget*>("PaintBox1");
            QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(x, 17));
        }
        EXPECT_EQ(d.palette()[20], (imagelib::PaletteEntry{7, 7, 7, 1}));
        return result;
    });
    const imagelib::Palette before = p.palette();
    p.action("EditPalette1")->trigger();
    EXPECT_EQ(p.palette(), before);  // Cancel
    result = QDialog::Accepted;
    QTest::mouseClick(p.child<QToolButton>("ToolButton1"), Qt::LeftButton);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(p.palette()[18], (imagelib::PaletteEntry{9, 9, 9, 1}));
    EXPECT_EQ(p.palette()[19], (imagelib::PaletteEntry{8, 8, 8, 1}));

    // The first question is answered with no, and entry 18 has to stay used. Only the second
    // answer lets the palette be cleared.
    p.prompts.answers = {false, true};
    p.action("BlackPalette1")->trigger();
    EXPECT_EQ(p.palette()[18].used, 1);
    p.action("BlackPalette1")->trigger();
    EXPECT_EQ(p.prompts.messages(), (QStringList{"Clear the Palette", "Clear the Palette"}));
    EXPECT_EQ(p.palette(), imagelib::Palette{});
    // Then a bitmap fills the palette from entry 1 upwards.
    p.addBitmap(p.file("red.bmp", redBmp()));
    // White needs a new entry now, because clearing also removed the fixed colours, among them the
    // white at 255. Entry 0 is passed over, so the bitmap's three colours land in 1, 2 and 3.
    EXPECT_EQ(p.palette()[1], (imagelib::PaletteEntry{255, 255, 255, 1}));
    EXPECT_EQ(p.palette()[2], (imagelib::PaletteEntry{250, 0, 0, 1}));
    EXPECT_EQ(p.palette()[3], (imagelib::PaletteEntry{0, 0, 128, 1}));
    EXPECT_EQ(p.palette()[4].used, 0);
}

namespace {

// n bitmaps of 4 x 3 pixels, each with colours of its own, so that the palette fills and the
// later ones fall back to the nearest colours.
QStringList manyBitmaps(Page& p, int n) {
    QStringList files;
    for (int i = 0; i < n; ++i) {
        library::testing::BmpLayout s;
        s.width = 4;
        // A negative height marks a bitmap stored from the top row down, a positive one from the
        // bottom up, so the batch meets both row orders.
        s.height = i % 2 == 0 ? 3 : -3;
        s.colorsUsed = 4;
        // The value wraps at 256: bitmap 300 gets 44 and shares two colours with bitmap 44, but
        // its third has blue 100 where that one has 14.
        const auto c = static_cast<std::uint8_t>(i);
        s.colors = {library::testing::rgb(0, 0, 0), library::testing::rgb(c, 255 - c, 7),
                    library::testing::rgb(c, c, static_cast<std::uint8_t>(i / 3)),
                    library::testing::rgb(9, static_cast<std::uint8_t>(i * 7), c)};
        // Twelve values fill the 4 x 3 pixels. A width of 4 needs no filler at the end of a row.
        s.pixels = {0, 1, 2, 3, 3, 2, 1, 0, 1, 1, 2, 2};
        files << p.file("b" + std::to_string(i) + ".bmp", library::testing::makeBmp(s));
    }
    return files;
}

// What `kitconv library OUT.iml --batch FILE...` writes for the files, on top of `lib`.
kit::Bytes commandLineBatch(library::EditorLibrary lib, const QStringList& files) {
    // The order of the files matters: each image claims free palette entries before the next one
    // is fitted, so another order would give other bytes. The library came in by value, so the
    // page's own stays untouched.
    for (const QString& f : files) {
        const std::string path = f.toStdString();
        // The last argument keeps value 0 transparent, as the page's batch does.
        library::addImage(lib, library::loadBitmap8(path), library::imageNameFromPath(path), {true, 0});
    }
    return imagelib::writeLibrary(lib);
}

}  // namespace

// Many bitmaps: the library the command line's batch writes, byte for byte, as one step; the
// progress bar is drawn a few times, not once a bitmap.
TEST(ImageLibPage, BatchAddOfManyBitmapsIsTheCommandLinesBatchInOneStep) {
    Page p;
    p.addBitmap(p.file("first.bmp", library::testing::redBmp()));
    const kit::Bytes before = p.bytes();
    const QStringList files = manyBitmaps(p, 400);
    // Worked out before the batch runs, from the library that holds only "first", which is also
    // where the page's batch starts.
    const kit::Bytes expected = commandLineBatch(p.page->editorLibrary(), files);
    int barChanges = 0;
    QObject::connect(p.child<QProgressBar>("ProgressBar1"), &QProgressBar::valueChanged, [&] { ++barChanges; });
    const int steps = p.page->undoStack()->count();
    p.prompts.fileLists.push_back(files);
    QElapsedTimer clock;
    clock.start();
    p.action("BatchAdd1")->trigger();
    const double seconds = static_cast<double>(clock.elapsed()) / 1000;
    EXPECT_TRUE(p.prompts.errors().isEmpty()) << p.prompts.errors().join('\n').toStdString();
    EXPECT_EQ(p.bytes(), expected);
    EXPECT_EQ(p.names().size(), 401);
    EXPECT_EQ(p.list()->currentRow(), 400);
    // The limit grows with the time taken, so a slow machine does not fail the test. A batch of
    // half a second may change the bar 3 + 15 = 18 times, far below once for each of the 400
    // bitmaps.
    EXPECT_LE(barChanges, 3 + static_cast<int>(seconds * 30)) << seconds;
    // One step for the whole batch means that a single undo below takes back all 400 images and
    // their palette entries together.
    ASSERT_EQ(p.page->undoStack()->count(), steps + 1);
    EXPECT_EQ(p.page->undoStack()->undoText(), "Batch Add");
    p.page->undoStack()->undo();
    EXPECT_EQ(p.bytes(), before);
    EXPECT_EQ(p.names(), QStringList{"first"});
    p.page->undoStack()->redo();
    EXPECT_EQ(p.bytes(), expected);
    EXPECT_EQ(p.names().size(), 401);
}

// Cancel in the batch's progress leaves the library, its list and its steps as they were.
TEST(ImageLibPage, CancellingABatchAddLeavesTheLibraryAsItWas) {
    Page p;
    p.addBitmap(p.file("first.bmp", library::testing::redBmp()));
    const kit::Bytes before = p.bytes();
    const int steps = p.page->undoStack()->count();
    p.prompts.fileLists.push_back(manyBitmaps(p, 50));
    bool cancelled = false;
    // The timer is set before the action is triggered, because trigger returns only once the batch
    // is over. It fires when the batch lets events be handled, while its progress dialog is open.
    QTimer::singleShot(0, p.page.get(), [&] {
        auto* dialog = p.page->findChild<QProgressDialog*>("BatchProgress");
        // A failed ASSERT leaves only this lambda, not the test. The flag then stays false, and
        // the check after the trigger reports it.
        ASSERT_TRUE(dialog);
        auto* cancel = dialog->findChild<QPushButton*>();
        ASSERT_TRUE(cancel);
        EXPECT_EQ(cancel->text(), "Cancel");
        cancel->click();
        cancelled = true;
    });
    p.action("BatchAdd1")->trigger();
    EXPECT_TRUE(cancelled);
    // Cancel differs from an error in the batch: images already converted are not kept, and no
    // undo step is added.
    EXPECT_EQ(p.bytes(), before);
    EXPECT_EQ(p.names(), QStringList{"first"});
    EXPECT_EQ(p.page->undoStack()->count(), steps);
    EXPECT_FALSE(p.page->batchMode());
}
