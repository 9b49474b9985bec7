/*
 * Drives the whole page as a user would, in a temporary folder holding a real library and map.
 * Widgets are found by object name, prompts are answered from a script, and results are read in
 * three places: the document's record, the pixels drawn and the bytes of the saved file. Each
 * library image has its own colour, so one pixel tells which image a picture shows. The page is
 * made on the first call of page(), so files written before that call are what its setUp() reads.
 */
#include "animed/animation/ui/animation_page.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTest>

#include <memory>

#include "animed/animation/ui/animation_commands.h"
#include "animed/animation/ui/animation_file_commands.h"
#include "animed/animation/ui/animation_playback.h"
#include "animed/animation/ui/description_panel.h"
#include "animed/animation/ui/image_drag.h"
#include "animed/animation/ui/image_strip.h"
#include "animed/animation/ui/slot_picture.h"
#include "animed/animation/ui/test_library.h"
#include "animed/library/ui/drawable_library.h"
#include "common/core/file_io.h"
#include "common/testing/scripted_prompts.h"
#include "common/testing/temp_dir.h"
#include "common/ui/number_field.h"
#include "common/ui/run_action.h"
#include "imagelib/image_library.h"

using anim::testing::colourOfImage;
using namespace anim;

namespace {

// A working folder with Emerald.iml (image i in a colour of its own) and Emerald.bam, and
// the page after Setup.
class AnimationPageTest : public ::testing::Test {
protected:
    void SetUp() override { writeFolder(200, 16); }

    // Also called in the middle of a test to replace both files; the page sees the change only
    // after another readLibrary().
    void writeFolder(int imageCount, int tileSize, const AnimationMap& map = demoMap()) {
        imagelib::saveLibrary((dir / "Emerald.iml").string(), anim::testing::makeTestLibrary(imageCount, tileSize));
        kit::saveFileAtomic(dir / "Emerald.bam", writeBam(map));
    }

    static AnimationMap demoMap() {
        AnimationMap m;
        for (int c = 0; c < kRecordCount; ++c) {
            auto& r = m.records[static_cast<std::size_t>(c)];
            // Record c holds (c + s) % 150 in slot s, so neighbouring records and slots differ and
            // each number stays inside the 200-image library. Record 1, slot 34 is 35; record 255,
            // slot 0 is 105.
            for (int s = 0; s < kSlotCount; ++s) r.imageSlots[static_cast<std::size_t>(s)] = (c + s) % 150;
            // Index 2 belongs to action 3: the arrays count from 0, while the widget names
            // (LinkEdit3, SpeedBar3) count from 1.
            r.link[2] = 3;
            r.loopCount[2] = 40;
            r.speed[2] = 2;
        }
        m.header.author = "Somebody";
        m.header.version = 2;
        m.header.description[0] = "first";
        return m;
    }

    AnimationPage& page() {
        if (!page_) {
            page_ = std::make_unique<AnimationPage>(prompts, library);
            page_->resize(1200, 900);
            page_->show();
            // setUp() comes after the page is built and connected, so its signals reach the
            // widgets.
            page_->document().setUp();
        }
        return *page_;
    }

    // A missing widget is recorded as a failure but still returned as null, so a caller that uses
    // the result directly would then crash.
    template <class T>
    T* child(const QString& name) {
        T* w = page().findChild<T*>(name);
        EXPECT_TRUE(w) << name.toStdString();
        return w;
    }

    kit::Bytes savedBam() { return kit::readFile(dir / "Emerald.bam"); }

