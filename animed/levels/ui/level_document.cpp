/*
 * Holds the level set being edited and is the way changes reach it. Edits arrive as commands
 * through push(), whose redo() calls back into apply(); that writes the values and tells the views
 * what to redraw. Opening, recovering and replacing assign a whole set instead and clear the undo
 * stack, whose steps describe the old content. The set object itself stays the same one
 * throughout, so references to it remain valid.
 */
#include "animed/levels/ui/level_document.h"

#include <QFile>
#include <QUndoStack>
#include <utility>

#include "animed/levels/core/native_map.h"
#include "common/core/error.h"
#include "common/core/flag_scope.h"
#include "common/ui/document_state.h"
#include "common/ui/recovery_writer.h"

namespace levels {

// Compares the full grid, not just the part a level's size covers, then every header byte. Equal
// levels give a change with both lists empty.
LevelChange diffLevels(int n, const Level& before, const Level& after) {
    LevelChange change;
    change.level = n;
    for (int c = 0; c < kGridColumns; ++c)
        for (int r = 0; r < kGridRows; ++r)
            if (before.grid.at(c, r) != after.grid.at(c, r))
                change.cells.push_back({static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(r),
                                        before.grid.at(c, r), after.grid.at(c, r)});
    for (std::size_t i = 0; i < kHeaderSize; ++i)
        if (before.header.bytes[i] != after.header.bytes[i])
            change.header.push_back({static_cast<std::uint16_t>(i), before.header.bytes[i], after.header.bytes[i]});
    return change;
}

}  // namespace levels

namespace {

std::filesystem::path toPath(const QString& name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

}  // namespace

LevelDocument::LevelDocument(QObject* parent) : QObject(parent), set_(std::make_unique<levels::LevelSet>()) {
    undoStack_ = new QUndoStack(this);
    undoStack_->setObjectName("LevelUndoStack");
    // Qt accepts a limit only while the stack is empty, so it is set here, before the first push.
    undoStack_->setUndoLimit(1000);
    state_ = new kit::DocumentState(undoStack_, this);
}

LevelDocument::~LevelDocument() {
    // The stack's last signals would come after the set is gone: nobody hears them.
    undoStack_->disconnect();
    // As a child it would otherwise go in the QObject destructor, after set_ has been destroyed.
    delete undoStack_;
}

QString LevelDocument::fileName() const { return state_->fileName(); }

void LevelDocument::setFileName(const QString& fileName) {
    state_->setFileName(fileName);
    emit fileNameChanged(fileName);
}

void LevelDocument::setCurrentLevel(int n) {
    set_->setCurrentLevel(n);
    emit currentLevelChanged(set_->currentLevel());
}

void LevelDocument::reset() {
    undoStack_->clear();
    set_->resetSizes();
    state_->markClean();
}

levels::LevelFileReader LevelDocument::open(const QString& file, const importers::ImportHooks& hooks,
                                            importers::ImportResult* result) {
    // Reading goes into a copy, so a file that fails halfway leaves the open set as it was.
    const auto read = std::make_unique<levels::LevelSet>(*set_);
    importers::ImportResult own;
    importers::ImportResult& r = result ? *result : own;
    const levels::LevelFileReader reader = levels::readLevelFile(toPath(file), *read, hooks, &r);
    if (reader == levels::LevelFileReader::None)
        throw kit::Error(file.toStdString() + " is not a level file that can be read.");
    // Returns with the old set, name and undo steps kept. The reader value is the same as after a
    // success, so a caller tells the two apart by `stopped` in its own result.
    if (reader == levels::LevelFileReader::Caves && r.stopped) return reader;
    *set_ = *read;
    // Cleared after the assignment, so whoever hears the stack's signals already reads the new
    // set.
    undoStack_->clear();
    endTypingSession();
    setFileName(file);
    state_->markClean();
    emit setReplaced();
    return reader;
}

void LevelDocument::save(const QString& file) {
    // Written first: if this throws, the document keeps its old name and still counts as changed.
    levels::Writelevel(toPath(file), *set_);
    setFileName(file);
    state_->markClean();
    // The save turned every Yam Random into Yam Up: the yam boxes show what the set holds.
    QList<int> yam;
    // 36 offsets in a row, from yamContents to yamContents + 35.
    for (int i = 0; i < 4 * 9; ++i) yam.push_back(levels::field::yamContents + i);
    emit headerChanged(set_->currentLevel(), yam);
}

void LevelDocument::recover(const kit::Bytes& content, const QString& realPath) {
    const auto read = std::make_unique<levels::LevelSet>(*set_);
    levels::readNativeMap(content, realPath.toStdString(), *read);
    *set_ = *read;
    undoStack_->clear();
    endTypingSession();
    setFileName(realPath);
    // Unlike open(), the content is not what the file at realPath holds, so it counts as unsaved.
    state_->markChanged();
    emit setReplaced();
}

// The file name stays, and the document counts as changed from that file.
void LevelDocument::replaceSet(const levels::LevelSet& set) {
    *set_ = set;
    undoStack_->clear();
    endTypingSession();
    state_->markChanged();
}

void LevelDocument::push(QUndoCommand* command) { undoStack_->push(command); }

// Serves both directions: for a cell kept as 0 before and 1 after, redo writes 1 and undo writes
// 0.
void LevelDocument::apply(const levels::LevelChange& change, bool after) {
    // Held until the function returns, so it covers the signals below as well as the writing.
    const kit::FlagScope applying(applying_);
    const int n = change.level;
    QList<QPoint> cells;
    for (const levels::CellChange& c : change.cells) {
        set_->cell(n, c.column, c.row) = after ? c.after : c.before;
        cells.push_back(QPoint(c.column, c.row));
    }
    levels::LevelHeader& h = set_->header(n);
    QList<int> offsets;
    for (const levels::HeaderByteChange& b : change.header) {
        h.setU8(b.offset, after ? b.after : b.before);
        offsets.push_back(b.offset);
    }
    // A step of a level other than the one shown shows its level, which draws all of it.
    if (n != set_->currentLevel()) return setCurrentLevel(n);
    if (!offsets.isEmpty()) emit headerChanged(n, offsets);
    if (change.wholeLevel) emit levelChanged(n, change.refit);
    else if (!cells.isEmpty()) emit cellsChanged(n, cells);
}

kit::RecoveryWriter* LevelDocument::keepRecoveryCopy() {
    // Made at the first call; later calls return the same writer.
    if (!recovery_)
        recovery_ = new kit::RecoveryWriter(
            *state_, "animed", "levels",
            [this] {
                // A copy of the set (a few hundred kilobytes) now; encoded later.
                auto copy = std::make_shared<levels::LevelSet>(*set_);
                // The shared pointer keeps the copy alive inside the function, and edits made
                // before it runs do not reach what is encoded.
                return std::function<kit::Bytes()>([copy] { return levels::encodeLevelSet(*copy); });
            },
            kit::RecoveryStore(), this);
    return recovery_;
}
