#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QUndoStack>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include "animed/animation/ui/animation_commands.h"
#include "animed/animation/ui/animation_file_commands.h"
#include "animed/animation/ui/animation_page.h"
#include "animed/animation/ui/animation_playback.h"
#include "animed/animation/ui/description_panel.h"
#include "animed/animation/ui/image_drag.h"
#include "animed/animation/ui/slot_picture.h"
#include "animed/animation/ui/test_library.h"
#include "animed/library/ui/drawable_library.h"
#include "common/core/file_io.h"
#include "common/testing/scripted_prompts.h"
#include "common/testing/temp_dir.h"
#include "common/ui/number_field.h"
#include "imagelib/image_library.h"

using anim::testing::colourOfImage;
using namespace anim;

namespace {

// The page after Setup over a folder of 200 images and a map whose every slot differs
// from its neighbours, so that any misplaced value shows in the saved bytes.
class AnimationUndoTest : public ::testing::Test {
protected:
    void SetUp() override {
        imagelib::saveLibrary((dir / "Emerald.iml").string(), anim::testing::makeTestLibrary(200, 16));
        AnimationMap m;
        for (int c = 0; c < kRecordCount; ++c) {
            auto& r = m.records[static_cast<std::size_t>(c)];
            for (int s = 0; s < kSlotCount; ++s) r.imageSlots[static_cast<std::size_t>(s)] = (c * 3 + s) % 150;
            r.startFrame = 5;
            r.link[1] = 2;
            r.loopCount[1] = 9;
            r.speed[1] = 1;
        }
        m.header.author = "Somebody";
        m.header.version = 2;
        m.header.description[0] = "first";
        kit::saveFileAtomic(dir / "Emerald.bam", writeBam(m));
        window.resize(1300, 900);
        auto* layout = new QVBoxLayout(&window);
        page = new AnimationPage(prompts, library, &window);
        layout->addWidget(page);
        page->document().setUp();
    }

    // The map as its Save writes it, description fields included.
    kit::Bytes saved() {
        page->document().save();
        return kit::readFile(dir / "Emerald.bam");
    }

    template <class T>
    T* child(const QString& name) {
        T* w = page->findChild<T*>(name);
        EXPECT_TRUE(w) << name.toStdString();
        return w;
    }

    void type(QWidget* into, const QString& text) {
        if (auto* field = qobject_cast<kit::NumberField*>(into)) field->editor()->selectAll();
        QTest::keyClicks(into, text);
    }

    QUndoStack& stack() { return *page->undoStack(); }

    kit::testing::TempDir dir;
    kit::testing::ScopedCwd cwd{dir.path()};
    kit::testing::ScriptedPrompts prompts;
    TDGCImageLib library;
    QWidget window;
    AnimationPage* page = nullptr;
};

QRgb topLeft(const SlotPicture* p) { return p->image().pixel(0, 0); }

bool dropOn(QWidget* target, int value) {
    std::unique_ptr<QMimeData> mime(imageNumberMime(value));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

}  // namespace

TEST_F(AnimationUndoTest, EveryKindOfStepUndoesAndRedoesToTheSameBytes) {
    struct Case {
        const char* step;
        std::function<void()> edit;
    };
    int round = 0;  // texts typed differ from one round to the next
    const Case cases[] = {
        {"Set Slot", [&] { type(child<kit::NumberField>("SlotEdit12"), "142"); }},
        {"Set Slot", [&] { EXPECT_TRUE(dropOn(child<SlotPicture>("SlotPicture34"), 123)); }},
        {"Set Slot", [&] { type(child<kit::NumberField>("SlotEdit65"), "-7"); }},
        {"Set Start Frame", [&] { type(child<kit::NumberField>("StartFrameEdit"), "60"); }},
        {"Set Link", [&] { QTest::keyClick(child<kit::NumberField>("LinkEdit2"), Qt::Key_Up); }},
        {"Set Count", [&] { type(child<kit::NumberField>("CountEdit2"), "255"); }},
        {"Set Speed", [&] { child<QSlider>("SpeedBar2")->setValue(4); }},
        {"Insert", [&] { QTest::mouseClick(child<QPushButton>("InsertButton"), Qt::LeftButton); }},
        {"Delete", [&] { QTest::mouseClick(child<QPushButton>("DeleteButton"), Qt::LeftButton); }},
        {"Adjust", [&] { QTest::mouseClick(child<QPushButton>("AdjustButton"), Qt::LeftButton); }},
        {"Fill", [&] { QTest::mouseClick(child<QPushButton>("FillButton"), Qt::LeftButton); }},
        {"Edit Author",
         [&] {
             page->descriptionPanel()->authorEdit()->selectAll();
             QTest::keyClicks(page->descriptionPanel()->authorEdit(), QString("Else%1").arg(round));
         }},
        {"Edit Version", [&] { type(page->descriptionPanel()->versionEdit(), QString::number(260 + round)); }},
        {"Edit Description",
         [&] {
             QPlainTextEdit* text = page->descriptionPanel()->descriptionEdit();
             QTest::keyClicks(text, "more");
             QTest::keyClick(text, Qt::Key_Return);
             QTest::keyClicks(text, "lines");
         }},
    };
    // Object 7 first, then the same kinds again on object 0 (its values start at 0, where
    // Delete stops).
    for (int object : {7, 0}) {
        ++round;
        while (page->document().currentObject() != object)
            page->document().stepObject(object > page->document().currentObject() ? 1 : -1);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.step) + " on object " + std::to_string(object));
            stack().clear();
            page->document().endTypingSession();
            const kit::Bytes before = saved();
            c.edit();
            const kit::Bytes after = saved();
            ASSERT_NE(after, before);
            ASSERT_EQ(stack().count(), 1);
            EXPECT_EQ(stack().undoText(), c.step);
            stack().undo();
            EXPECT_EQ(saved(), before);
            stack().redo();
            EXPECT_EQ(saved(), after);
            stack().undo();
            EXPECT_EQ(saved(), before);
            stack().redo();
        }
    }
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('\n').toStdString();
}

