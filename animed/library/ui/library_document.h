#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "animed/library/core/editor_library.h"
#include "common/core/bytes.h"
#include "common/core/recovery_store.h"

class QUndoStack;
namespace kit {
class DocumentState;
class RecoveryWriter;
}

namespace library {

// What an undo, a redo or a first doing changed, so that the page can show it.
struct LibraryStep {
    enum Kind { ImageAppeared, ImageGone, PaletteChanged };
    Kind kind = PaletteChanged;
    int index = -1;  // the first image that appeared or went
    int count = 1;   // how many, from `index` on
};

// The image library being assembled on the image library page: the library, its steps (at
// most 1,000), its modified state and file name, and the image selected. Every edit is a step
// on undoStack() that makes its change in redo(); stepDone() says what each one changed.
// The file operations throw kit::Error and leave the document as it was then.
class LibraryDocument : public QObject {
    Q_OBJECT
public:
    explicit LibraryDocument(QObject* parent = nullptr);
    ~LibraryDocument() override;

    const EditorLibrary& library() const { return lib_; }
    // The steps change the library through this; a caller that changes it directly records
    // no step and sends no signal.
    EditorLibrary& library() { return lib_; }
    QUndoStack* undoStack() const { return undoStack_; }
    kit::DocumentState& state() const { return *state_; }
    // Empty for a library not yet saved.
    const QString& fileName() const { return fileName_; }
    // The image selected on the page; -1 for none.
    int currentImage() const { return currentImage_; }
    void setCurrentImage(int index) { currentImage_ = index; }

    // --- edits, each one step ---
    // Appends the image and takes the palette entries it added.
    void addImage(imagelib::Image image, const imagelib::Palette& paletteAfter);
    // "Batch Add": the images in turn, each with the palette as it stood after it, as one step.
    struct Added {
        imagelib::Image image;
        imagelib::Palette paletteAfter;
    };
    void addImages(std::vector<Added> images);
    // False when there is no such image.
    bool removeImage(int index);
    void setPalette(const imagelib::Palette& palette);
    // "Clear Palette": every entry black and free again.
    void clearPalette();

    // --- files ---
    // No images, the palette with the system colours; the steps go, the modified state stays.
    void reset();
    void open(const QString& path);
    void newLibrary();
    void save(const QString& path);
    // A library left by a program that ended without closing becomes the library, modified,
    // for the file `realPath`.
    void recover(const kit::Bytes& content, const QString& realPath);
    // The library as Save would write it, from a copy taken now; the encoding may run elsewhere.
    std::function<kit::Bytes()> snapshot() const;
    // From now on a copy is kept while the library is modified.
    kit::RecoveryWriter& keepRecoveryCopies(kit::RecoveryStore store = kit::RecoveryStore());
    kit::RecoveryWriter* recoveryWriter() const { return recoveryWriter_; }

    // Told by the steps: what one doing, undoing or redoing changed.
    void tellStep(const LibraryStep& step) { emit stepDone(step); }

signals:
    void stepDone(const library::LibraryStep& step);
    // A reset, open, New or recovery replaced the whole library.
    void libraryReplaced();
    void fileNameChanged(const QString& fileName);

private:
    void replace(EditorLibrary lib);
    void setFileName(const QString& fileName);

    EditorLibrary lib_;
    QUndoStack* undoStack_ = nullptr;
    kit::DocumentState* state_ = nullptr;
    kit::RecoveryWriter* recoveryWriter_ = nullptr;
    QString fileName_;
    int currentImage_ = -1;
};

}  // namespace library
