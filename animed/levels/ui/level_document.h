#pragma once
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "animed/importers/import_hooks.h"
#include "animed/importers/level_file.h"
#include "animed/levels/core/level_set.h"
#include "common/core/bytes.h"

class QUndoCommand;
class QUndoStack;
namespace kit {
class DocumentState;
class RecoveryWriter;
}  // namespace kit

namespace levels {

struct CellChange {
    std::uint8_t column = 0, row = 0;
    std::int32_t before = 0, after = 0;
};

struct HeaderByteChange {
    std::uint16_t offset = 0;
    std::uint8_t before = 0, after = 0;
};

// What one step changes in one level: the cells it touches and the header bytes it sets, each
// with its value before and after.
struct LevelChange {
    int level = 1;
    std::vector<CellChange> cells;
    std::vector<HeaderByteChange> header;
    bool wholeLevel = false;  // so many cells that the view is drawn again as a whole
    bool refit = false;       // with wholeLevel: the tiles fit the level again, as when it is shown

    bool empty() const { return cells.empty() && header.empty(); }
};

// The cells and header bytes in which two states of level `n` differ.
LevelChange diffLevels(int n, const Level& before, const Level& after);

}  // namespace levels

// The level set being edited: the set, its undo stack (at most 1,000 steps), its modified
// state and file name, the level shown and the recovery copy. Every edit is a command pushed
// onto undoStack() that changes the set through apply(); the page and its panels listen to
// the signals and draw what changed.
class LevelDocument : public QObject {
    Q_OBJECT
public:
    explicit LevelDocument(QObject* parent = nullptr);
    ~LevelDocument() override;

    levels::LevelSet& levelSet() { return *set_; }
    const levels::LevelSet& levelSet() const { return *set_; }
    QUndoStack* undoStack() const { return undoStack_; }
    kit::DocumentState& state() const { return *state_; }
    QString fileName() const;

    // The level shown, 1..100.
    int currentLevel() const { return set_->currentLevel(); }
    void setCurrentLevel(int n);
    levels::Level& level(int n) { return set_->level(n); }
    levels::LevelHeader& currentHeader() { return set_->header(set_->currentLevel()); }
    const levels::LevelHeader& currentHeader() const { return set_->header(set_->currentLevel()); }

    // New: every level 1 x 1 and empty steps; clean.
    void reset();
    // Reads a level file into a copy of the set, which becomes the set (no steps, clean, named
    // after the file) only when the whole read succeeded. Throws kit::Error; nothing changes
    // then. A caves read stopped at an unknown character replaces nothing either.
    levels::LevelFileReader open(const QString& file, const importers::ImportHooks& hooks,
                                 importers::ImportResult* result);
    // Writes the set as a native map to `file`, which becomes its file; clean. Throws kit::Error.
    void save(const QString& file);
    // A native map of the set left by a program that ended without closing becomes the set,
    // modified, for the file `realPath`; level 1 is current. Throws kit::Error; nothing
    // changes then.
    void recover(const kit::Bytes& content, const QString& realPath);
    // The set as a whole becomes `set` (the Boulderoid import): no steps, modified.
    void replaceSet(const levels::LevelSet& set);

    // Pushes an edit; the push makes the change.
    void push(QUndoCommand* command);
    // Puts the values after (or before) the change into the set and says what changed. A
    // change of a level other than the current one makes its level current.
    void apply(const levels::LevelChange& change, bool after);
    // True while apply() runs: the controls that show the set record nothing meanwhile.
    bool applying() const { return applying_; }

    // Changes of one field merge into one step until the typing session ends: the focus
    // moves, Enter is pressed, or a step is undone.
    int typingSession() const { return typingSession_; }
    void endTypingSession() { ++typingSession_; }

    // Keeps a recovery copy of the set for a restart after a crash, from now on.
    kit::RecoveryWriter* keepRecoveryCopy();
    kit::RecoveryWriter* recoveryWriter() const { return recovery_; }

signals:
    // Cells of `level` changed; the values are in the set.
    void cellsChanged(int level, const QList<QPoint>& cells);
    // Header bytes of `level` changed (their offsets).
    void headerChanged(int level, const QList<int>& offsets);
    // So much of `level` changed that it is drawn again as a whole; with `refit` at the tile
    // size that fits it.
    void levelChanged(int level, bool refit);
    // Another level is current.
    void currentLevelChanged(int level);
    // A new set: opened, recovered, imported or reset.
    void setReplaced();
    void fileNameChanged(const QString& fileName);

private:
    void setFileName(const QString& fileName);

    std::unique_ptr<levels::LevelSet> set_;  // on the heap: it is large
    QUndoStack* undoStack_ = nullptr;
    kit::DocumentState* state_ = nullptr;
    kit::RecoveryWriter* recovery_ = nullptr;
    bool applying_ = false;
    int typingSession_ = 0;
};