    // The order of these members matters. They are destroyed from the last up, so the page goes
    // while the library and prompts it refers to still exist, and the folder outlasts the object
    // that made it current.
    kit::testing::TempDir dir;
    kit::testing::ScopedCwd cwd{dir.path()};
    kit::testing::ScriptedPrompts prompts;
    TDGCImageLib library;
    std::unique_ptr<AnimationPage> page_;
};

// One pixel is enough, because a test image is a single colour.
QRgb topLeft(const SlotPicture* p) { return p->image().pixel(0, 0); }

// What Qt's drag manager does over a widget: a widget that takes no drops refuses; one that
// does gets the enter event and, when it accepted, the drop.
bool dropOn(QWidget* target, const QMimeData* mime) {
    if (!target->acceptDrops()) return false;
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    // Cleared first, so that isAccepted() is true afterwards only when a handler accepted the
    // event.
    enter.ignore();
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

void pressAndMove(QWidget* w, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    // Two pixels beyond Qt's drag distance, so the move counts as a drag and not as a shaky click.
    const QPoint to = at + QPoint(QApplication::startDragDistance() + 2, 0);
    // A move has no button of its own; the left button is given as held down, which is how Qt
    // reports a drag in progress.
    QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

}  // namespace

// Nothing shows the strip until the Level Editor asks for it; drawn then, it is the strip of
// the last load, not of the edits made since.
TEST_F(AnimationPageTest, TheObjectStripIsDrawnForItsFirstReaderAsTheLastLoadLeftIt) {
    AnimationPage& p = page();
    // Copied before the edit below, so the expected strip can be built from what was loaded.
    const AnimationMap loaded = p.document().map();
    child<kit::NumberField>("SlotEdit65")->setValue(3);  // object 1's editor image
    ASSERT_EQ(p.document().map().records[1].imageSlots[kEditorSlot], 3);
    const QImage expected = buildObjectStrip(library, loaded, p.document().lastObjectCode(), p.document().tileSize());
    EXPECT_EQ(p.document().objectStrip(), expected);
    // The strip has a 32-pixel cell for each object, so y = 32 is the top of object 1. Its editor
    // image as loaded is (1 + 65) % 150 = 66, not the 3 typed above.
    EXPECT_EQ(p.document().objectStrip().pixel(0, 32), colourOfImage((1 + 65) % 150));

    // Once read, each rebuild is drawn at once, into the same image a reader holds.
    const QImage& held = p.document().objectStrip();
    int changes = 0;
    QObject::connect(&p.document(), &AnimationDocument::objectStripChanged, [&] { ++changes; });
    p.files().newMap();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(held.pixel(0, 32), colourOfImage(0));  // every editor image is image 0 now
}

TEST_F(AnimationPageTest, SetupShowsObjectOneAndSavingWritesTheWholeMap) {
    AnimationPage& p = page();
    EXPECT_EQ(p.document().currentObject(), 1);
    EXPECT_EQ(p.document().imageCount(), 200);
    EXPECT_EQ(p.document().tileSize(), 16);
    EXPECT_EQ(child<QLabel>("ObjectNumberLabel")->text(), "1");
    // Record 1, slot 34 in the demo map: (1 + 34) % 150 = 35.
    EXPECT_EQ(child<kit::NumberField>("SlotEdit34")->value(), 35);
    EXPECT_EQ(topLeft(p.slotPicture(34)), colourOfImage(35));
    EXPECT_EQ(child<kit::NumberField>("LinkEdit3")->value(), 3);
    EXPECT_EQ(child<kit::NumberField>("CountEdit3")->value(), 40);
    EXPECT_EQ(child<QSlider>("SpeedBar3")->value(), 2);
    EXPECT_EQ(child<QLabel>("ActionName5")->text(), "Dissappear");
    EXPECT_EQ(p.descriptionPanel()->authorEdit()->text(), "Somebody");
    // The file gave text for only the first line, yet the panel shows ten, the empty ones
    // included.
    EXPECT_EQ(p.descriptionPanel()->descriptionEdit()->toPlainText().split('\n').size(), 10);
    // 255 cells of 32 pixels, for codes 0 to 254, make 8160.
    EXPECT_EQ(p.document().objectStrip().size(), QSize(32, 8160));
    // The bottom right pixel of object 7's cell, at y = 255. A 16-pixel image reaches it only when
    // scaled up to fill the cell. The image is 7 + 65 = 72.
    EXPECT_EQ(p.document().objectStrip().pixel(31, 32 * 7 + 31), colourOfImage((7 + 65) % 150));

    QTest::mouseClick(child<QPushButton>("SaveButton"), Qt::LeftButton);
    EXPECT_TRUE(prompts.errors().isEmpty());
    const kit::Bytes b = savedBam();
    ASSERT_EQ(b.size(), 43454u);
    // The last object code is stored low byte first: 255 + 0 * 256 = 255.
    EXPECT_EQ(b[2], 255);
    EXPECT_EQ(b[3], 0);
    // Comparing the whole file shows that showing the map in the widgets altered none of its
    // values.
    EXPECT_EQ(b, writeBam(demoMap()));
}

TEST_F(AnimationPageTest, TheStoredLastObjectCodeDecidesWhichRecordsALoadReplaces) {
    for (int stored : {300, 250, 7}) {
        AnimationMap file = demoMap();
        kit::Bytes bytes = writeBam(file);
        // Splits the number into low and high byte: 300 becomes 44 and 1, since 1 * 256 + 44 =
        // 300.
        bytes[2] = static_cast<std::uint8_t>(stored & 0xFF);
        bytes[3] = static_cast<std::uint8_t>(stored >> 8);
        dir.write("Emerald.bam", bytes);
        AnimationPage& p = page();
        // Writes straight into the map, without steps or signals; a record still holding 999 after
        // the load was not replaced by it.
        for (auto& r : p.document().map().records) r.imageSlots[3] = 999;  // what the map held before
        p.document().readLibrary();
        // The stored code is held between 240 and 255: 300 counts as 255, 250 stays, and 7 counts
        // as 240. Records above the result keep what the map held before.
        const int last = std::max(std::min(stored, 255), 240);
        for (int c = 0; c < kRecordCount; ++c)
            EXPECT_EQ(p.document().map().records[static_cast<std::size_t>(c)].imageSlots[3],
                      c <= last ? (c + 3) % 150 : 999)
                << stored << " record " << c;
        // The stored code limits only that one load; the document's own value is 255 again each
        // time.
        EXPECT_EQ(p.document().lastObjectCode(), 255);
    }
}

TEST_F(AnimationPageTest, TheDescriptionPanelIsCutToItsFieldsOnSave) {
    AnimationPage& p = page();
    DescriptionPanel* panel = p.descriptionPanel();
    EXPECT_FALSE(panel->isVisible());
    p.showDescription();
    EXPECT_FALSE(panel->isHidden());
    QTest::mouseClick(child<QPushButton>("Button29"), Qt::LeftButton);
    EXPECT_TRUE(panel->isHidden());

    panel->authorEdit()->setText("Fourteen chars");
    QStringList twelve;
    // Twelve lines of at least 57 characters, each padded with a different letter, go past both
    // limits: ten lines, and 40 characters a line.
    for (int i = 1; i <= 12; ++i) twelve << QString("line %1 ").arg(i) + QString(50, QChar('a' + i));
    panel->descriptionEdit()->setPlainText(twelve.join('\n'));
    panel->versionEdit()->editor()->selectAll();
    // Typed as keys so that the field's own handling takes part. The version is saved in one byte,
    // so 260 comes out as 260 - 256 = 4.
    QTest::keyClicks(panel->versionEdit()->editor(), "260");
    p.document().save();
    kit::Bytes b = savedBam();
    EXPECT_EQ(b[0], 4);
    // Byte 414 holds the author's length and the text follows from 415. Of the 14 characters
    // typed, the first ten are kept.
    EXPECT_EQ(std::string(b.begin() + 415, b.begin() + 415 + b[414]), "Fourteen c");
    for (int n = 0; n < 10; ++n) {
        const std::size_t at = 4 + 41 * static_cast<std::size_t>(n);
        EXPECT_EQ(b[at], 40);
        EXPECT_EQ(std::string(b.begin() + static_cast<long>(at) + 1, b.begin() + static_cast<long>(at) + 41),
                  twelve[n].left(40).toStdString());
    }

    panel->descriptionEdit()->setPlainText("one\ntwo\nthree");
    p.document().save();
    b = savedBam();
    // The third line starts at 4 + 82 = 86, where the length of "three" is 5.
    EXPECT_EQ(b[4 + 41 * 2], 5);
    for (int n = 3; n < 10; ++n) EXPECT_EQ(b[4 + 41 * static_cast<std::size_t>(n)], 0);
    p.document().readLibrary();
    // Three lines come back as ten: the two line breaks typed, plus seven for the empty lines the
    // file holds.
    EXPECT_EQ(panel->descriptionEdit()->toPlainText(), "one\ntwo\nthree\n\n\n\n\n\n\n");
}

TEST_F(AnimationPageTest, NewThenSaveWritesEmptyRecords) {
    AnimationPage& p = page();
    // Moves to object 2 first, so that finding object 1 shown afterwards proves that New goes back
    // to it.
    p.document().stepObject(+1);
    p.files().newMap();
    EXPECT_EQ(p.document().currentObject(), 1);
    EXPECT_EQ(child<kit::NumberField>("SlotEdit34")->value(), 0);
    EXPECT_EQ(p.descriptionPanel()->authorEdit()->text(), "");
    EXPECT_EQ(p.descriptionPanel()->versionEdit()->value(), 0);
    EXPECT_EQ(p.document().objectStrip().pixel(0, 32 * 7), colourOfImage(0));  // every editor image is image 0 now
    p.document().save();
    const kit::Bytes b = savedBam();
    ASSERT_EQ(b.size(), 43454u);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[414], 0);
    for (int n = 0; n < 10; ++n) EXPECT_EQ(b[4 + 41 * static_cast<std::size_t>(n)], 0);
    // ASSERT ends the test at the first wrong byte; EXPECT could report thousands of them.
    for (std::size_t i = 446; i < b.size(); ++i) ASSERT_EQ(b[i], 0) << i;
}

TEST_F(AnimationPageTest, LoadImageLibraryReadsTheMapOfTheSameName) {
    kit::testing::TempDir other;
    AnimationMap tiles;
    tiles.records[1].imageSlots[5] = 77;
    imagelib::saveLibrary((other / "Tiles.iml").string(), anim::testing::makeTestLibrary(100, 32));
    kit::saveFileAtomic(other / "Tiles.bam", writeBam(tiles));
    // This library's extension has one letter. The map name is formed by replacing the last four
    // characters, so "Tiles.x" leads to "Til.bam", while "Tiles.iml" leads to "Tiles.bam". The
    // maps hold 55 and 77 in the same slot to tell which one was read.
    imagelib::saveLibrary((other / "Tiles.x").string(), anim::testing::makeTestLibrary(60, 16));
    AnimationMap til;
    til.records[1].imageSlots[5] = 55;
    kit::saveFileAtomic(other / "Til.bam", writeBam(til));

    AnimationPage& p = page();
    prompts.files.push_back(std::nullopt);  // cancelled: nothing changes
    p.files().openLibrary();
    EXPECT_EQ(p.document().libraryFileName(), "Emerald.iml");
    EXPECT_EQ(p.document().map().records[1].imageSlots[5], 6);

    prompts.files.push_back(QString::fromStdString((other / "Tiles.iml").string()));
    p.files().openLibrary();
    ASSERT_EQ(prompts.asked.back().request.filter, "Image Library (.iml)|*.iml|All Files|*.*");
    EXPECT_EQ(p.document().libraryFileName(), "Tiles.iml");
    EXPECT_EQ(p.document().mapFileName(), "Tiles.bam");
    EXPECT_EQ(p.document().map().records[1].imageSlots[5], 77);
    EXPECT_EQ(p.document().imageCount(), 100);
    EXPECT_EQ(p.document().tileSize(), 32);
    // The bottom right pixel of object 1's cell, at y = 63. That record's editor slot was left at
    // its default, hence image 0.
    EXPECT_EQ(p.document().objectStrip().pixel(31, 32 * 1 + 31), colourOfImage(0));  // 32 px copied unscaled

    prompts.files.push_back(QString::fromStdString((other / "Tiles.x").string()));
    p.files().openLibrary();
    EXPECT_EQ(p.document().mapFileName(), "Til.bam");
    EXPECT_EQ(p.document().map().records[1].imageSlots[5], 55);
    EXPECT_EQ(p.document().tileSize(), 16);
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join('\n').toStdString();
}

TEST_F(AnimationPageTest, LoadFailuresChangeNothing) {
    AnimationPage& p = page();
    kit::testing::TempDir other;
    // A good library without a map beside it: the library reads, then its map fails, and by then
    // nothing may have changed.
    imagelib::saveLibrary((other / "Lone.iml").string(), anim::testing::makeTestLibrary(60, 16));
    prompts.files.push_back(QString::fromStdString((other / "Lone.iml").string()));
    const int images = p.document().imageCount();
    const QString folder = QDir::currentPath();
    EXPECT_FALSE(kit::runAction(prompts, [&] { p.files().openLibrary(); }));
    ASSERT_EQ(prompts.errors().size(), 1);
    EXPECT_EQ(prompts.errors()[0], "Cannot open Lone.bam: No such file or directory");
    EXPECT_EQ(p.document().imageCount(), images);  // the library in use stays, with its map
    EXPECT_EQ(p.document().map().records[1].imageSlots[5], 6);
    EXPECT_EQ(p.document().libraryFileName(), "Emerald.iml");
    EXPECT_EQ(p.document().mapFileName(), "Emerald.bam");
    // Opening a library makes its folder the current one, so a failed attempt must leave the
    // folder alone too; otherwise the next save would go elsewhere.
    EXPECT_EQ(QDir::currentPath(), folder);

    // A failed save leaves the previous file whole and says so.
    kit::testing::failSave = [](const std::filesystem::path&) { return true; };
    prompts.clear();
    EXPECT_FALSE(kit::runAction(prompts, [&] { p.document().save(); }));
    // The hook is shared by the whole test program, so it is cleared before the checks; left set,
    // it would make later tests fail to save.
    kit::testing::failSave = nullptr;
    ASSERT_EQ(prompts.errors().size(), 1);
    EXPECT_NE(prompts.errors()[0].indexOf("the previous file is unchanged"), -1);
}

TEST_F(AnimationPageTest, FieldsWriteStraightIntoTheRecordAndShowingChangesNothing) {
    AnimationPage& p = page();
    kit::NumberField* slot = child<kit::NumberField>("SlotEdit12");
    // Selecting everything first makes the typed keys replace the old number instead of adding to
    // it.
    slot->editor()->selectAll();
    QTest::keyClicks(slot->editor(), "42");
    EXPECT_EQ(p.document().map().records[1].imageSlots[12], 42);
    EXPECT_EQ(topLeft(p.slotPicture(12)), colourOfImage(42));
    slot->editor()->selectAll();
    QTest::keyClicks(slot->editor(), "abc");
    // Text that is not a number stores 0, so the slot shows image 0 instead of keeping 42.
    EXPECT_EQ(p.document().map().records[1].imageSlots[12], 0);
    EXPECT_EQ(topLeft(p.slotPicture(12)), colourOfImage(0));
    slot->editor()->selectAll();
    QTest::keyClicks(slot->editor(), "5000");  // beyond the library: stored, draws nothing
    EXPECT_EQ(p.document().map().records[1].imageSlots[12], 5000);
    // The number is kept even though the library has no image 5000; the picture turns black.
    EXPECT_EQ(topLeft(p.slotPicture(12)), qRgb(0, 0, 0));

    child<kit::NumberField>("StartFrameEdit")->setValue(12);
    child<kit::NumberField>("LinkEdit2")->setValue(8);
    child<kit::NumberField>("CountEdit2")->setValue(255);
    child<QSlider>("SpeedBar2")->setValue(4);
    const auto& rec = p.document().map().records[1];
    EXPECT_EQ(rec.startFrame, 12);
    EXPECT_EQ(rec.link[1], 8);
    EXPECT_EQ(rec.loopCount[1], 255);
    EXPECT_EQ(rec.speed[1], 4);

    // Values beyond a field's range, as a file may hold them, survive being shown.
    p.document().map().records[9].link[0] = 200;
    p.document().map().records[9].startFrame = 1000;
    p.document().map().records[9].speed[0] = 9;
    p.setObjectNames(std::vector<std::string>(20, "an object"));
    // Row 8 stands for object 9, since the list starts at code 1. Choosing it fills the widgets
    // from the record, and a widget that cannot show 200 or 1000 must not write its own limit
    // back.
    child<QListWidget>("ListBox2")->setCurrentRow(8);
    EXPECT_EQ(p.document().currentObject(), 9);
    EXPECT_EQ(p.document().map().records[9].link[0], 200);
    EXPECT_EQ(p.document().map().records[9].startFrame, 1000);
    EXPECT_EQ(p.document().map().records[9].speed[0], 9);
}

TEST_F(AnimationPageTest, ObjectChoiceStaysWithinTheRecords) {
    AnimationPage& p = page();
    QTest::mouseClick(child<QWidget>("UpDown1Prev"), Qt::LeftButton);
    // The first click goes from object 1 to 0, and the second is held there.
    QTest::mouseClick(child<QWidget>("UpDown1Prev"), Qt::LeftButton);
    EXPECT_EQ(p.document().currentObject(), 0);
    EXPECT_EQ(child<QLabel>("ObjectNumberLabel")->text(), "0");
    // More steps than there are records, so the last ones press against the upper end at 255.
    for (int i = 0; i < 300; ++i) p.document().stepObject(+1);
    EXPECT_EQ(p.document().currentObject(), 255);
    EXPECT_EQ(child<kit::NumberField>("SlotEdit0")->value(), (255 + 0) % 150);

    std::vector<std::string> names;
    names.reserve(300);
    for (int i = 0; i < 300; ++i) names.push_back("name " + std::to_string(i));
    p.setObjectNames(names);
    auto* list = child<QListWidget>("ListBox2");
    list->setCurrentRow(4);
    EXPECT_EQ(p.document().currentObject(), 5);
    // Row 280 would be object 281, past the last record, so the one shown stays.
    list->setCurrentRow(280);  // names no record: ignored
    EXPECT_EQ(p.document().currentObject(), 5);
    list->setCurrentRow(253);
    EXPECT_EQ(p.document().currentObject(), 254);
}

// Inside the page's rectangle, or inside a scroll box that is itself in sight.
bool reachable(QWidget* w, QWidget* page) {
    // Climbs to the nearest scroll box and tests that box in place of the widget, because
    // scrolling can bring its contents into sight. Every call starts higher up, so it ends at the
    // page.
    for (QWidget* p = w->parentWidget(); p && p != page; p = p->parentWidget())
        if (auto* box = qobject_cast<QScrollArea*>(p)) return reachable(box, page);
    const QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
    return page->rect().contains(r);
}

TEST_F(AnimationPageTest, FitsASmallWindowWithEveryControlReachable) {
    AnimationPage& p = page();
    // 1280 x 720 less the menu bar and the page tabs of the main window.
    const QSize room(1280, 640);
    EXPECT_LE(p.minimumSizeHint().width(), room.width());
    EXPECT_LE(p.minimumSizeHint().height(), room.height());
    p.resize(room);
    // Lets the layout settle after the resize; positions read before this could still be the old
    // ones.
    QApplication::processEvents();
    QStringList names{"OpenButton",     "SaveButton", "InsertButton", "DeleteButton", "AdjustButton",
                      "FillButton",     "StopButton", "PlaySpeedBar", "UpDown1Prev",  "UpDown1Next",
                      "StartFrameEdit", "ListBox2",   "SpriteBar",    "PaintBox6"};
    for (int a = 1; a <= 8; ++a)
        for (const char* n : {"PlayButton", "Preview", "LinkEdit", "CountEdit", "SpeedBar", "LoopOn"})
            names << n + QString::number(a);
    for (int s = 0; s < 66; ++s) names << QString("SlotEdit%1").arg(s) << QString("SlotPicture%1").arg(s);
    for (const QString& n : names) {
        auto* w = child<QWidget>(n);
        // child() has already recorded a missing widget, so the null is only skipped here.
        if (w) {
            EXPECT_TRUE(reachable(w, &p)) << n.toStdString();
        }
    }
    // All eight action columns side by side in sight, without scrolling sideways.
    EXPECT_TRUE(p.rect().contains(
        QRect(child<QWidget>("PlayButton8")->mapTo(&p, QPoint(0, 0)), child<QWidget>("PlayButton8")->size())));
    // A large window shows everything at once.
    p.resize(1900, 1100);
    QApplication::processEvents();
    EXPECT_TRUE(p.rect().contains(
        QRect(child<QWidget>("SpeedBar8")->mapTo(&p, QPoint(0, 0)), child<QWidget>("SpeedBar8")->size())));
}

TEST_F(AnimationPageTest, ObjectNamesAreLatin1LikeTheMapTexts) {
    AnimationPage& p = page();
    // The names are raw Latin-1 bytes. The second literal is split after \xF1 because a hex escape
    // takes in every hex digit that follows, and the "a" would become part of it.
    p.setObjectNames({"1 :Dirt",
                      "2 :Pi\xF1"
                      "a caf\xE9",
                      "3 :\xC4\xD6\xDC"});
    auto* list = child<QListWidget>("ListBox2");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), QString::fromUtf8("2 :Pi\u00f1a caf\u00e9"));
    EXPECT_EQ(list->item(2)->text(), QString::fromUtf8("3 :\u00c4\u00d6\u00dc"));
}

