// The level page's tools: palette, yam boxes, score panel, diamonds field, save, clear and
// the properties panel.
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QTabWidget>
#include <QTest>

#include "animed/levels/core/native_map.h"
#include "animed/levels/ui/level_page_fixture.h"
#include "animed/levels/ui/object_palette.h"
#include "animed/levels/ui/properties_panel.h"
#include "animed/levels/ui/score_panel.h"
#include "animed/levels/ui/yam_editor.h"
#include "common/core/file_io.h"

using namespace levels_test;

namespace {

class LevelToolsTest : public PageTest {};

TEST_F(LevelToolsTest, PaletteDrawsEditorImagesAndTheClickShowsTheHomeImage) {
    // The first lookup gives the image for the list and the second the one for the picture after a
    // click. Code 4 has a different image in each, code 5 names an image the library does not
    // have, and -1 means there is none, so the strip cell is used.
    page->objectPicker().setImageLookup([](int code) { return code == 4 ? 1 : (code == 5 ? 99 : -1); },
                                        [](int code) { return code == 4 ? 2 : -1; });
    page->fileCommands().openLevels();
    auto* list = child<ObjectPalette>("ListBox1");
    EXPECT_EQ(list->count(), 255);
    EXPECT_EQ(list->visualItemRect(list->item(3)).height(), 40);

    QImage entry(40, 200, QImage::Format_RGB32);
    entry.fill(Qt::white);
    {
        QPainter p(&entry);
        list->drawItem(p, 4, QRect(0, 40, 40, 40));   // library image 1 at its own size
        list->drawItem(p, 5, QRect(0, 80, 40, 40));   // no such image: nothing
        list->drawItem(p, 6, QRect(0, 120, 40, 40));  // no animation record known: the strip cell
    }
    // The image is 32 pixels square and the entry 40, so from the top at 40 it covers rows 40 to
    // 71 and columns 0 to 31. Pixel (35, 45) lies to the right of it and must stay white.
    EXPECT_EQ(entry.pixel(0, 40), libraryColor(1));
    EXPECT_EQ(entry.pixel(31, 71), libraryColor(1));
    EXPECT_EQ(entry.pixel(35, 45), qRgb(255, 255, 255)) << "the background is not filled";
    EXPECT_EQ(entry.pixel(5, 85), qRgb(255, 255, 255));
    EXPECT_EQ(entry.pixel(5, 125), stripColor(6));

    list->setCurrentRow(4);
    EXPECT_EQ(page->objectPicker().selectedObject(), 4);
    const QImage picture = child<QLabel>("Image2")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(picture.size(), QSize(32, 32));
    // The picture shows library image 2, from the second lookup, while the list drew image 1 for
    // the same code.
    EXPECT_EQ(picture.pixel(16, 16), libraryColor(2));
}

TEST_F(LevelToolsTest, YamBoxesShowAndEditPatternsOneToFour) {
    openWithLevel1(10, 10);
    // The arguments are pattern, column, row and object. Pattern 2 is drawn in PaintBox3 and
    // pattern 4 in PaintBox5, in cells of 16 pixels, so column 3, row 1 begins at (48, 16).
    header(1).setYam(2, 3, 1, 13);
    header(1).setYam(4, 1, 3, 200);
    page->drawLevel();
    auto* box3 = child<YamBox>("PaintBox3");
    EXPECT_EQ(box3->backing().pixel(3 * 16 + 2, 1 * 16 + 2), stripColor(13));
    EXPECT_EQ(child<YamBox>("PaintBox5")->backing().pixel(16 + 15, 3 * 16 + 15), stripColor(200));

    page->objectPicker().selectObject(9);
    // The click at (20, 40) falls in column 20 / 16 = 1 and row 40 / 16 = 2.
    QTest::mouseClick(box3, Qt::LeftButton, Qt::NoModifier, QPoint(20, 40));
    EXPECT_EQ(header(1).bytes[15], 9) << "pattern 2, column 1, row 2";
    EXPECT_EQ(box3->backing().pixel(16 + 8, 32 + 8), stripColor(9));

    const levels::LevelHeader before = header(1);
    // The pattern takes columns and rows 1 to 3, which is pixels 16 to 63. These points fall in
    // column 0, row 0, column 4 and row 4, just around it. The right click after them hits the
    // middle cell, where that button must change nothing.
    for (QPoint p : {QPoint(5, 40), QPoint(40, 5), QPoint(64, 40), QPoint(40, 70)})
        QTest::mouseClick(box3, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseClick(box3, Qt::RightButton, Qt::NoModifier, QPoint(40, 40));
    EXPECT_TRUE(header(1) == before);
}

TEST_F(LevelToolsTest, ScoreBoxesStoreTheirLowBits) {
    openWithLevel1(10, 10);
    auto* key = child<kit::NumberField>("KeyEdit");
    auto* magic = child<kit::NumberField>("MagicTimeEdit");
    key->editor()->setText("300");
    magic->editor()->setText("300");
    // The key score is one byte, so 300 is stored as 300 - 256 = 44, while the two-byte magic time
    // holds 300 whole.
    EXPECT_EQ(header(1).u8(levels::field::keyScore), 44);
    EXPECT_EQ(header(1).u16(levels::field::magicTime), 300);
    child<kit::NumberField>("WheelEdit")->editor()->setText("70000");
    EXPECT_EQ(header(1).u16(levels::field::wheelTime), 70000 - 65536);
    child<kit::NumberField>("ShipEdit")->editor()->setText("-1");
    // The low byte of -1 has every bit set, which reads back as 255.
    EXPECT_EQ(header(1).u8(levels::field::shipScore), 255);
    // Text that is not a number stores 0, over a value the field held before.
    child<kit::NumberField>("NutEdit")->editor()->setText("9");
    ASSERT_EQ(header(1).u8(levels::field::nutScore), 9);
    child<kit::NumberField>("NutEdit")->editor()->setText("lots");
    EXPECT_EQ(header(1).u8(levels::field::nutScore), 0);

    // Every box is tied to its own field, and a refresh shows the current level.
    for (std::size_t i = 0; i < ScorePanel::kBoxes.size(); ++i) {
        const auto& b = ScorePanel::kBoxes[i];
        // Each box gets a value of its own, so two boxes tied to the wrong fields would show up.
        // Values from 1000 do not fit in a byte, which also tells a wide field from a narrow one.
        if (b.wide) header(2).setU16(b.offset, static_cast<std::uint16_t>(1000 + i));
        else header(2).setU8(b.offset, static_cast<std::uint8_t>(100 + i));
    }
    // The values were written straight into level 2's header, so the boxes show them only after
    // the change of level refreshes the panel.
    page->navigation().goToNextLevel();
    for (std::size_t i = 0; i < ScorePanel::kBoxes.size(); ++i) {
        const auto& b = ScorePanel::kBoxes[i];
        EXPECT_EQ(child<kit::NumberField>(b.name)->value(), b.wide ? int(1000 + i) : int(100 + i)) << b.name;
    }
    EXPECT_EQ(header(1).u8(levels::field::keyScore), 44) << "level 1 kept its values";
}

TEST_F(LevelToolsTest, DiamondsFieldTakesWholeNumbersOnly) {
    openWithLevel1(10, 10);
    auto* edit = child<QLineEdit>("Edit1");
    edit->setText("30");
    EXPECT_EQ(header(1).diamondsToCollect(), 30);
    QTest::mouseClick(child<QPushButton>("Button28"), Qt::LeftButton);
    // The score panel's box shows the same header value that was typed into the diamonds field.
    EXPECT_EQ(child<kit::NumberField>("CollectEdit")->value(), 30);

    edit->setText("3x");
    EXPECT_EQ(prompts.errors(), QStringList{"\"3x\" is not a whole number"});
    EXPECT_EQ(header(1).diamondsToCollect(), 30);
    edit->setText("");
    // Empty text adds no second error and keeps the 30, so the user can clear the field before
    // typing a new number.
    EXPECT_EQ(prompts.errors().size(), 1);
    EXPECT_EQ(header(1).diamondsToCollect(), 30);
    edit->setText("260");
    // The count is kept in one byte: 260 - 256 = 4.
    EXPECT_EQ(header(1).diamondsToCollect(), 4);
}

TEST_F(LevelToolsTest, EverySaveButtonWritesTheSet) {
    openWithLevel1(3, 2);
    // Saving replaces kYamRandom by kYamUp. The test looks for this in the file read back, in the
    // open set and in the drawn box.
    header(1).setYam(1, 1, 1, levels::kYamRandom);
    set().cell(1, 2, 1) = 13;
    int n = 0;
    for (const char* name : {"SpeedButton2", "SpeedButton3", "SpeedButton4"}) {
        const std::string file = "saved" + std::to_string(++n) + ".map";
        prompts.clear();
        // The file name is queued as the answer to the save dialog, after the clear that drops
        // what the round before recorded.
        prompts.files.push_back(QString::fromStdString((dir / file).string()));
        QTest::mouseClick(child<QToolButton>(name), Qt::LeftButton);
        ASSERT_EQ(prompts.asked.size(), 1u) << name;
        EXPECT_EQ(prompts.asked[0].kind, "save");
        EXPECT_EQ(prompts.asked[0].text, "Mirk Boulderdash|*.map");
        EXPECT_TRUE(prompts.asked[0].request.defaultSuffix.isEmpty());
        // A fresh set is filled from the file, so the checks below cannot pass on values left in
        // the open document.
        levels::LevelSet back;
        levels::readNativeMap(dir / file, back);
        EXPECT_EQ(back.cell(1, 2, 1), 13);
        EXPECT_EQ(back.header(1).yam(1, 1, 1), levels::kYamUp);
    }
    EXPECT_EQ(header(1).yam(1, 1, 1), levels::kYamUp);
    // Pixel (20, 20) lies in column 1, row 1, the cell set at the start.
    EXPECT_EQ(child<YamBox>("PaintBox2")->backing().pixel(20, 20), stripColor(levels::kYamUp));

    prompts.clear();
    // A nullopt answer stands for a cancelled dialog. The folder must still hold just the three
    // files saved above.
    prompts.files.push_back(std::nullopt);
    page->fileCommands().saveLevels();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);
}

TEST_F(LevelToolsTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
    openWithLevel1(3, 2);
    dir.write("keep.map", std::string("old"));
    // This makes the save fail for whatever path it is given. The hook is global, so it is reset
    // right after the call, before the checks, or later tests could not save.
    kit::testing::failSave = [](const std::filesystem::path&) { return true; };
    prompts.files.push_back(QString::fromStdString((dir / "keep.map").string()));
    prompts.answers.push_back(true);  // replace keep.map, which is not the set's own file
    page->fileCommands().saveLevels();
    kit::testing::failSave = nullptr;
    EXPECT_EQ(prompts.errors().size(), 1);
    EXPECT_EQ(dir.read("keep.map"), kit::Bytes({'o', 'l', 'd'}));
}

TEST_F(LevelToolsTest, ClearAsksBeforeEmptyingTheLevel) {
    openWithLevel1(5, 5);
    set().cell(1, 1, 1) = 6;
    set().cell(1, 50, 20) = 6;
    header(1).setU8(levels::field::keyScore, 9);
    // The first answer refuses the clear, and the cell must keep its 6.
    prompts.answers = {false};
    QTest::mouseClick(child<QToolButton>("BitBtn8"), Qt::LeftButton);
    ASSERT_EQ(prompts.messages().size(), 1);
    // The clear can be undone, so the question does not say otherwise.
    EXPECT_EQ(prompts.messages()[0], "Clear level 1? Every cell of it becomes empty.");
    EXPECT_EQ(set().cell(1, 1, 1), 6);

    prompts.answers = {true};
    child<QToolButton>("BitBtn8")->click();
    EXPECT_EQ(set().cell(1, 1, 1), 0);
    // Cell (50, 20) lies outside the 5 by 5 level, so this shows that the clear reaches the whole
    // grid and not just the visible part.
    EXPECT_EQ(set().cell(1, 50, 20), 0);
    EXPECT_EQ(header(1).u8(levels::field::keyScore), 9) << "scores and size stay";
    EXPECT_EQ(header(1).width(), 5);
    // One tile plus 2 pixels in each direction is inside cell (1, 1), which must be drawn black
    // once it is empty.
    EXPECT_EQ(viewPixel(page->viewArea().tileSize() + 2, page->viewArea().tileSize() + 2), qRgb(0, 0, 0));
}

TEST_F(LevelToolsTest, PropertiesPanelSizesTheLevel) {
    openWithLevel1(10, 5);      // tile 84
    set().cell(1, 30, 20) = 7;  // outside the level until it grows
    auto* panel = page->propertiesPanel();
    EXPECT_EQ(panel->findChild<QLabel*>("Panel6")->text(), "   Properties");
    EXPECT_EQ(panel->pages()->tabText(0), "Size");
    EXPECT_EQ(panel->pages()->tabText(1), "Scores");
    // The size page can be used: a level's own limits, 1..64 by 1..32.
    EXPECT_TRUE(panel->pages()->widget(0)->isEnabled());
    EXPECT_FALSE(panel->pages()->widget(1)->isEnabled());
    EXPECT_EQ(panel->widthEdit()->minimum(), 1);
    EXPECT_EQ(panel->heightEdit()->maximum(), 32);
    // The box does not follow the opened level by itself: it shows 3 until the reset button loads
    // the real size, 10 by 5.
    EXPECT_EQ(panel->widthEdit()->value(), 3);

    QTest::mouseClick(panel->resetButton(), Qt::LeftButton);
    EXPECT_EQ(panel->widthEdit()->value(), 10);
    EXPECT_EQ(panel->heightEdit()->value(), 5);

    panel->widthEdit()->setValue(40);
    // 64 is above the limit of 32 rows, so both the header and the box must end up at 32.
    panel->heightEdit()->setValue(64);
    page->propertiesPanel()->applyLevelSize();
    EXPECT_EQ(header(1).width(), 40);
    EXPECT_EQ(header(1).height(), 32) << "a level holds 32 rows";
    EXPECT_EQ(panel->heightEdit()->value(), 32);
    // The division drops the remainder: 843 / 40 is 21, down from 843 / 10 = 84 for ten columns.
    EXPECT_EQ(page->viewArea().tileSize(), 843 / 40);
    EXPECT_EQ(page->statusText(1), "Level Width: 40");
    EXPECT_EQ(page->statusText(2), "Level Height: 32");
    EXPECT_EQ(viewPixel(30 * 21 + 3, 20 * 21 + 3), stripColor(7)) << "the old cell reappears";

    // Five columns would have room for tiles of 843 / 5 = 168 pixels, but a smaller level must not
    // make the tile grow again.
    panel->widthEdit()->setValue(5);
    page->propertiesPanel()->applyLevelSize();
    EXPECT_EQ(page->viewArea().tileSize(), 21) << "only shrinks";

    panel->show();
    QTest::mouseClick(panel->closePicture(), Qt::LeftButton);
    EXPECT_TRUE(panel->isHidden());
}

TEST_F(LevelToolsTest, TitleBarDragShowsTheOffsetAndHoldsTheView) {
    openWithLevel1(10, 5);
    page->objectPicker().selectObject(6);
    // The title strip dragged from (100, 100) on the screen to (130, 90).
    auto* title = page->propertiesPanel()->titleBar();
    // A move event names no button of its own, just those held down, so the two are passed
    // separately. The local position is worked out from the global one to keep them consistent.
    const auto titleEvent = [title](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(title->mapFromGlobal(global)), QPointF(global),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(title, &e);
    };
    titleEvent(QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton);
    EXPECT_TRUE(page->propertiesPanel()->dragging());
    titleEvent(QEvent::MouseMove, QPoint(130, 90), Qt::LeftButton);
    // The offset is the pointer's way since the press: 130 - 100 = 30 and 90 - 100 = -10.
    EXPECT_EQ(child<QLabel>("Label24")->text(), "30,-10");
    // With the left button held this move would paint object 6. The same move after the release
    // does paint it, so the drag alone is what blocks it.
    moveTo(1, 1, Qt::LeftButton);
    EXPECT_EQ(set().cell(1, 1, 1), 0) << "moves over the view are ignored while dragging";
    EXPECT_EQ(page->statusText(0), "Co:");
    titleEvent(QEvent::MouseButtonRelease, QPoint(130, 90), Qt::NoButton);
    EXPECT_FALSE(page->propertiesPanel()->dragging());
    moveTo(1, 1, Qt::LeftButton);
    EXPECT_EQ(set().cell(1, 1, 1), 6);

    // The real strip moves the panel with the pointer.
    page->show();
    auto* panel = page->propertiesPanel();
    panel->show();
    // Lets the shown page and panel settle before their positions are read.
    QApplication::processEvents();
    auto* strip = panel->titleBar();
    const QPoint before = panel->pos();
    QTest::mousePress(strip, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    EXPECT_TRUE(page->propertiesPanel()->dragging());
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 25), strip->mapToGlobal(QPointF(40, 25)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(strip, &move);
    // The pointer goes from (10, 5) to (40, 25) within the strip, so the panel must move by (30,
    // 20).
    EXPECT_EQ(panel->pos(), before + QPoint(30, 20));
    QTest::mouseRelease(strip, Qt::LeftButton, Qt::NoModifier, QPoint(40, 25));
    EXPECT_FALSE(page->propertiesPanel()->dragging());
}

}  // namespace

TEST_F(LevelToolsTest, SavingOverAnotherFileAsksFirstAndOverItsOwnFileDoesNot) {
    openWithLevel1(3, 2);
    const QString other = QString::fromStdString((dir / "other.map").string());
    dir.write("other.map", std::string("old"));

    prompts.files.push_back(other);
    prompts.answers.push_back(false);
    // Refusing to replace the file makes the save return false, leaves the file's bytes alone and
    // does not give the document the new name.
    EXPECT_FALSE(page->fileCommands().saveLevels());
    EXPECT_EQ(prompts.messages(), QStringList{"other.map already exists.\nDo you want to replace it?"});
    EXPECT_EQ(dir.read("other.map"), kit::Bytes({'o', 'l', 'd'}));
    EXPECT_TRUE(page->document().fileName().isEmpty());

    prompts.clear();
    prompts.files.push_back(other);
    prompts.answers.push_back(true);
    EXPECT_TRUE(page->fileCommands().saveLevels());
    // The old content is 3 bytes long, so another size shows that the file was rewritten.
    EXPECT_NE(dir.read("other.map").size(), 3u);
    EXPECT_EQ(page->document().fileName(), other);

    // Its own file again: no question.
    prompts.clear();
    prompts.files.push_back(other);
    EXPECT_TRUE(page->fileCommands().saveLevels());
    EXPECT_TRUE(prompts.messages().isEmpty());
    // The one prompt recorded is the file dialog itself, with no message beside it.
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_FALSE(prompts.asked[0].request.confirmOverwrite) << "the question is asked here, not by the dialog";
}
