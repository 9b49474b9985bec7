/*
 * Drives the import window as a user would, by clicking and typing in child widgets found by
 * object name, and checks what it shows, loads and saves. Each test builds its window in a
 * temporary folder that is also the current directory. File dialogs take their answers from the
 * scripted prompts, so a path has to be queued before the click that opens the dialog; the
 * requests and messages recorded there are checked afterwards. The object files are made in code,
 * so the expected dumps, colours and counts follow from known bytes.
 */
#include "v4import/ui/import_window.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>
#include <filesystem>

#include "common/core/file_io.h"
#include "common/testing/scripted_prompts.h"
#include "common/testing/temp_dir.h"
#include "common/testing/window_checks.h"
#include "common/ui/number_field.h"
#include "v4import/core/name_lines.h"
#include "v4import/core/palettes.h"
#include "v4import/ui/picture_view.h"

namespace {

using kit::testing::ScriptedPrompts;
using kit::testing::TempDir;

// Member order matters: the folder is made and entered before the window is built, because the
// window keeps its settings in the folder the program started in. Destruction runs the other way,
// so the window goes first, while the prompts it refers to still exist.
class V4Window : public ::testing::Test {
protected:
    ScriptedPrompts prompts;
    TempDir dir;
    kit::testing::ScopedCwd cwd{dir.path()};
    v4::V4ImportWindow window{prompts};

    template <class T>
    T* control(const char* name) {
        // Type and object name must both match, at any depth below the window; a failed lookup is
        // recorded with the name and the test goes on.
        T* c = window.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void click(const char* name) { QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton); }
    QString label() { return control<QLabel>("Label1")->text(); }

    // Objects each filled with plane 0 = 0xFF (colour 1) except object k, whose planes are all 0xFF.
    void loadFile(int objects, int bright = -1) {
        // An object takes 128 bytes, four planes of 32 one after another, so object 1 starts at
        // byte 128.
        kit::Bytes data(static_cast<std::size_t>(128 * objects), 0);
        // The default of -1 matches no object. A bright object has its bits set in all four planes
        // and reads 1 + 2 + 4 + 8 = 15.
        for (int n = 0; n < objects; ++n)
            for (int i = 0; i < (n == bright ? 128 : 32); ++i) data[static_cast<std::size_t>(128 * n + i)] = 0xFF;
        dir.write("obj", data);
        prompts.files.push_back(QString::fromStdString((dir / "obj").string()));
        click("Button1");
    }
};

TEST_F(V4Window, TheHexDumpShowsAllSixteenLinesWithoutScrolling) {
    window.show();
    QApplication::processEvents();
    auto* memo = control<QPlainTextEdit>("Memo1");
    ASSERT_EQ(memo->blockCount(), 16);
    EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0);
    QTextCursor last(memo->document()->lastBlock());
    // The dump's font is fixed pitch and its lines hold eight bytes each, so the end of the last
    // line marks the lower right corner of the whole text.
    last.movePosition(QTextCursor::EndOfBlock);
    EXPECT_LE(memo->cursorRect(last).bottom(), memo->viewport()->height()) << "the last line is cut off";
    EXPECT_LE(memo->cursorRect(last).right(), memo->viewport()->width()) << "the lines are cut off";
    // The name list below it keeps its place in the window.
    auto* list = control<QListWidget>("ListBox1");
    EXPECT_GE(list->geometry().top(), memo->geometry().bottom());
    EXPECT_LE(list->geometry().bottom(), control<QPushButton>("Button5")->geometry().top());
    EXPECT_GE(list->height(), 200);
}