TEST_F(AnimationPageTest, BulkCommandsGoThroughTheFields) {
    AnimationPage& p = page();
    p.document().stepObject(+1);  // record 2
    // A reference into the map, so it shows the result of each command below without being fetched
    // again.
    auto& rec = p.document().map().records[2];
    ASSERT_EQ(p.document().imageCount(), 200);
    child<kit::NumberField>("SlotEdit1")->setValue(198);
    child<kit::NumberField>("SlotEdit2")->setValue(199);
    // With 200 images the last is 199. Slot 1 moves up from 198 to 199, while slot 2 is already
    // there and stays, which brings up the message.
    QTest::mouseClick(child<QPushButton>("InsertButton"), Qt::LeftButton);
    EXPECT_EQ(rec.imageSlots[1], 199);
    EXPECT_EQ(rec.imageSlots[2], 199);
    EXPECT_EQ(child<kit::NumberField>("SlotEdit1")->value(), 199);
    EXPECT_EQ(topLeft(p.slotPicture(1)), colourOfImage(199));
    EXPECT_EQ(prompts.messages(), QStringList{"Last Image reached"});
    // Both slots are now at the last image, so a second press warns again.
    QTest::mouseClick(child<QPushButton>("InsertButton"), Qt::LeftButton);
    EXPECT_EQ(prompts.messages().size(), 2);

    child<kit::NumberField>("SlotEdit0")->setValue(7);
    QTest::mouseClick(child<QPushButton>("FillButton"), Qt::LeftButton);
    // Fill copies slot 0 over the whole record, the editor slot 65 included.
    for (int s = 0; s <= 65; ++s) EXPECT_EQ(rec.imageSlots[static_cast<std::size_t>(s)], 7) << s;
    EXPECT_EQ(topLeft(p.slotPicture(65)), colourOfImage(7));
    EXPECT_EQ(child<QPushButton>("FillButton")->toolTip(), "Adjust the frames to The base frame.");
    EXPECT_EQ(child<QPushButton>("AdjustButton")->toolTip(), "Adjust the frames to The base frame.");

    QTest::mouseClick(child<QPushButton>("DeleteButton"), Qt::LeftButton);
    // Delete lowers slot 24 from 7 to 6 but leaves slot 25, where the next action begins, as it
    // was.
    EXPECT_EQ(rec.imageSlots[24], 6);
    EXPECT_EQ(rec.imageSlots[25], 7);
    EXPECT_EQ(child<kit::NumberField>("SlotEdit24")->value(), 6);

    child<kit::NumberField>("SlotEdit0")->setValue(40);
    child<kit::NumberField>("SlotEdit1")->setValue(10);
    child<kit::NumberField>("SlotEdit11")->setValue(15);
    // Adjust shifts the frames so that slot 1 equals the base in slot 0. The shift is 40 - 10 =
    // 30, so slot 11 goes from 15 to 45 and keeps its distance from slot 1.
    QTest::mouseClick(child<QPushButton>("AdjustButton"), Qt::LeftButton);
    EXPECT_EQ(rec.imageSlots[1], 40);
    EXPECT_EQ(rec.imageSlots[11], 45);
    EXPECT_EQ(topLeft(p.slotPicture(11)), colourOfImage(45));
}

