/*
 * Drives a LevelDocument without a page and watches its signals through QSignalSpy: steps are
 * pushed, undone and redone, and the values in the set, the current level, the modified state and
 * the signal counts are compared along the way. Values written through levelSet() leave no step,
 * so they serve as set-up, while the edits under test go through push(). The last test hands files
 * to open() and compares what a failed and a completed read leave behind.
 */
#include "animed/levels/ui/level_document.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QUndoStack>

#include "animed/levels/core/native_map.h"
#include "animed/levels/ui/level_commands.h"
#include "common/core/error.h"
#include "common/testing/temp_dir.h"
#include "common/ui/document_state.h"

namespace {

// A change of one cell. Column and row are narrowed to a byte, so they must lie in 0..255.
levels::LevelChange cellChange(int level, int column, int row, std::int32_t before, std::int32_t after) {
    levels::LevelChange c;
    c.level = level;
    c.cells.push_back({static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row), before, after});
    return c;
}

}  // namespace

TEST(LevelDocument, PushingAStepMakesItsChangeAndUndoAndRedoGoThroughTheSameCode) {
    LevelDocument doc;
    // At 5 x 5 the level contains cell (2, 3). The size is no step, so undoing the single push is
    // enough to make the document unmodified again.
    doc.levelSet().header(1).setWidth(5);
    doc.levelSet().header(1).setHeight(5);
    QSignalSpy cells(&doc, &LevelDocument::cellsChanged);
    doc.push(new levels::LevelEditCommand(doc, "Line", cellChange(1, 2, 3, 0, 9)));
    EXPECT_EQ(doc.levelSet().cell(1, 2, 3), 9) << "the push made the edit";
    ASSERT_EQ(cells.count(), 1);
    EXPECT_EQ(cells[0][1].value<QList<QPoint>>(), QList<QPoint>{QPoint(2, 3)});
    EXPECT_TRUE(doc.state().isModified());
    doc.undoStack()->undo();
    EXPECT_EQ(doc.levelSet().cell(1, 2, 3), 0);
    EXPECT_FALSE(doc.state().isModified());
    doc.undoStack()->redo();
    EXPECT_EQ(doc.levelSet().cell(1, 2, 3), 9);
    // One signal each for the push, the undo and the redo.
    EXPECT_EQ(cells.count(), 3);
}

TEST(LevelDocument, AStepOfAnotherLevelMakesThatLevelCurrentAndHeadersAreAnnounced) {
    LevelDocument doc;
    QSignalSpy level(&doc, &LevelDocument::currentLevelChanged);
    QSignalSpy header(&doc, &LevelDocument::headerChanged);
    levels::LevelChange c;
    c.level = 1;
    c.header.push_back({static_cast<std::uint16_t>(levels::field::keyScore), 0, 7});
    doc.push(new levels::HeaderFieldCommand(doc, "Key Score", c, doc.typingSession()));
    ASSERT_EQ(header.count(), 1);
    EXPECT_EQ(header[0][1].value<QList<int>>(), QList<int>{levels::field::keyScore});
    doc.setCurrentLevel(4);
    doc.undoStack()->undo();
    EXPECT_EQ(doc.currentLevel(), 1);
    // The push met level 1 already current and announced no move; the two signals are the move to
    // 4 and the undo's return to 1.
    EXPECT_EQ(level.count(), 2);
    EXPECT_EQ(doc.levelSet().header(1).u8(levels::field::keyScore), 0);
}

TEST(LevelDocument, OpenReplacesTheSetOnlyWhenTheWholeFileWasRead) {
    kit::testing::TempDir dir;
    LevelDocument doc;
    doc.levelSet().header(3).setWidth(12);
    doc.levelSet().header(3).setHeight(9);
    doc.levelSet().cell(3, 4, 4) = 5;
    const QString good = QString::fromStdString((dir / "good.map").string());
    levels::Writelevel(dir / "good.map", doc.levelSet());
    dir.write("bad.map", std::string(40, 'x'));

    LevelDocument other;
    other.push(new levels::LevelEditCommand(other, "Fill", cellChange(1, 0, 0, 0, 3)));
    QSignalSpy replaced(&other, &LevelDocument::setReplaced);
    QSignalSpy named(&other, &LevelDocument::fileNameChanged);
    EXPECT_THROW(other.open(QString::fromStdString((dir / "bad.map").string()), {}, nullptr), kit::Error);
    EXPECT_EQ(other.levelSet().cell(1, 0, 0), 3);
    EXPECT_EQ(other.undoStack()->count(), 1);
    // Both spies stay attached for the good file below, so their final count of 1 belongs to that
    // read alone.
    EXPECT_EQ(replaced.count(), 0);

    EXPECT_EQ(other.open(good, {}, nullptr), levels::LevelFileReader::Native);
    EXPECT_EQ(other.levelSet().cell(3, 4, 4), 5);
    EXPECT_EQ(other.undoStack()->count(), 0);
    EXPECT_FALSE(other.state().isModified());
    EXPECT_EQ(other.fileName(), good);
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(named.count(), 1);
}