TEST_F(V4Window, StartsOnObjectZeroWithTheNameList) {
    EXPECT_EQ(window.windowTitle(), "Tarvik V4 Graphics import V 0.2 beta");
    auto* form = control<QWidget>("Form1");
    EXPECT_EQ(form->size(), QSize(672, 687));
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(192, 192, 192));
    // The two numbers before the name are the object's first and last byte counted from 1, that is
    // 128 * n + 1 and 128 * n + 128: 1 to 128 here, 12801 to 12928 for object 100.
    EXPECT_EQ(label(), "Sprite: 0  0     1   128  space");
    EXPECT_EQ(control<QLabel>("Label1")->palette().color(QPalette::Window), QColor(0, 255, 0));
    auto* spin = control<kit::NumberField>("SpinEdit1");
    EXPECT_EQ(spin->minimum(), 0);
    EXPECT_EQ(spin->maximum(), 527);
    auto* list = control<QListWidget>("ListBox1");
    // Rows 0 to 528, one more than the number field can reach with its maximum of 527.
    ASSERT_EQ(list->count(), 529);
    EXPECT_EQ(list->item(100)->text(), "100 12801 12928  rockford left 5");
    auto* memo = control<QPlainTextEdit>("Memo1");
    EXPECT_EQ(memo->blockCount(), 16);
    EXPECT_EQ(memo->document()->findBlockByNumber(0).text(), "00 00 00 00 00 00 00 00 ");
    EXPECT_TRUE(memo->font().fixedPitch());
    // The lookup itself is the check: control() records a failure for a widget that does not
    // exist.
    for (const char* name : {"Button2", "Button3", "Button4", "Button5", "Button6", "Image2", "Image3"})
        control<QWidget>(name);
    EXPECT_EQ(control<QPushButton>("Button5")->text(), "Contruct bitmap");
    EXPECT_EQ(control<QWidget>("Image3")->size(), QSize(320, 640));
    EXPECT_EQ(control<QWidget>("Image2")->size(), QSize(65, 65));
}

TEST_F(V4Window, LoadThenBrowseWithPrevNextGoAndTheList) {
    loadFile(3, 1);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].kind, "open");
    EXPECT_EQ(prompts.asked[0].request.filter, "");
    EXPECT_EQ(prompts.asked[0].request.fileName, "obj");
    EXPECT_EQ(window.objects().objectCount(), 3);
    // A load does not refresh the window.
    EXPECT_EQ(control<QPlainTextEdit>("Memo1")->document()->findBlockByNumber(0).text(), "00 00 00 00 00 00 00 00 ");

    click("Button2");  // Prev on 0: nothing
    EXPECT_EQ(window.shownObject(), 0);
    click("Button3");
    EXPECT_EQ(window.shownObject(), 1);
    EXPECT_EQ(label(), "Sprite: 1  1   129   256  stone");
    EXPECT_EQ(control<QPlainTextEdit>("Memo1")->document()->findBlockByNumber(15).text(), "FF FF FF FF FF FF FF FF ");
    EXPECT_EQ(window.workingPicture().pixel(0, 0), qRgb(0, 0, 128));  // colour 15 of paletteA
    const QImage big = control<v4::PictureView>("Image2")->image();
    EXPECT_EQ(big.pixel(0, 0), qRgb(0, 0, 128));
    // The enlargement is fourfold: pixel 15 of the object covers 60 to 63, so 63 is the last
    // coloured position and 64 is still transparent.
    EXPECT_EQ(big.pixel(63, 63), qRgb(0, 0, 128));
    EXPECT_EQ(qAlpha(big.pixel(64, 64)), 0);
    // Next goes as far as the extra object 3 and no further.
    click("Button3");
    click("Button3");
    click("Button3");
    // From object 1, three presses would give 4 without the limit. Objects 0 to 2 hold data; 3
    // stands one past them and shows as colour 0.
    EXPECT_EQ(window.shownObject(), 3);
    EXPECT_EQ(window.workingPicture().pixel(5, 5), qRgb(0, 0, 0));

    auto* spin = control<kit::NumberField>("SpinEdit1");
    // Go is bound by the field's range and not by the three objects loaded: 79 is shown, 600 is
    // held to 527, and text that is no number counts as 0. The 2 comes last because the pixel
    // check after the loop needs object 2.
    for (auto [typed, shown] : std::vector<std::pair<QString, int>>{{"79", 79}, {"600", 527}, {"abc", 0}, {"2", 2}}) {
        spin->editor()->setText(typed);
        click("Button4");
        EXPECT_EQ(window.shownObject(), shown) << typed.toStdString();
    }
    EXPECT_EQ(window.workingPicture().pixel(0, 0), qRgb(255, 255, 255));  // colour 1 of paletteA

    // Mouse events sent to the list need real item positions, so the window has to be on screen
    // and row 100 scrolled into view before its rectangle is taken.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* list = control<QListWidget>("ListBox1");
    list->scrollToItem(list->item(100));
    const QRect r = list->visualItemRect(list->item(100));
    // An item view takes a double click only for the item pressed before it; the single click
    // first makes sure of that.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(window.shownObject(), 100);
    EXPECT_EQ(label(), "Sprite: 100 100 12801 12928  rockford left 5");
}

