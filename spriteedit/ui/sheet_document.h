#pragma once
#include <QObject>
#include <QString>
#include <QUndoStack>
#include <optional>
#include <string>
#include <vector>

#include "common/core/bytes.h"
#include "common/core/grid_shapes.h"
#include "common/ui/document_state.h"
#include "common/ui/recovery_writer.h"
#include "spriteedit/core/sprite_sheet.h"

namespace spriteedit {

// The sprite sheet being edited: the sheet with its working copy of the current cell, its
// undo stack, whether it differs from its file, the file's name and the recovery copy kept
// while it does. Every edit is one command on the stack that makes its change when pushed;
// the views listen to the signals.
class SheetDocument : public QObject {
    Q_OBJECT
public:
    explicit SheetDocument(QObject* parent = nullptr);
    ~SheetDocument() override;

    const SpriteSheet& sheet() const { return sheet_; }
    // The commands change the sheet through this; a change made otherwise is no edit (tests
    // set up pixels with it).
    SpriteSheet& sheet() { return sheet_; }
    QUndoStack& undoStack() { return undoStack_; }
    kit::DocumentState& state() { return *state_; }
    const kit::DocumentState& state() const { return *state_; }
    const QString& fileName() const { return state_->fileName(); }
    bool isModified() const { return state_->isModified(); }
    // The cell whose working copy is being edited; none before a load.
    std::optional<int> currentCell() const { return sheet_.previousCell; }

    // Reads a sheet file in place of this one (the stack emptied, clean, cell 0 current).
    // Throws kit::Error, leaving everything as it was; `note` gets what the read says.
    void open(const QString& path, std::string* note = nullptr);
    // A copy left by a spriteedit that ended without closing, as a modified sheet for the file
    // `realPath`. Throws kit::Error; nothing changes then.
    void recover(const kit::Bytes& content, const QString& realPath, std::string* note = nullptr);
    // Writes the sheet as the window shows it; the file becomes the document's, which is then clean.
    void save(const QString& path);
    // Writes the sheet as the window shows it as an image library of `sprites` sprites.
    void exportLibrary(const QString& path, int sprites, bool allColoursUsed) const;
    // The changes are given up or saved at a close: the recovery copy goes.
    void discardRecovery();
    kit::RecoveryWriter& recovery() { return *recovery_; }

    // Another cell of the list becomes current; its pending edits stay in the cell it leaves.
    void selectCell(int cell);

    // The edits, each one undo step. Before a load they change the working copy only, with no
    // step. Pixels: writes to the working copy that change something; those of one `stroke`
    // number join one step while it is on top. Returns whether a pixel changed.
    bool paint(const QString& name, const std::vector<kit::grid::Write>& writes, int stroke);
    void clearCell();
    void revertCell();
    void moveCell(int source, int target);
    void copyCell(int source, int target, bool transparent);

    // The commands say what they changed.
    void workingEdited(bool wholeCell);
    void cellsEdited();

signals:
    // A new sheet was read: everything is to be shown again; `note` is the read's remark.
    void sheetReplaced(const QString& note);
    // The working copy now holds another cell (a selection).
    void cellSelected();
    // Pixels of the working copy changed; wholeCell for Clear, Revert, Move and Copy (the
    // thumbnail shows those), not for the tools' pixels.
    void workingChanged(bool wholeCell);
    // The sheet's stored cells changed (the sprite map shows them).
    void cellsChanged();

private:
    void showReplaced(const std::string& note);

    SpriteSheet sheet_;
    QUndoStack undoStack_;
    kit::DocumentState* state_;
    kit::RecoveryWriter* recovery_;
};

}  // namespace spriteedit