TEST_F(AnimationPageTest, DraggingFromTheStripAndBetweenSlots) {
    AnimationPage& p = page();
    std::unique_ptr<QMimeData> carried;
    QWidget* source = nullptr;
    QImage shown;
    // Stands in for the real drag, which would wait for the mouse. It takes over the mime data and
    // keeps it for the drops below.
    p.setDragRunner([&](QWidget* src, QMimeData* mime, const QImage& picture) {
        source = src;
        carried.reset(mime);
        shown = picture;
    });
    p.document().setTileSize(16);
    // Image 123 sits in row 3, column 3 of a 16-pixel strip.
    pressAndMove(p.imageStrip(), QPoint(3 * 16 + 4, 3 * 16 + 4));
    ASSERT_TRUE(carried);
    EXPECT_EQ(source, p.imageStrip());
    EXPECT_EQ(p.draggedValue(), 123);
    EXPECT_EQ(shown.pixel(0, 0), colourOfImage(123));
    ASSERT_TRUE(dropOn(child<SlotPicture>("SlotPicture34"), carried.get()));  // action 5, frame 2
    EXPECT_EQ(p.document().map().records[1].imageSlots[34], 123);
    EXPECT_EQ(child<kit::NumberField>("SlotEdit34")->value(), 123);
    EXPECT_EQ(topLeft(p.slotPicture(34)), colourOfImage(123));

    // Slot to slot copies the number; the home and editor pictures take part too.
    carried.reset();
    // The carried data was cleared just before, so the check that follows can only pass if this
    // second drag delivers its own.
    pressAndMove(p.slotPicture(34), QPoint(10, 10));
    ASSERT_TRUE(carried);
    EXPECT_EQ(p.draggedValue(), 123);
    EXPECT_TRUE(dropOn(p.slotPicture(kEditorSlot), carried.get()));
    EXPECT_EQ(p.document().map().records[1].imageSlots[kEditorSlot], 123);

    // The strip and action 1's preview accept a drop and change nothing; others refuse.
    const auto before = p.document().map().records[1];
    EXPECT_TRUE(dropOn(p.imageStrip(), carried.get()));
    EXPECT_TRUE(dropOn(p.preview(1), carried.get()));
    EXPECT_FALSE(dropOn(p.preview(2), carried.get()));
    EXPECT_FALSE(dropOn(child<QListWidget>("ListBox2"), carried.get()));
    EXPECT_FALSE(dropOn(child<kit::NumberField>("SlotEdit3")->editor(), carried.get()));
    // Compares the whole record, so a drop that changed any other value would show as well.
    EXPECT_EQ(p.document().map().records[1], before);

    // A drag of something else is refused by the slot pictures.
    QMimeData text;
    // Plain text that looks like an image number; only the page's own kind of data may be dropped.
    text.setText("12");
    EXPECT_FALSE(dropOn(p.slotPicture(3), &text));
}