// The number field always reads the object shown, whichever way it was reached.
TEST_F(V4Window, TheNumberFieldShowsTheObjectShown) {
    loadFile(600, 1);
    auto* spin = control<kit::NumberField>("SpinEdit1");
    click("Button3");
    click("Button3");
    EXPECT_EQ(window.shownObject(), 2);
    EXPECT_EQ(spin->value(), 2);
    click("Button2");
    EXPECT_EQ(spin->value(), 1);
    auto* list = control<QListWidget>("ListBox1");
    emit list->itemDoubleClicked(list->item(40));
    EXPECT_EQ(window.shownObject(), 40);
    EXPECT_EQ(spin->value(), 40);
    click("Button5");  // a construction leaves the field as it leaves the label
    // Construction runs through objects 0 to 599 and ends on the extra one, 600, which is above
    // the field's maximum of 527.
    EXPECT_EQ(window.shownObject(), 600);
    EXPECT_EQ(spin->value(), 40);
}

TEST_F(V4Window, ConstructThenPickAnObjectOnTheSheet) {
    loadFile(528, 123);
    click("Button3");
    const QString before = label();
    click("Button5");
    // The label stays; the selection ends on the last object built (the extra one, 528).
    EXPECT_EQ(label(), before);
    EXPECT_EQ(window.shownObject(), 528);
    const QImage sheet = control<v4::PictureView>("Image3")->image();
    // The sheet has 20 cells of 16 pixels to a row: 123 = 6 * 20 + 3 gives column 3 of row 6, and
    // 528 = 26 * 20 + 8 gives (128, 416).
    EXPECT_EQ(sheet.pixel(16 * 3, 16 * 6), qRgb(0, 0, 128));       // object 123, all colour 15
    EXPECT_EQ(sheet.pixel(0, 0), qRgb(255, 255, 255));             // object 0, colour 1 of paletteA
    EXPECT_EQ(sheet.pixel(16 * 19, 16 * 4), qRgb(221, 221, 221));  // object 99, colour 1 of paletteB
    EXPECT_EQ(sheet.pixel(128, 416), qRgb(0, 0, 0));               // object 528 from zeros

    QTest::mouseClick(control<QWidget>("Image3"), Qt::LeftButton, {}, QPoint(50, 100));
    EXPECT_EQ(window.shownObject(), 123);
    EXPECT_EQ(control<kit::NumberField>("SpinEdit1")->value(), 123);
    EXPECT_EQ(label(), "Sprite: 123 123 15745 15872  eat dirt down 3");
    // Column 18 of row 39 would be object 798; the press is held to 527.
    QTest::mouseClick(control<QWidget>("Image3"), Qt::LeftButton, {}, QPoint(300, 630));
    EXPECT_EQ(window.shownObject(), 527);
}