TEST_F(AnimationUndoTest, ABulkCommandKeepsOnlyTheSlotsItChanged) {
    QTest::mouseClick(child<QPushButton>("DeleteButton"), Qt::LeftButton);
    ASSERT_EQ(stack().count(), 1);
    const auto* step = dynamic_cast<const FrameCommand*>(stack().command(0));
    ASSERT_TRUE(step);
    EXPECT_EQ(step->changes().size(), 24u);  // record 1 holds 4..27 in slots 1..24, none at 0
    // A command that changes nothing is no step: Delete on frames that are all 0.
    for (int s = 1; s <= 24; ++s) child<kit::NumberField>(QString("SlotEdit%1").arg(s))->setValue(0);
    stack().clear();
    QTest::mouseClick(child<QPushButton>("DeleteButton"), Qt::LeftButton);
    EXPECT_EQ(stack().count(), 0);
}

TEST_F(AnimationUndoTest, UndoShowsTheRecordAndTheFieldsItChanged) {
    type(child<kit::NumberField>("SlotEdit12"), "42");
    ASSERT_EQ(page->document().map().records[1].imageSlots[12], 42);
    for (int i = 0; i < 4; ++i) page->document().stepObject(+1);
    ASSERT_EQ(page->document().currentObject(), 5);

    stack().undo();  // brings record 1 back into view, its old value drawn
    EXPECT_EQ(page->document().currentObject(), 1);
    EXPECT_EQ(child<QLabel>("ObjectNumberLabel")->text(), "1");
    EXPECT_EQ(child<kit::NumberField>("SlotEdit12")->value(), 15);
    EXPECT_EQ(topLeft(page->slotPicture(12)), colourOfImage(15));
    EXPECT_EQ(page->document().map().records[5].imageSlots[12], 27);  // untouched

    page->document().stepObject(+1);
    stack().redo();
    EXPECT_EQ(page->document().currentObject(), 1);
    EXPECT_EQ(topLeft(page->slotPicture(12)), colourOfImage(42));

    child<QPushButton>("FillButton")->click();
    stack().undo();
    for (int s : {1, 30, 65}) {
        const int v = page->document().map().records[1].imageSlots[static_cast<std::size_t>(s)];
        EXPECT_EQ(child<kit::NumberField>(QString("SlotEdit%1").arg(s))->value(), v) << s;
        EXPECT_EQ(topLeft(page->slotPicture(s)), colourOfImage(v)) << s;
    }

    child<QSlider>("SpeedBar4")->setValue(3);
    type(child<kit::NumberField>("CountEdit4"), "77");
    stack().undo();
    stack().undo();
    EXPECT_EQ(child<kit::NumberField>("CountEdit4")->value(), 0);
    EXPECT_EQ(child<QSlider>("SpeedBar4")->value(), 0);

    // A value beyond its field's range, as a file may hold it, comes back whole.
    page->document().map().records[1].link[0] = 200;
    type(child<kit::NumberField>("LinkEdit1"), "3");
    stack().undo();
    EXPECT_EQ(page->document().map().records[1].link[0], 200);
    EXPECT_EQ(child<kit::NumberField>("LinkEdit1")->value(), 8);

    DescriptionPanel* panel = page->descriptionPanel();
    ASSERT_TRUE(panel->isHidden());
    panel->authorEdit()->setText("Nobody");
    stack().undo();  // shown, so that the user sees what came back
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->authorEdit()->text(), "Somebody");
}