TEST_F(AnimationPageTest, TheStripShowsAllButTheLast52ImagesAndTellsTheHoveredOne) {
    AnimationPage& p = page();
    p.document().setTileSize(16);
    QMouseEvent move(QEvent::MouseMove, QPointF(35, 20), QPointF(35, 20), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(p.imageStrip(), &move);
    // Row 20 / 16 = 1 and column 35 / 16 = 2, with 40 images to a row: 40 + 2 = 42.
    EXPECT_EQ(p.hoveredImage(), 42);
    EXPECT_EQ(child<QLabel>("SpriteBar")->text(), "Sprite: 42");
    p.document().setTileSize(0);
    QMouseEvent farther(QEvent::MouseMove, QPointF(100, 40), QPointF(100, 40), Qt::NoButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(p.imageStrip(), &farther);
    EXPECT_EQ(p.document().tileSize(), 32);
    // The size of 0 was replaced by 32, which gives 640 / 32 = 20 images to a row; the point (100,
    // 40) is row 1, column 3, so 23.
    EXPECT_EQ(p.hoveredImage(), 1 * 20 + 3);

    struct Case {
        int count, tile;
        int firstHidden;  // first image not shown
    } cases[] = {{52, 16, 0}, {53, 16, 1}, {60, 16, 8}, {200, 16, 148}, {120, 32, 68}};
    for (const auto& c : cases) {
        writeFolder(c.count, c.tile);
        p.document().readLibrary();
        // Reading a library throws the drawn strip away but does not redraw it; the grab below
        // causes the paint that does.
        EXPECT_FALSE(p.imageStrip()->isRendered()) << c.count;
        const QImage shot = p.imageStrip()->grab().toImage();  // a paint renders it once
        EXPECT_TRUE(p.imageStrip()->isRendered());
        // The load was not asked to take the tile size from the library; the paint has set it.
        EXPECT_EQ(p.document().tileSize(), c.tile);
        const int perRow = 640 / c.tile;
        // Samples one pixel inside the image's corner and drops the alpha byte. Image 147 with
        // 16-pixel tiles is row 3, column 27, so the point is (433, 49).
        auto at = [&](int i) { return shot.pixel((i % perRow) * c.tile + 1, (i / perRow) * c.tile + 1) & 0xFFFFFF; };
        // With 52 images nothing is shown, and the index before the first hidden one would be -1.
        if (c.firstHidden > 0) {
            EXPECT_EQ(at(c.firstHidden - 1), colourOfImage(c.firstHidden - 1) & 0xFFFFFF) << c.count;
        }
        EXPECT_NE(at(c.firstHidden), colourOfImage(c.firstHidden) & 0xFFFFFF) << c.count;
        EXPECT_EQ(shot.size(), QSize(837, 1280));
    }
}

TEST_F(AnimationPageTest, PlaybackCyclesTheActionsFramesFromTheRecord) {
    AnimationPage& p = page();
    for (int i = 0; i < 4; ++i) p.document().stepObject(+1);
    ASSERT_EQ(p.document().currentObject(), 5);
    EXPECT_FALSE(p.playback().timer().isActive());
    // The interval is 500 less the slider's value, so the starting 450 gives 50 ms.
    EXPECT_EQ(p.playback().timer().interval(), 50);
    EXPECT_EQ(p.playback().timer().parent(), &p) << "held with the window's timers during a test run";
    QTest::mouseClick(child<QPushButton>("PlayButton3"), Qt::LeftButton);
    EXPECT_TRUE(p.playback().timer().isActive());
    const auto& rec = p.document().map().records[5];
    // The ticks are called by hand, so the test does not wait for the timer. Action 3 owns slots
    // 17 to 24, and the ninth tick wraps round to 17.
    for (int tick = 0; tick < 9; ++tick) {
        p.playback().showNextFrame();
        const int slot = 17 + tick % 8;
        EXPECT_EQ(topLeft(p.preview(3)), colourOfImage(rec.imageSlots[static_cast<std::size_t>(slot)])) << tick;
    }
    // The record is read at every tick.
    child<kit::NumberField>("SlotEdit18")->setValue(111);
    p.playback().showNextFrame();
    // This is the tenth tick, 17 + 9 % 8 = 18, the slot just edited, so the new number must
    // already show.
    EXPECT_EQ(topLeft(p.preview(3)), colourOfImage(111));

    auto* speed = child<QSlider>("PlaySpeedBar");
    EXPECT_EQ(speed->value(), 450);
    speed->setValue(200);
    EXPECT_EQ(p.playback().timer().interval(), 300);
    EXPECT_TRUE(p.playback().timer().isActive());
    speed->setValue(500);
    // The slider's end gives an interval of 0, which pauses the timer; moving back to 490 resumes
    // it at 10 ms.
    EXPECT_FALSE(p.playback().timer().isActive());
    speed->setValue(490);
    EXPECT_TRUE(p.playback().timer().isActive());
    EXPECT_EQ(p.playback().timer().interval(), 10);

    QTest::mouseClick(child<QPushButton>("StopButton"), Qt::LeftButton);
    EXPECT_FALSE(p.playback().timer().isActive());
    const QRgb kept = topLeft(p.preview(3));
    speed->setValue(300);  // the slider does not restart a stopped animation
    EXPECT_FALSE(p.playback().timer().isActive());
    EXPECT_EQ(topLeft(p.preview(3)), kept);
    QTest::mouseClick(child<QPushButton>("PlayButton3"), Qt::LeftButton);
    p.playback().showNextFrame();
    // Play starts again at the action's first slot, not at the frame where it was stopped.
    EXPECT_EQ(topLeft(p.preview(3)), colourOfImage(rec.imageSlots[17]));

    QTest::mouseClick(child<QPushButton>("PlayButton8"), Qt::LeftButton);
    for (int tick = 0; tick < 8; ++tick) {
        p.playback().showNextFrame();
        // Action 8 owns slots 57 to 64, so the editor image in slot 65 is not part of its cycle.
        EXPECT_EQ(topLeft(p.preview(8)), colourOfImage(rec.imageSlots[static_cast<std::size_t>(57 + tick)]));
    }
}