// A bitmap chosen in the dialog may be any file of the folder: the dialog asks before it
// replaces one that exists, from the button and from the menu alike.
TEST_F(V4Window, SaveBitmapAsksBeforeReplacingAFile) {
    loadFile(10);
    click("Button5");
    // The load has used up the only path queued, so both dialogs end as cancelled and only their
    // requests are looked at.
    click("Button6");
    ASSERT_EQ(prompts.asked.back().kind, "save");
    EXPECT_TRUE(prompts.asked.back().request.confirmOverwrite);
    control<QAction>("FileSave")->trigger();
    ASSERT_EQ(prompts.asked.back().kind, "save");
    EXPECT_TRUE(prompts.asked.back().request.confirmOverwrite);
}

TEST_F(V4Window, SaveWritesTheSheetAndReportsFailures) {
    loadFile(10);
    click("Button5");
    const QString target = QString::fromStdString((dir / "sheet.bmp").string());
    prompts.files.push_back(target);
    click("Button6");
    EXPECT_EQ(prompts.asked.back().kind, "save");
    EXPECT_EQ(prompts.asked.back().request.filter, "Bitmap|*.bmp");
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join("\n").toStdString();
    EXPECT_EQ(dir.read("sheet.bmp"), v4::encodeSheet(window.sheet()));

    // Cancel: nothing written, nothing said.
    prompts.clear();
    click("Button6");
    EXPECT_TRUE(prompts.messages().isEmpty());

    // A failing save leaves the previous file and says so.
    const kit::Bytes before = dir.read("sheet.bmp");
    // The new sheet differs from the saved one at least in object 0, which now has colour 15
    // instead of 1, so a file replaced after all would be noticed.
    loadFile(3, 0);
    click("Button5");
    kit::testing::failSave = [](const std::filesystem::path&) { return true; };
    prompts.files.push_back(target);
    click("Button6");
    // The hook is global. It is reset before the assertions, since a failing ASSERT leaves the
    // test at once and would carry the hook into later tests.
    kit::testing::failSave = nullptr;
    ASSERT_EQ(prompts.errors().size(), 1);
    EXPECT_TRUE(prompts.errors()[0].contains("sheet.bmp")) << prompts.errors()[0].toStdString();
    EXPECT_EQ(dir.read("sheet.bmp"), before);
}

TEST_F(V4Window, LoadingAMissingFileNamesIt) {
    prompts.files.push_back(QString::fromStdString((dir / "nothere").string()));
    click("Button1");
    ASSERT_EQ(prompts.errors().size(), 1);
    EXPECT_TRUE(prompts.errors()[0].contains("nothere")) << prompts.errors()[0].toStdString();
    EXPECT_EQ(window.objects().objectCount(), 0);
}

}  // namespace

namespace {

// Scrolls with no margin, then translates the widget's rectangle into viewport coordinates; all of
// it has to lie inside, so a partly hidden button counts as not reachable.
bool reachable(QScrollArea* scroll, QWidget* w) {
    scroll->ensureWidgetVisible(w, 0, 0);
    return scroll->viewport()->rect().contains(QRect(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size()));
}

}  // namespace

// On a 1280 x 720 screen with a panel, and with larger fonts on 1366 x 768, the window is
// smaller than the form: the form scrolls and the bottom buttons can be reached.
TEST_F(V4Window, TheFormScrollsInASmallerWindow) {
    EXPECT_LE(window.minimumSize().width(), 1280);
    EXPECT_LE(window.minimumSize().height(), 720);
    // It starts within the screen's free area.
    EXPECT_TRUE(window.screen()->availableGeometry().size().expandedTo(window.size()) ==
                window.screen()->availableGeometry().size());
    EXPECT_EQ(kit::testing::unnamedPictureButtons(&window), QStringList{});
    // The form is 672 x 687: the first two sizes fall short of it in height alone, the last in
    // both directions.
    for (const QSize size : {QSize(1280, 720 - 48), QSize(672, 600), QSize(500, 400)}) {
        window.resize(size);
        window.show();
        QApplication::processEvents();
        EXPECT_EQ(window.size(), size);
        auto* scroll = control<QScrollArea>("FormScroll");
        for (const char* name : {"Button5", "Button6", "Button1", "SpinEdit1"})
            EXPECT_TRUE(reachable(scroll, control<QWidget>(name)))
                << name << " at " << size.width() << "x" << size.height();
        EXPECT_EQ(control<QWidget>("Form1")->size(), QSize(672, 687));
    }
}

