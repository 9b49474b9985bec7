// Undo and redo of the image library page's edits: every step undone gives back the library
// byte for byte as it was before, and redone as it was after.
#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QTest>
#include <QUndoStack>

#include "animed/library/ui/library_commands.h"
#include "animed/library/ui/library_page_fixture.h"
#include "animed/library/ui/library_palette_dialog.h"

using library::testing::colourBmp;
using library::testing::Page;
using library::testing::redBmp;

namespace {

// Undoes the last step and redoes it, checking the library against both states and the
// step's name; the list must follow the library each time.
void checkUndoRedo(Page& p, const kit::Bytes& before, const QStringList& namesBefore, const QString& text) {
    // The edit must already be made and be the newest step, with `before` and `namesBefore` taken
    // just ahead of it. The step is left redone, so a caller that wants the old state must undo
    // once more.
    QUndoStack* stack = p.page->undoStack();
    const kit::Bytes after = p.bytes();
    const QStringList namesAfter = p.names();
    // Equal bytes would let the comparisons below pass even if undo did nothing. A failed ASSERT
    // returns from this helper alone; the calling test goes on.
    ASSERT_NE(before, after) << "the edit changed nothing";
    ASSERT_TRUE(stack->canUndo());
    EXPECT_EQ(stack->undoText(), text);
    stack->undo();
    EXPECT_EQ(p.bytes(), before);
    EXPECT_EQ(p.names(), namesBefore);
    EXPECT_EQ(stack->redoText(), text);
    stack->redo();
    EXPECT_EQ(p.bytes(), after);
    EXPECT_EQ(p.names(), namesAfter);
    // And once more, so the step's second undo works on what its redo put back.
    stack->undo();
    EXPECT_EQ(p.bytes(), before);
    stack->redo();
    EXPECT_EQ(p.bytes(), after);
}

}  // namespace

// Two adds, so that the step under test lies on top of another: red takes entry 10 and green the
// next one, and each undo must free just its own entry.
TEST(LibraryUndo, AddingAnImageIsOneStepWithTheColoursItTook) {
    Page p;
    p.addBitmap(p.file("red.bmp", redBmp()));
    const kit::Bytes before = p.bytes();
    p.addBitmap(p.file("green.bmp", colourBmp(0, 250, 0)));  // takes palette entry 11
    EXPECT_EQ(p.palette()[11], (imagelib::PaletteEntry{0, 250, 0, 1}));
    EXPECT_EQ(p.page->undoStack()->count(), 2);
    checkUndoRedo(p, before, {"red"}, "Add Image");

    // The helper left the green image added. This undo frees entry 11 while red stays; the next
    // one empties the library and frees entry 10.
    p.page->undoStack()->undo();
    EXPECT_EQ(p.palette()[11].used, 0);
    EXPECT_EQ(p.page->editorLibrary().header.imageCount, 1);
    p.page->undoStack()->undo();
    EXPECT_EQ(p.page->editorLibrary().count(), 0);
    EXPECT_EQ(p.palette()[10].used, 0);
}

TEST(LibraryUndo, ABatchIsOneStepAndKeepsWhatWasAddedBeforeAFailingFile) {
    Page p;
    p.addBitmap(p.file("red.bmp", redBmp()));
    const kit::Bytes before = p.bytes();
    // The third file is no bitmap, so the batch stops there and c.bmp is not added, valid though
    // it is.
    p.prompts.fileLists.push_back({p.file("a.bmp", colourBmp(0, 250, 0)), p.file("b.bmp", colourBmp(0, 0, 250)),
                                   p.file("bad.bmp", kit::Bytes{'x'}), p.file("c.bmp", redBmp())});
    p.action("BatchAdd1")->trigger();
    EXPECT_EQ(p.prompts.errors(), QStringList{p.file("bad.bmp", kit::Bytes{'x'}) + ": Not a valid bitmap file"});
    EXPECT_EQ(p.names(), (QStringList{"red", "a", "b"}));
    // One step for the red image and one for a and b together.
    EXPECT_EQ(p.page->undoStack()->count(), 2);
    checkUndoRedo(p, before, {"red"}, "Batch Add");

    // A batch that adds nothing, cancelled or failing at its first file, is no step.
    p.prompts.fileLists.push_back({});
    // The empty list plays the cancelled dialog; the list after it fails before anything is added.
    // An empty step pushed by either would raise the count above 2.
    p.action("BatchAdd1")->trigger();
    p.prompts.fileLists.push_back({p.file("bad.bmp", kit::Bytes{'x'})});
    p.action("BatchAdd1")->trigger();
    EXPECT_EQ(p.page->undoStack()->count(), 2);
    EXPECT_EQ(p.page->undoStack()->undoText(), "Batch Add");
}