TEST_F(AnimationUndoTest, ATypingSessionInOneFieldIsOneStep) {
    auto* slot = child<kit::NumberField>("SlotEdit3");
    type(slot, "123");
    EXPECT_EQ(stack().count(), 1);
    type(child<kit::NumberField>("SlotEdit4"), "9");
    type(slot, "8");  // back in the first field: the top step is another's
    EXPECT_EQ(stack().count(), 3);
    page->document().endTypingSession();
    type(slot, "77");
    EXPECT_EQ(stack().count(), 4);
    // Typed back to the value the session started from: no step is left of it.
    type(slot, "8");
    EXPECT_EQ(stack().count(), 3);
    // A drop is a step of its own even on the field just typed in.
    type(slot, "5");
    dropOn(page->slotPicture(3), 6);
    dropOn(page->slotPicture(3), 7);
    EXPECT_EQ(stack().count(), 6);
    // The same field on another record is another step.
    stack().clear();
    type(slot, "50");
    page->document().stepObject(+1);
    type(slot, "51");
    EXPECT_EQ(stack().count(), 2);

    stack().clear();
    QTest::keyClicks(page->descriptionPanel()->authorEdit(), "abc");
    QTest::keyClicks(page->descriptionPanel()->descriptionEdit(), "xyz");
    QTest::keyClicks(page->descriptionPanel()->authorEdit(), "d");
    EXPECT_EQ(stack().count(), 3);
    EXPECT_EQ(stack().undoText(), "Edit Author");
    stack().undo();
    EXPECT_EQ(page->descriptionPanel()->authorEdit()->text(), "Somebodyabc");
}

TEST_F(AnimationUndoTest, LoadingAndNewClearTheStackSavingKeepsIt) {
    EXPECT_EQ(stack().undoLimit(), 1000);
    const auto fill = [&] {
        child<QPushButton>("FillButton")->click();
        type(child<kit::NumberField>("SlotEdit9"), "33");
    };
    fill();
    ASSERT_EQ(stack().count(), 2);
    page->document().save();
    EXPECT_EQ(stack().count(), 2);
    EXPECT_TRUE(stack().canUndo());

    page->document().readLibrary();
    EXPECT_EQ(stack().count(), 0);
    fill();
    page->files().newMap();
    EXPECT_EQ(stack().count(), 0);
    EXPECT_EQ(page->descriptionPanel()->authorEdit()->text(), "");
    fill();
    child<QPushButton>("OpenButton")->click();
    EXPECT_EQ(stack().count(), 0);

    // A load that fails (the map cannot be read) or a cancelled dialog keeps the steps.
    fill();
    prompts.files.push_back(std::nullopt);
    page->files().openLibrary();
    EXPECT_EQ(stack().count(), 2);
    imagelib::saveLibrary((dir / "Lone.iml").string(), anim::testing::makeTestLibrary(60, 16));
    prompts.files.push_back(QString::fromStdString((dir / "Lone.iml").string()));
    EXPECT_ANY_THROW(page->files().openLibrary());
    EXPECT_EQ(stack().count(), 2);
    // One that succeeds clears them.
    prompts.files.push_back(QString::fromStdString((dir / "Emerald.iml").string()));
    page->files().openLibrary();
    EXPECT_EQ(stack().count(), 0);
    // The fields a load filled make no step of their own.
    EXPECT_FALSE(stack().canUndo());
}

