#include "spriteedit/ui/sheet_document.h"

#include <QFile>
#include <memory>

#include "imagelib/image_library.h"
#include "spriteedit/core/library_export.h"
#include "spriteedit/ui/sheet_commands.h"

namespace spriteedit {

namespace {

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

SheetDocument::SheetDocument(QObject* parent) : QObject(parent), state_(new kit::DocumentState(&undoStack_, this)) {
    undoStack_.setUndoLimit(1000);
    // While the sheet is modified a copy of it is kept for a restart after a crash, as the
    // window shows it.
    recovery_ = new kit::RecoveryWriter(
        *state_, "spriteedit", "sheet",
        [this] {
            auto copy = std::make_shared<SpriteSheet>(sheet_.shown());
            return std::function<kit::Bytes()>([copy] { return encodeSheet(*copy); });
        },
        kit::RecoveryStore(), this);
}

SheetDocument::~SheetDocument() {
    // What refers to the stack and the sheet goes before them.
    delete recovery_;
    delete state_;
    undoStack_.clear();
}

void SheetDocument::open(const QString& path, std::string* note) {
    std::string remark;
    loadSheetInto(localPath(path), sheet_, &remark);
    state_->setFileName(path);
    showReplaced(remark);
    if (note) *note = remark;
}

void SheetDocument::recover(const kit::Bytes& content, const QString& realPath, std::string* note) {
    std::string remark;
    readSheetInto(content, realPath.toStdString(), sheet_, &remark);
    state_->setFileName(realPath);
    showReplaced(remark);
    state_->markChanged();
    if (note) *note = remark;
}

void SheetDocument::showReplaced(const std::string& note) {
    undoStack_.clear();  // a new sheet: the steps of the old one are gone
    state_->markClean();
    sheet_.select(0);
    emit sheetReplaced(QString::fromStdString(note));
}

void SheetDocument::save(const QString& path) {
    saveSheet(localPath(path), sheet_.shown());
    state_->setFileName(path);
    state_->markClean();
}

void SheetDocument::exportLibrary(const QString& path, int sprites, bool allColoursUsed) const {
    imagelib::saveLibrary(localPath(path), spriteedit::exportLibrary(sheet_.shown(), sprites, allColoursUsed));
}

void SheetDocument::discardRecovery() { recovery_->discard(); }

void SheetDocument::selectCell(int cell) {
    if (sheet_.select(cell)) emit cellSelected();
}

bool SheetDocument::paint(const QString& name, const std::vector<kit::grid::Write>& writes, int stroke) {
    std::vector<kit::grid::Write> changing;
    const int side = sheet_.cellSize;
    for (const kit::grid::Write& w : writes)
        if (w.x >= 0 && w.y >= 0 && w.x < side && w.y < side && at(sheet_.working, w.x, w.y) != w.value)
            changing.push_back(w);
    if (changing.empty()) return false;
    if (sheet_.loaded && sheet_.previousCell) {
        undoStack_.push(new PaintCommand(*this, name, changing, stroke));
    } else {
        // No sheet yet: the working copy alone changes, with no step.
        for (const kit::grid::Write& w : changing) at(sheet_.working, w.x, w.y) = static_cast<std::uint8_t>(w.value);
        emit workingChanged(false);
    }
    return true;
}

void SheetDocument::clearCell() {
    if (sheet_.loaded && sheet_.previousCell) {
        undoStack_.push(new ClearCommand(*this));
    } else {
        sheet_.clearWorking();  // before a load: no lasting effect, no step
        emit workingChanged(true);
    }
}

void SheetDocument::revertCell() {
    if (!sheet_.loaded || !sheet_.previousCell) return;
    undoStack_.push(new RevertCommand(*this));
    emit workingChanged(true);  // shown even when there was nothing to drop
}

void SheetDocument::moveCell(int source, int target) { undoStack_.push(new MoveCellsCommand(*this, source, target)); }

void SheetDocument::copyCell(int source, int target, bool transparent) {
    undoStack_.push(new CopyCellsCommand(*this, source, target, transparent));
}

void SheetDocument::workingEdited(bool wholeCell) { emit workingChanged(wholeCell); }

void SheetDocument::cellsEdited() { emit cellsChanged(); }

}  // namespace spriteedit