TEST(LibraryUndo, RemovingAnImageComesBackInItsPlace) {
    Page p;
    for (const char* name : {"one", "two", "three"}) p.addBitmap(p.file(std::string(name) + ".bmp", redBmp()));
    // Row 1 is the middle of three, so an image put back at either end would give a different
    // order of names and bytes.
    p.list()->setCurrentRow(1);
    const kit::Bytes before = p.bytes();
    QTest::mouseClick(p.removeButton(), Qt::LeftButton);
    EXPECT_EQ(p.names(), (QStringList{"one", "three"}));
    checkUndoRedo(p, before, {"one", "two", "three"}, "Remove Image");

    // Undone, the image is selected and shown again.
    p.page->undoStack()->undo();
    EXPECT_EQ(p.list()->currentRow(), 1);
    EXPECT_EQ(p.page->statusText(2), "two");
    EXPECT_TRUE(p.removeButton()->isEnabled());
    EXPECT_EQ(p.page->displayImage().pixelColor(1, 0), QColor(250, 0, 0));
}

TEST(LibraryUndo, PaletteDialogOkIsOneStepCancelAndNoChangeAreNone) {
    Page p;
    p.addBitmap(p.file("red.bmp", redBmp()));
    int result = QDialog::Accepted;
    std::vector<QColor> colours;
    // The runner holds `result` and `colours` by reference, so setting them later in the test
    // changes what the next EditPalette1 does.
    p.page->setDialogRunner([&](LibraryPaletteDialog& d) {
        p.prompts.colors.assign(colours.begin(), colours.end());
        QWidget* box = d.findChild<QWidget*>("PaintBox1");
        // Squares are 14 pixels wide: x = 30 is column 2 and y = 17 is row 1, which is entry 16 +
        // 2 = 18. The next double-click, at x = 44, hits column 3, entry 19.
        for (std::size_t i = 0; i < colours.size(); ++i)
            QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(30 + 14 * static_cast<int>(i), 17));  // 18, 19...
        return result;
    });
    const std::size_t steps = static_cast<std::size_t>(p.page->undoStack()->count());
    const kit::Bytes before = p.bytes();
    // Two entries changed in one run of the dialog must make one step, not two.
    colours = {QColor(9, 9, 9), QColor(8, 8, 8)};
    p.action("EditPalette1")->trigger();
    EXPECT_EQ(p.palette()[19], (imagelib::PaletteEntry{8, 8, 8, 1}));
    EXPECT_EQ(static_cast<std::size_t>(p.page->undoStack()->count()), steps + 1);
    checkUndoRedo(p, before, {"red"}, "Edit Palette");

    // First a colour is chosen but the dialog is cancelled, then the dialog is accepted with no
    // colour chosen. The count at the end shows that neither run added a step.
    result = QDialog::Rejected;
    colours = {QColor(1, 2, 3)};
    p.action("EditPalette1")->trigger();
    result = QDialog::Accepted;
    colours = {};
    p.action("EditPalette1")->trigger();
    EXPECT_EQ(static_cast<std::size_t>(p.page->undoStack()->count()), steps + 1);
}

TEST(LibraryUndo, ClearingThePaletteIsOneStep) {
    Page p;
    p.addBitmap(p.file("red.bmp", redBmp()));
    const kit::Bytes before = p.bytes();
    // The answers serve the three triggers below in order: refuse, clear, and clear again when
    // nothing is left to clear.
    p.prompts.answers = {false, true, true};
    p.action("BlackPalette1")->trigger();  // No
    EXPECT_EQ(p.page->undoStack()->undoText(), "Add Image");
    p.action("BlackPalette1")->trigger();
    EXPECT_EQ(p.palette(), imagelib::Palette{});
    checkUndoRedo(p, before, {"red"}, "Clear Palette");
    // Clearing a palette that is already clear changes nothing and is no step.
    const int steps = p.page->undoStack()->count();
    p.action("BlackPalette1")->trigger();
    EXPECT_EQ(p.page->undoStack()->count(), steps);
}