TEST_F(AnimationUndoTest, TheWindowsUndoKeysReachTheStackFromEveryField) {
    // What the window's Edit menu does: shortcuts of the window over the page's stack.
    QAction undo("Undo", &window), redo("Redo", &window);
    undo.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo.setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    QObject::connect(&undo, &QAction::triggered, page->undoStack(), &QUndoStack::undo);
    QObject::connect(&redo, &QAction::triggered, page->undoStack(), &QUndoStack::redo);
    window.addAction(&undo);
    window.addAction(&redo);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    auto* slot = child<kit::NumberField>("SlotEdit20");
    const int old = slot->value();
    slot->setFocus();
    type(slot, "99");
    ASSERT_EQ(page->document().map().records[1].imageSlots[20], 99);
    QTest::keyClick(slot, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(page->document().map().records[1].imageSlots[20], old);
    EXPECT_EQ(slot->value(), old);
    QTest::keyClick(slot, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(page->document().map().records[1].imageSlots[20], 99);
    QTest::keyClick(slot, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(slot, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(page->document().map().records[1].imageSlots[20], 99);

    // A tool bar button leaves the focus in the field; Ctrl+Z still undoes the command.
    child<QPushButton>("FillButton")->click();
    QTest::keyClick(slot, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(page->document().map().records[1].imageSlots[30], (3 + 30) % 150);

    // The author field undoes its own typing while it has some, then the page's steps.
    page->showDescription();
    QLineEdit* author = page->descriptionPanel()->authorEdit();
    author->setFocus();
    author->end(false);
    QTest::keyClicks(author, "X");
    ASSERT_EQ(author->text(), "SomebodyX");
    QTest::keyClick(author, Qt::Key_Z, Qt::ControlModifier);  // the field's own undo
    EXPECT_EQ(author->text(), "Somebody");
    EXPECT_EQ(page->document().map().records[1].imageSlots[20], 99);
    QTest::keyClick(author, Qt::Key_Z, Qt::ControlModifier);  // nothing left there: the page's step
    EXPECT_EQ(page->document().map().records[1].imageSlots[20], old);

    // So does the description, and leaving a field ends what its own undo reaches.
    QPlainTextEdit* description = page->descriptionPanel()->descriptionEdit();
    description->setFocus();
    QTest::keyClicks(description, "Q");
    ASSERT_EQ(stack().undoText(), "Edit Description");
    QTest::keyClick(description, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(description->toPlainText().contains('Q'));
    EXPECT_EQ(stack().count(), 0);  // the typing left no step behind
    QTest::keyClicks(description, "R");
    author->setFocus();
    description->setFocus();
    QTest::keyClick(description, Qt::Key_Z, Qt::ControlModifier);  // the page's step, whole
    EXPECT_FALSE(description->toPlainText().contains('R'));
    EXPECT_FALSE(description->document()->isRedoAvailable());
    EXPECT_EQ(stack().redoText(), "Edit Description");

    // The version field (a number field) leaves the keys to the window at once.
    auto* version = page->descriptionPanel()->versionEdit();
    version->setFocus();
    type(version, "4");
    QTest::keyClick(version, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(version->value(), 2);
}

// A step pushed by any caller makes its change: the push runs the same redo() that a redo
// runs, and the record it changed comes into view.
TEST_F(AnimationUndoTest, PushingAStepMakesItsChange) {
    AnimationDocument& doc = page->document();
    const std::int32_t before = doc.map().records[3].imageSlots[5];
    stack().push(new SetRecordValueCommand(doc, 3, RecordField::Slot, 5, before, 77, -1));
    EXPECT_EQ(doc.map().records[3].imageSlots[5], 77);
    EXPECT_EQ(doc.currentObject(), 3);
    EXPECT_EQ(topLeft(page->slotPicture(5)), colourOfImage(77));
    stack().undo();
    EXPECT_EQ(doc.map().records[3].imageSlots[5], before);
    EXPECT_EQ(child<kit::NumberField>("SlotEdit5")->value(), before);

    stack().push(new FrameCommand(doc, "Fill", 3, {{7, doc.map().records[3].imageSlots[7], 12}}));
    EXPECT_EQ(doc.map().records[3].imageSlots[7], 12);
    EXPECT_EQ(child<kit::NumberField>("SlotEdit7")->value(), 12);

    stack().push(new EditDescriptionCommand(doc, PanelField::Author, "Somebody", "Else", doc.typingSession()));
    EXPECT_EQ(page->descriptionPanel()->authorEdit()->text(), "Else");
    const kit::Bytes bytes = saved();
    kit::ByteReader reader(bytes, "Emerald.bam");
    EXPECT_EQ(readBamHeader(reader).author, "Else");
}
