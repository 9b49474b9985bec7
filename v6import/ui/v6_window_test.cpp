/*
 * Drives a V6ImportWindow as a user would, through child widgets found by object name, and checks
 * the dump, enlargement, sheet, title and prompts that result. Prompts are answered from a script
 * and recorded, so no dialog waits for a person. The pattern files make pixel values predictable:
 * the numbers expected here follow (sprite + x + y) mod 16 for ECS and mod 64 for AGA. A test
 * queues a file name, clicks or sets a value, then reads the widgets or the importer behind them.
 * Renaming a widget or altering the pattern therefore breaks these tests even when the window
 * works.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include "common/testing/scripted_prompts.h"
#include "common/testing/temp_dir.h"
#include "common/testing/window_checks.h"
#include "common/ui/number_field.h"
#include "v6import/core/test_graphics.h"
#include "v6import/core/v6_palette.h"
#include "v6import/ui/picture_box.h"
#include "v6import/ui/save_path.h"
#include "v6import/ui/v6_window.h"

using namespace v6import;
using v6import::testing::patternFile;

namespace {

// Turns a palette entry into an opaque QColor, so it compares directly with a colour read back
// from a picture.
QColor rgb(const kit::Rgb& c) { return QColor(c.r, c.g, c.b); }

// Gives every test a fresh folder, script and window. Member order matters: cwd is built from
// dir's path, and destruction runs in reverse, so the window goes before the prompts it holds by
// reference and before the folder it saves into.
struct V6WindowTest : ::testing::Test {
    kit::testing::TempDir dir;
    kit::testing::ScopedCwd cwd{dir.path()};
    kit::testing::ScriptedPrompts prompts;
    std::unique_ptr<V6ImportWindow> window;

    void SetUp() override {
        dir.write("Gfx-ECS", patternFile(DecodeMode::ECS));
        dir.write("Gfx-AGA", patternFile(DecodeMode::AGA));
        // The save path is given explicitly so that a test that saves writes into the temporary
        // folder and can read the sheet back from there.
        window = std::make_unique<V6ImportWindow>(prompts, QString::fromStdString((dir / "Pello.bmp").string()));
    }

    template <class T>
    T* get(const char* name) {
        // findChild searches the whole tree below the window, so nesting does not matter. The
        // check is EXPECT because ASSERT cannot be used in a function that returns a value; a
        // missing widget is reported by name, but the caller still receives null.
        T* w = window->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // The answer must be queued before the click, because click() runs the button's handler,
    // prompt included, before it returns.
    void open(const char* button, const std::string& file) {
        prompts.files.push_back(QString::fromStdString((dir / file).string()));
        get<QPushButton>(button)->click();
    }
    // value(y) yields an empty string for a line that does not exist, so a short dump fails the
    // comparison instead of stopping the run.
    QString memoLine(int y) { return get<QPlainTextEdit>("Memo1")->toPlainText().split('\n').value(y); }
    // Reads the enlargement as painted: 128 pixels show 16, so sprite pixel (x, y) starts at (8x,
    // 8y).
    QColor enlargedAt(int x, int y) { return QColor(get<PictureBox>("Image2")->grab().toImage().pixel(x, y)); }
    QColor sheetAt(int x, int y) { return QColor(get<PictureBox>("Image3")->image().pixel(x, y)); }
    // Sends the move straight to the widget, with no button held; the window need not be shown and
    // the real pointer is not involved.
    void pointAt(int x, int y) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), QPointF(x, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(get<PictureBox>("Image2"), &move);
    }
};

}  // namespace

TEST_F(V6WindowTest, StartsWithItsControls) {
    EXPECT_EQ(window->windowTitle(), "Tarvik V6 Graphics import v 0.2 beta");
    EXPECT_EQ(get<QWidget>("Form1")->size(), QSize(510, 681));
    const std::pair<const char*, const char*> buttons[] = {
        {"Button3", "Open ECS"}, {"Button4", "Open AGA"}, {"Button2", "Construct Bitmap"}, {"Button1", "Save Bitmap"}};
    for (auto [name, text] : buttons) EXPECT_EQ(get<QPushButton>(name)->text(), text);
    // Only the existence of the panels is checked, by the expectation inside get.
    for (const char* panel : {"Panel1", "Panel2", "Panel3"}) get<QWidget>(panel);
    auto* spin = get<kit::NumberField>("SpinEdit1");
    EXPECT_EQ(spin->minimum(), 0);
    EXPECT_EQ(spin->maximum(), 1000);
    EXPECT_EQ(spin->value(), 0);
    EXPECT_EQ(get<QWidget>("Image2")->size(), QSize(128, 128));
    EXPECT_EQ(get<QLabel>("Label1")->text(), "...");
    EXPECT_TRUE(get<QPlainTextEdit>("Memo1")->font().fixedPitch());
    EXPECT_EQ(get<QScrollArea>("ScrollBox1")->size(), QSize(385, 361));
    EXPECT_EQ(get<QWidget>("Image3")->size(), QSize(320, 1280));
    EXPECT_TRUE(get<QRadioButton>("ECS")->isChecked());
    // isHidden is asked rather than isVisible, which would be false for every child here because
    // the window has not been shown.
    EXPECT_TRUE(get<QRadioButton>("ECS")->isHidden());
    EXPECT_TRUE(get<QRadioButton>("AGA")->isHidden());
    EXPECT_TRUE(get<QWidget>("Image1")->isHidden());
    // The fixed place of the saved sheet.
    EXPECT_TRUE(sheetSavePath().endsWith("/Pello.bmp"));
}

TEST_F(V6WindowTest, OpenOffersTheKindsFileAndCancelChangesNothing) {
    get<QPushButton>("Button3")->click();  // unscripted: cancelled
    get<QPushButton>("Button4")->click();
    // An ASSERT, since the lines below index both entries.
    ASSERT_EQ(prompts.asked.size(), 2u);
    EXPECT_EQ(prompts.asked[0].kind, "open");
    EXPECT_EQ(prompts.asked[0].request.fileName, "Gfx-ECS");
    EXPECT_TRUE(prompts.asked[0].request.filter.isEmpty());
    EXPECT_EQ(prompts.asked[1].request.fileName, "Gfx-AGA");
    EXPECT_EQ(window->importer().decodeMode, DecodeMode::ECS);
    EXPECT_TRUE(prompts.errors().isEmpty());
    // The dump is still that of an empty sprite; sprite 0 of the pattern file would begin 00, 01.
    EXPECT_TRUE(memoLine(0).startsWith("00  00  "));
}

TEST_F(V6WindowTest, BrowsingShowsDumpEnlargementAndReadout) {
    open("Button3", "Gfx-ECS");
    EXPECT_EQ(memoLine(0), "00  01  02  03  04  05  06  07  08  09  10  11  12  13  14  15  ");
    EXPECT_EQ(memoLine(15).left(8), "15  00  ");
    get<kit::NumberField>("SpinEdit1")->setValue(20);
    EXPECT_EQ(window->importer().currentSprite, 20);
    EXPECT_EQ(memoLine(0).left(8), "04  05  ");  // 20 mod 16
    const kit::Palette256& pal = window->importer().palette;
    EXPECT_EQ(enlargedAt(0, 0), rgb(pal[4]));
    EXPECT_EQ(enlargedAt(8, 0), rgb(pal[5]));
    // The last screen pixel belongs to sprite pixel (15, 15), whose value is 50 mod 16 = 2.
    EXPECT_EQ(enlargedAt(127, 127), rgb(pal[(20 + 30) % 16]));

    pointAt(127, 127);
    EXPECT_EQ(get<QLabel>("Label1")->text(), "15,15: color: 2");
    // 9 / 8 = 1 and 17 / 8 = 2, so this is pixel (1, 2): 20 + 1 + 2 = 23, and 23 mod 16 = 7.
    pointAt(9, 17);
    EXPECT_EQ(get<QLabel>("Label1")->text(), "1,2: color: 7");

    // Numbers past the last sprite show an empty sprite.
    get<kit::NumberField>("SpinEdit1")->setValue(900);
    EXPECT_EQ(memoLine(3), QString("00  ").repeated(16));
}

TEST_F(V6WindowTest, PressOnTheSheetSelectsTheSpriteUnderIt) {
    // The sheet holds 20 sprites of 16 pixels a row: x 50 is column 3, y 100 is row 6, and 6 * 20
    // + 3 = 123.
    QTest::mousePress(get<QWidget>("Image3"), Qt::LeftButton, {}, QPoint(50, 100));
    EXPECT_EQ(get<kit::NumberField>("SpinEdit1")->value(), 123);
    // Column 18 of row 79 would be sprite 1598, which the number field limits to its maximum of
    // 1000.
    QTest::mousePress(get<QWidget>("Image3"), Qt::LeftButton, {}, QPoint(300, 1270));
    EXPECT_EQ(get<kit::NumberField>("SpinEdit1")->value(), 1000);
}

TEST_F(V6WindowTest, ConstructThenSaveWritesTheSheet) {
    open("Button3", "Gfx-ECS");
    get<kit::NumberField>("SpinEdit1")->setValue(7);
    get<QPushButton>("Button2")->click();
    // Constructing leaves the last of the 779 sprites selected, whatever was chosen before.
    EXPECT_EQ(get<kit::NumberField>("SpinEdit1")->value(), 778);
    EXPECT_EQ(memoLine(0).left(4), QString("%1  ").arg(778 % 16, 2, 10, QChar('0')));
    const kit::Palette256& pal = window->importer().palette;
    EXPECT_EQ(sheetAt(0, 16), rgb(pal[20 % 16]));
    // Sprite 778 lies in row 38, column 18, so its corner is at (288, 608). The next cell has no
    // sprite and stays black.
    EXPECT_EQ(sheetAt(288, 608), rgb(pal[778 % 16]));
    EXPECT_EQ(sheetAt(304, 608), QColor(0, 0, 0));

    get<QPushButton>("Button1")->click();
    // The one recorded prompt is the opening of the file; an error message would have been counted
    // too.
    EXPECT_TRUE(prompts.asked.size() == 1u) << "saving asks nothing";
    // A second importer does the same work without a window, so the saved file is compared byte
    // for byte with the core's own result.
    V6Importer expected;
    expected.readGraphics(dir / "Gfx-ECS");
    expected.constructSheet();
    EXPECT_EQ(dir.read("Pello.bmp"), expected.sheet.toBmp());
}

TEST_F(V6WindowTest, SaveIntoAMissingFolderShowsTheError) {
    V6ImportWindow lost(prompts, QString::fromStdString((dir / "nowhere" / "Pello.bmp").string()));
    lost.findChild<QPushButton*>("Button1")->click();
    ASSERT_EQ(prompts.errors().size(), 1);
    EXPECT_TRUE(prompts.errors()[0].startsWith("Cannot save " + QString::fromStdString((dir / "nowhere").string())));
}

TEST_F(V6WindowTest, ShortFileFailsNamingItAndKeepsTheView) {
    open("Button3", "Gfx-ECS");
    get<kit::NumberField>("SpinEdit1")->setValue(3);
    const QString before = get<QPlainTextEdit>("Memo1")->toPlainText();
    // 128 bytes are exactly one ECS sprite of 4 planes of 32 bytes, while 779 * 128 = 99712 are
    // needed. With every bit set, each pixel has all four plane bits, which is 15.
    dir.write("short", kit::Bytes(128, 0xFF));
    open("Button3", "short");
    ASSERT_EQ(prompts.errors().size(), 1);
    EXPECT_EQ(prompts.errors()[0],
              QString::fromStdString((dir / "short").string()) +
                  " ends before its 779 sprites are complete (99712 bytes are needed, it has 128)");
    EXPECT_EQ(get<QPlainTextEdit>("Memo1")->toPlainText(), before);
    // The bytes that were read stay: sprite 0 is now all 15.
    get<kit::NumberField>("SpinEdit1")->setValue(0);
    EXPECT_EQ(memoLine(0), QString("15  ").repeated(16));
}

TEST_F(V6WindowTest, AgaFilesShowSixPlanesAndTheHiddenOptionRenewsThePalette) {
    open("Button4", "Gfx-AGA");
    EXPECT_TRUE(get<QRadioButton>("AGA")->isChecked());
    EXPECT_EQ(window->importer().palette, startupPalette());  // opening keeps the colours
    get<kit::NumberField>("SpinEdit1")->setValue(40);
    EXPECT_EQ(memoLine(15).right(8), QString("05  06  "));  // (40 + 14 + 15) and (40 + 15 + 15) mod 64

    // The detour through ECS is needed: checking a radio button that is already checked signals
    // nothing, so AGA must first lose its mark before choosing it can renew the palette.
    get<QRadioButton>("ECS")->setChecked(true);
    EXPECT_EQ(window->importer().decodeMode, DecodeMode::ECS);
    EXPECT_EQ(memoLine(0), QString("00  ").repeated(16));  // no ECS file read yet

    get<QRadioButton>("AGA")->setChecked(true);
    const kit::Palette256& pal = window->importer().palette;
    EXPECT_EQ(window->importer().decodeMode, DecodeMode::AGA);
    EXPECT_NE(pal, startupPalette());
    EXPECT_EQ(pal[1], (kit::Rgb{255, 255, 255}));
    EXPECT_EQ(pal[6], (kit::Rgb{204, 204, 204}));
    // Sprite 40 pixel (0, 0) is 40: drawn in the renewed palette.
    EXPECT_EQ(enlargedAt(0, 0), rgb(pal[40]));
}

// On a 1280 x 720 screen with a panel, and with larger fonts on 1366 x 768, the window is
// smaller than the form: the form scrolls and the bottom buttons can be reached.
TEST_F(V6WindowTest, TheFormScrollsInASmallerWindow) {
    EXPECT_LE(window->minimumSize().width(), 1280);
    EXPECT_LE(window->minimumSize().height(), 720);
    // It starts within the screen's free area.
    EXPECT_TRUE(window->screen()->availableGeometry().size().expandedTo(window->size()) ==
                window->screen()->availableGeometry().size());
    EXPECT_EQ(kit::testing::unnamedPictureButtons(window.get()), QStringList{});
    // The form is 681 high, so even the first size, 672 high, has to scroll; the last is too small
    // both ways.
    for (const QSize size : {QSize(1280, 720 - 48), QSize(510, 600), QSize(400, 400)}) {
        window->resize(size);
        window->show();
        QApplication::processEvents();
        // Fails if a minimum size keeps the window larger than asked.
        EXPECT_EQ(window->size(), size);
        auto* scroll = get<QScrollArea>("FormScroll");
        for (const char* name : {"Button1", "Button2", "ScrollBox1"}) {
            QWidget* w = get<QWidget>(name);
            scroll->ensureWidgetVisible(w, 0, 0);
            // The widget's rectangle is taken in viewport coordinates, so it must lie wholly in
            // view, not merely touch it.
            const QRect at(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(scroll->viewport()->rect().contains(at))
                << name << " at " << size.width() << "x" << size.height();
        }
        EXPECT_EQ(get<QWidget>("Form1")->size(), QSize(510, 681));
    }
}

TEST_F(V6WindowTest, AFileGivenOpensAsAgaWhenItsNameSaysSoAndIsListed) {
    EXPECT_TRUE(V6ImportWindow::isAgaFile("/x/gfx-aga"));
    // Only the file's own name counts; a folder called aga does not make the file AGA.
    EXPECT_FALSE(V6ImportWindow::isAgaFile("/aga/Gfx-ECS"));
    dir.write("My-AGA", patternFile(DecodeMode::AGA));
    window->openFile(QString::fromStdString((dir / "My-AGA").string()));
    EXPECT_TRUE(prompts.asked.empty()) << prompts.messages().join('\n').toStdString();
    EXPECT_TRUE(window->importer().agaChosen);
    window->openFile(QString::fromStdString((dir / "Gfx-ECS").string()));
    EXPECT_FALSE(window->importer().agaChosen);
    EXPECT_TRUE(prompts.asked.empty()) << prompts.messages().join('\n').toStdString();
    QApplication::processEvents();
    // The file opened last comes first.
    EXPECT_EQ(window->recentFiles().files(), (QStringList{QString::fromStdString((dir / "Gfx-ECS").string()),
                                                          QString::fromStdString((dir / "My-AGA").string())}));
    // Both kinds under File; Save is the fixed-path save.
    QStringList texts;
    // Separators have no text of their own to compare, so they are written as a dash.
    for (QAction* a : get<QMenu>("File1")->actions()) texts << (a->isSeparator() ? QString("-") : a->text());
    EXPECT_EQ(texts, (QStringList{"&Open ECS...", "Open &AGA...", "Open &Recent", "&Save Bitmap", "-", "&Quit"}));
}

// The title names the graphics file read, and keeps it when a read fails and keeps the view;
// About names the program alone.
TEST_F(V6WindowTest, TheTitleNamesTheGraphicsFileRead) {
    const QString caption = "Tarvik V6 Graphics import v 0.2 beta";
    EXPECT_EQ(window->windowTitle(), caption);
    open("Button3", "Gfx-ECS");
    EXPECT_EQ(window->windowTitle(), "Gfx-ECS - " + caption);
    dir.write("short", kit::Bytes(128, 0xFF));
    open("Button3", "short");
    ASSERT_EQ(prompts.errors().size(), 1);
    EXPECT_EQ(window->windowTitle(), "Gfx-ECS - " + caption);
    open("Button4", "Gfx-AGA");
    EXPECT_EQ(window->windowTitle(), "Gfx-AGA - " + caption);
    get<QAction>("HelpAbout1")->trigger();
    // The line break right after the caption shows that no file name was added, though Gfx-AGA is
    // open.
    EXPECT_TRUE(prompts.asked.back().text.startsWith(caption + "\n")) << prompts.asked.back().text.toStdString();
}