TEST(LibraryUndo, LoadingAndNewClearTheStepsSavingKeepsThem) {
    Page p;
    // QUndoStack accepts a limit only while it is empty, so the page has to set it before the
    // first step is pushed.
    EXPECT_EQ(p.page->undoStack()->undoLimit(), 1000);
    p.addBitmap(p.file("red.bmp", redBmp()));
    p.addBitmap(p.file("blue.bmp", colourBmp(0, 0, 250)));
    const std::string saved = (p.dir / "mine.iml").string();
    p.prompts.files.push_back(QString::fromStdString(saved));
    p.action("SaveSpriteAnimationLib1")->trigger();
    EXPECT_EQ(p.page->undoStack()->count(), 2);
    // Saving marks the current position, after both adds, as the clean one. The undo below moves
    // off that position, which makes the stack unclean though the file has not changed.
    EXPECT_TRUE(p.page->undoStack()->isClean());
    p.page->undoStack()->undo();
    EXPECT_EQ(p.names(), QStringList{"red"});
    EXPECT_FALSE(p.page->undoStack()->isClean());

    // A file that is no library leaves the library, and so its steps, as they were.
    p.prompts.files.push_back(p.file("wrong.iml", kit::Bytes(1036, 0)));
    // The load must find the file wrong before it touches the library or the stack; the undone
    // blue image can then still be redone.
    p.action("OpenImageLib1")->trigger();
    EXPECT_EQ(p.page->undoStack()->count(), 2);
    EXPECT_TRUE(p.page->undoStack()->canRedo());

    p.prompts.files.push_back(QString::fromStdString(saved));
    p.action("OpenImageLib1")->trigger();
    // The file was saved with both images, so blue is back although it had been undone.
    EXPECT_EQ(p.names(), (QStringList{"red", "blue"}));
    // The old steps describe changes to the library that was replaced, so they cannot be applied
    // to the loaded one.
    EXPECT_EQ(p.page->undoStack()->count(), 0);

    // A bare QUndoCommand changes nothing. It gives the stack, emptied by the load, a step for New
    // to clear; the stack owns it.
    p.page->undoStack()->push(new QUndoCommand("x"));  // any step
    p.action("NewSpriteAnimationLib1")->trigger();
    EXPECT_EQ(p.page->undoStack()->count(), 0);
    EXPECT_FALSE(p.page->undoStack()->canUndo());
}

TEST(LibraryUndo, UndoRedrawsThePictureAndKeepsAnOpenedBitmap) {
    Page p;
    p.addBitmap(p.file("red.bmp", redBmp()));
    p.page->setDialogRunner([&](LibraryPaletteDialog& d) {
        p.prompts.colors = {QColor(0, 200, 0)};
        // x = 10 * 14 + 3 = 143 lies in the eleventh square of the top row, 3 pixels in from its
        // edge.
        d.selectEntryAt(10 * 14 + 3, 3);  // entry 10, the red
        d.chooseSelectedColour();
        return int(QDialog::Accepted);
    });
    p.action("EditPalette1")->trigger();
    // A reference to the backing picture, not a copy, so the later checks see each redraw.
    const QImage& area = p.page->picture()->backing();
    // The image is 3 pixels wide, so its colour reaches (400, 100) only when it is drawn stretched
    // over the area.
    EXPECT_EQ(area.pixelColor(400, 100), QColor(0, 200, 0));
    p.page->undoStack()->undo();
    EXPECT_EQ(area.pixelColor(400, 100), QColor(250, 0, 0));
    EXPECT_EQ(p.page->statusText(2), "red");

    // An added image undone leaves nothing shown and nothing to remove.
    p.page->undoStack()->undo();
    EXPECT_EQ(p.list()->count(), 0);
    EXPECT_TRUE(p.page->displayImage().isNull());
    EXPECT_EQ(p.page->statusText(0), "");
    EXPECT_FALSE(p.removeButton()->isEnabled());
    p.page->undoStack()->redo();
    EXPECT_EQ(p.list()->currentRow(), 0);
    EXPECT_EQ(p.page->statusText(0), "W=3");
    EXPECT_EQ(area.pixelColor(400, 100), QColor(250, 0, 0));

    // A bitmap opened but not yet added stays on show and ready to add.
    p.openBitmap(p.file("green.bmp", colourBmp(0, 250, 0)));
    // This undo removes the red image from the library, yet the view must stay on the opened green
    // bitmap instead of following the list.
    p.page->undoStack()->undo();
    EXPECT_TRUE(p.page->hasLoadedBitmap());
    EXPECT_TRUE(p.addButton()->isEnabled());
    EXPECT_EQ(area.pixelColor(400, 100), QColor(0, 250, 0));
    p.page->undoStack()->redo();
    EXPECT_TRUE(p.page->hasLoadedBitmap());
    EXPECT_EQ(area.pixelColor(400, 100), QColor(0, 250, 0));
}

