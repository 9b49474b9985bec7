// The sheet's document on its own, as the window uses it: open, the edits as steps that make
// their change when pushed, selection, save and recover, and the signals the views follow.
#include "spriteedit/ui/sheet_document.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

#include "common/core/error.h"
#include "common/testing/temp_dir.h"
#include "spriteedit/core/test_sheets.h"

using namespace spriteedit;

TEST(SheetDocument, OpenEditSelectSaveAndRecover) {
    kit::testing::TempDir dir;
    const SpriteSheet file = spriteedit::testing::patternSheet(16);
    dir.write("s16.bmp", encodeSheet(file));
    dir.write("bad.bmp", std::string("BM not a sheet"));
    const auto path = [&](const char* name) { return QString::fromStdString((dir / name).string()); };

    SheetDocument doc;
    QSignalSpy replaced(&doc, &SheetDocument::sheetReplaced);
    QSignalSpy selected(&doc, &SheetDocument::cellSelected);
    QSignalSpy working(&doc, &SheetDocument::workingChanged);
    QSignalSpy cells(&doc, &SheetDocument::cellsChanged);
    EXPECT_THROW(doc.open(path("bad.bmp")), kit::Error);
    EXPECT_FALSE(doc.sheet().loaded);
    EXPECT_EQ(replaced.count(), 0);
    EXPECT_TRUE(doc.fileName().isEmpty());

    doc.open(path("s16.bmp"));
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(doc.currentCell(), 0);
    EXPECT_EQ(doc.fileName(), path("s16.bmp"));
    EXPECT_FALSE(doc.isModified());

    // Two parts of one stroke are one step; another stroke is another. Pushing paints.
    EXPECT_TRUE(doc.paint("Paint", {{1, 1, 200}, {2, 1, 200}}, 1));
    EXPECT_TRUE(doc.paint("Paint", {{3, 1, 200}}, 1));
    EXPECT_TRUE(doc.paint("Line", {{0, 5, 9}}, 2));
    EXPECT_FALSE(doc.paint("Line", {{0, 5, 9}, {16, 0, 9}, {-1, 3, 9}}, 3)) << "nothing changes: no step";
    EXPECT_EQ(doc.undoStack().count(), 2);
    EXPECT_EQ(doc.undoStack().text(0), "Paint");
    EXPECT_TRUE(doc.isModified());
    CellBuffer painted = file.cells[0];
    for (int x = 1; x <= 3; ++x) at(painted, x, 1) = 200;
    at(painted, 0, 5) = 9;
    EXPECT_EQ(doc.sheet().working, painted);
    EXPECT_EQ(working.count(), 3);
    EXPECT_FALSE(working.last().at(0).toBool()) << "the tools' pixels are no whole-cell change";

    // Undone after the selection moved on, a stroke goes out of the cell it was painted in.
    doc.selectCell(4);
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(doc.sheet().cells[0], painted);
    cells.clear();
    doc.undoStack().undo();
    doc.undoStack().undo();
    EXPECT_EQ(doc.sheet().cells[0], file.cells[0]);
    EXPECT_EQ(cells.count(), 2);
    doc.undoStack().redo();
    doc.undoStack().redo();
    EXPECT_EQ(doc.sheet().cells[0], painted);

    // Clear of the current cell, saved as the window shows it: the working copy included.
    doc.clearCell();
    EXPECT_TRUE(working.last().at(0).toBool());
    doc.save(path("saved.bmp"));
    SpriteSheet expected = file;
    expected.cells[0] = painted;
    spriteedit::testing::fillCell(expected, 4, 0);
    EXPECT_EQ(dir.read("saved.bmp"), encodeSheet(expected));
    EXPECT_EQ(doc.fileName(), path("saved.bmp"));
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(doc.undoStack().count(), 3) << "a save keeps the steps";

    doc.recover(encodeSheet(file), path("s16.bmp"));
    EXPECT_EQ(replaced.count(), 2);
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(doc.undoStack().count(), 0);
    EXPECT_EQ(doc.fileName(), path("s16.bmp"));
    EXPECT_EQ(doc.sheet().working, file.cells[0]);
}