TEST_F(V4Window, AFileGivenOrDroppedLoadsAsLoadObjDoesAndIsListed) {
    // 200 bytes hold one whole object of 128; the 72 left over do not count as one.
    kit::Bytes data(200, 0);
    for (int i = 0; i < 32; ++i) data[static_cast<std::size_t>(i)] = 0xFF;
    dir.write("objects", data);
    window.openFile(QString::fromStdString((dir / "objects").string()));
    EXPECT_TRUE(prompts.asked.empty()) << prompts.messages().join('\n').toStdString();
    EXPECT_EQ(window.objects().objectCount(), 1);
    QApplication::processEvents();
    EXPECT_EQ(window.recentFiles().files(), QStringList{QString::fromStdString((dir / "objects").string())});
    EXPECT_TRUE(std::filesystem::exists(dir / "V4import.bdi"));

    // Dropped from the file manager: the same way.
    dir.write("more", kit::Bytes(400, 0));
    // The events keep only a pointer to this data, so it has to outlive both of them.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString((dir / "more").string()))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    QApplication::processEvents();
    EXPECT_EQ(window.objects().objectCount(), 3);
    QApplication::processEvents();
    EXPECT_EQ(window.recentFiles().files().size(), 2);

    window.openFile(QString::fromStdString((dir / "missing").string()));
    EXPECT_EQ(prompts.errors().size(), 1);
    EXPECT_EQ(window.objects().objectCount(), 3);
    QApplication::processEvents();
    EXPECT_EQ(window.recentFiles().files().size(), 2);

    // The menu: Load obj, Open Recent, Save bitmap, Quit; Help.
    auto* file = control<QMenu>("File1");
    QStringList texts;
    // Separators are written as a dash so that the comparison checks their place too.
    for (QAction* a : file->actions()) texts << (a->isSeparator() ? QString("-") : a->text());
    EXPECT_EQ(texts, (QStringList{"&Load obj...", "Open &Recent", "&Save bitmap...", "-", "&Quit"}));
    EXPECT_EQ(control<QAction>("FileOpen")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    control<QAction>("HelpAbout1")->trigger();
    ASSERT_EQ(prompts.asked.back().kind, "information");
    EXPECT_TRUE(prompts.asked.back().text.startsWith("Tarvik V4 Graphics import V 0.2 beta"));
}

// The title names the object file read; About names the program alone.
TEST_F(V4Window, TheTitleNamesTheObjectFileRead) {
    const QString caption = "Tarvik V4 Graphics import V 0.2 beta";
    loadFile(3);
    EXPECT_EQ(window.windowTitle(), "obj - " + caption);
    dir.write("objects", kit::Bytes(200, 0));
    window.openFile(QString::fromStdString((dir / "objects").string()));
    EXPECT_EQ(window.windowTitle(), "objects - " + caption);
    // A read that fails has left nothing of the file before: no file is named.
    prompts.files.push_back(QString::fromStdString((dir / "nothere").string()));
    click("Button1");
    ASSERT_EQ(prompts.errors().size(), 1);
    EXPECT_EQ(window.windowTitle(), caption);
    control<QAction>("HelpAbout1")->trigger();
    // The line break right after the caption shows that no file name was joined to it, although
    // files were loaded before.
    EXPECT_TRUE(prompts.asked.back().text.startsWith(caption + "\n")) << prompts.asked.back().text.toStdString();
}