TEST(LibraryUndo, ThePageLeavesTheUndoKeysToTheWindow) {
    const QList<QKeySequence> undoKeys{QKeySequence(Qt::CTRL | Qt::Key_Z),
                                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                       QKeySequence(Qt::CTRL | Qt::Key_Y)};
    Page p;
    // Two actions with the same key in one window make the shortcut ambiguous, and Qt then
    // triggers neither, so a key of the page's own would block the window's.
    for (QAction* a : p.page->findChildren<QAction*>())
        for (const QKeySequence& key : a->shortcuts())
            EXPECT_FALSE(undoKeys.contains(key)) << a->objectName().toStdString();

    // A window's Ctrl+Z reaches the page's steps while the image list has the focus.
    QWidget window;
    p.page->setParent(&window);
    auto* undo = new QAction(&window);
    undo->setShortcut(undoKeys[0]);
    window.addAction(undo);
    QObject::connect(undo, &QAction::triggered, p.page->undoStack(), &QUndoStack::undo);
    window.show();
    window.activateWindow();
    // Shortcuts are matched only in the active window, so the key press has to wait for
    // activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    p.addBitmap(p.file("red.bmp", redBmp()));
    p.list()->setFocus();
    QTest::keyClick(p.list(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(p.page->editorLibrary().count(), 0);
    // The window is destroyed before p and would delete the page as its child, so the page is
    // detached first.
    p.page->setParent(nullptr);
}

// A step pushed by any caller makes its change: the push runs the same redo() that a redo
// runs, and the page shows what it changed.
TEST(LibraryUndo, PushingAStepMakesItsChange) {
    Page p;
    library::LibraryDocument& doc = p.page->document();
    imagelib::Image image;
    image.header.width = 2;
    image.header.height = 1;
    // The length says how many of nameBytes count; the three characters are copied without a
    // terminator.
    image.header.nameLength = 3;
    std::copy_n("dot", 3, image.header.nameBytes.begin());
    image.bits.assign(4, 0);
    imagelib::Palette palette = doc.library().header.palette;
    palette[40].red = 200;
    palette[40].used = 1;
    const kit::Bytes before = p.bytes();
    // The difference is taken between the library's present palette and the changed copy, so it
    // must be built before the push alters the library. Here it covers entry 40 alone. The stack
    // takes ownership of the command.
    doc.undoStack()->push(
        new library::AddImageCommand(doc, 0, image, library::diffPalettes(doc.library().header.palette, palette)));
    EXPECT_EQ(doc.library().count(), 1);
    EXPECT_EQ(doc.library().header.palette[40].red, 200);
    EXPECT_EQ(p.names(), QStringList{"dot"});
    checkUndoRedo(p, before, {}, "Add Image");

    // The helper ended on a redo, so these bytes include the added image.
    const kit::Bytes added = p.bytes();
    // The command is given just an index, so for undo to restore the same bytes it has to keep the
    // image it removes.
    doc.undoStack()->push(new library::RemoveImageCommand(doc, 0));
    EXPECT_EQ(doc.library().count(), 0);
    EXPECT_TRUE(p.names().isEmpty());
    checkUndoRedo(p, added, {"dot"}, "Remove Image");
}
