/*
 * Owns the library being edited and routes changes to it. Edits are first worked out as
 * differences against the current palette, then pushed as commands, which change the library at
 * once and report back through tellStep(). File operations instead replace the whole library
 * through replace(), which drops the steps, and then set the file name and the modified state in
 * that order.
 */
#include "animed/library/ui/library_document.h"

#include <QUndoStack>
#include <memory>
#include <utility>

#include "animed/library/core/palette_tools.h"
#include "animed/library/ui/library_commands.h"
#include "common/ui/document_state.h"
#include "common/ui/recovery_writer.h"

namespace library {

LibraryDocument::LibraryDocument(QObject* parent) : QObject(parent) {
    setObjectName("LibraryDocument");
    undoStack_ = new QUndoStack(this);
    undoStack_->setObjectName("LibraryUndoStack");
    // QUndoStack accepts a limit only while it is empty, so it is set before any step can be
    // pushed.
    undoStack_->setUndoLimit(1000);
    state_ = new kit::DocumentState(undoStack_, this);
    resetLibrary(lib_);
}

// Left to QObject's child cleanup, the stack would be deleted only after the member lib_ had been
// destroyed.
LibraryDocument::~LibraryDocument() {
    // The steps refer to the library; they go first, while it is still whole.
    delete undoStack_;
}

// The index is the current count, so the image goes at the end; the palette difference must be
// taken before the push changes the library.
void LibraryDocument::addImage(imagelib::Image image, const imagelib::Palette& paletteAfter) {
    undoStack_->push(
        new AddImageCommand(*this, lib_.count(), std::move(image), diffPalettes(lib_.header.palette, paletteAfter)));
}

void LibraryDocument::addImages(std::vector<Added> images) {
    if (images.empty()) return;
    std::vector<BatchAddCommand::Entry> entries;
    entries.reserve(images.size());
    // Each image is compared with the palette left by the one before it, the first with the
    // library's own. If the first takes entry 20 and the second entry 21, the second records only
    // 21. The pointer stays valid because `images` outlives the loop and only the image part is
    // moved out.
    const imagelib::Palette* before = &lib_.header.palette;
    for (Added& a : images) {
        entries.push_back({std::move(a.image), diffPalettes(*before, a.paletteAfter)});
        before = &a.paletteAfter;
    }
    undoStack_->push(new BatchAddCommand(*this, lib_.count(), std::move(entries)));
}

bool LibraryDocument::removeImage(int index) {
    if (index < 0 || index >= lib_.count()) return false;
    undoStack_->push(new RemoveImageCommand(*this, index));
    return true;
}

// An unchanged palette pushes no step, so it does not touch the undo history.
void LibraryDocument::setPalette(const imagelib::Palette& palette) {
    PaletteChanges changes = diffPalettes(lib_.header.palette, palette);
    if (!changes.empty()) undoStack_->push(new EditPaletteCommand(*this, std::move(changes)));
}

void LibraryDocument::clearPalette() {
    // The clearing is tried on a copy, because the command must make the real change itself when
    // pushed.
    imagelib::Palette cleared = lib_.header.palette;
    resetPalette(cleared, false);
    PaletteChanges changes = diffPalettes(lib_.header.palette, cleared);
    if (!changes.empty()) undoStack_->push(new ClearPaletteCommand(*this, std::move(changes)));
}

// ---------------------------------------------------------------- files

void LibraryDocument::setFileName(const QString& fileName) {
    fileName_ = fileName;
    state_->setFileName(fileName);
    emit fileNameChanged(fileName);
}

void LibraryDocument::replace(EditorLibrary lib) {
    // The steps point into the library by place, so they go with it.
    undoStack_->clear();
    lib_ = std::move(lib);
    // The old selection means nothing in the new library; it is dropped before the signal so that
    // receivers do not read a stale index.
    currentImage_ = -1;
    emit libraryReplaced();
}

void LibraryDocument::reset() {
    EditorLibrary fresh;
    resetLibrary(fresh);
    replace(std::move(fresh));
}

void LibraryDocument::open(const QString& path) {
    // Read and checked as a whole first: a file that fails leaves the library as it was.
    replace(loadEditorLibrary(path.toStdString()));
    setFileName(path);
    state_->markClean();
}

void LibraryDocument::newLibrary() {
    reset();
    setFileName({});
    state_->markClean();
}

// Writing comes first: if it throws, the file name and the modified state stay as they were.
void LibraryDocument::save(const QString& path) {
    saveEditorLibrary(path.toStdString(), lib_);
    setFileName(path);
    state_->markClean();
}

void LibraryDocument::recover(const kit::Bytes& content, const QString& realPath) {
    replace(readEditorLibrary(content, realPath.toStdString()));
    setFileName(realPath);
    // The undo stack is empty after replace(), so the modified state has to be set explicitly.
    state_->markChanged();
}

std::function<kit::Bytes()> LibraryDocument::snapshot() const {
    // Copies of the returned function share this one library copy, and later edits do not reach
    // it.
    auto copy = std::make_shared<EditorLibrary>(lib_);
    return [copy] { return imagelib::writeLibrary(*copy); };
}

kit::RecoveryWriter& LibraryDocument::keepRecoveryCopies(kit::RecoveryStore store) {
    // Only the first call creates the writer; a later call returns the same one and its `store`
    // goes unused.
    if (!recoveryWriter_)
        recoveryWriter_ = new kit::RecoveryWriter(
            *state_, "animed", "library", [this] { return snapshot(); }, std::move(store), this);
    return *recoveryWriter_;
}

}  // namespace library
