#pragma once
// The undoable steps of the image library page. Each step keeps only what it changed (the
// image it added or removed and that image's place, the palette entries it changed) and
// makes its change through the library's own operations.
#include <QUndoCommand>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "animed/library/core/editor_library.h"

namespace library {

// What an undo or a redo changed, so that the page can redraw it.
struct LibraryStep {
    enum Kind { ImageAppeared, ImageGone, PaletteChanged };
    Kind kind = PaletteChanged;
    int index = -1;  // the image that appeared or went
};
using StepShown = std::function<void(const LibraryStep&)>;

struct PaletteEntryChange {
    std::uint8_t index = 0;
    imagelib::PaletteEntry before, after;
};
using PaletteChanges = std::vector<PaletteEntryChange>;

// The entries in which the two palettes differ.
PaletteChanges DiffPalettes(const imagelib::Palette& before, const imagelib::Palette& after);

// A step whose edit the page has already made when it pushes it: the redo that the push
// runs does nothing, every later undo and redo makes the change and tells the page.
class LibraryCommand : public QUndoCommand {
public:
    void undo() final;
    void redo() final;

protected:
    LibraryCommand(const QString& text, EditorLibrary& lib, StepShown shown, QUndoCommand* parent);
    virtual LibraryStep revert() = 0;
    virtual LibraryStep apply() = 0;
    void setPalette(const PaletteChanges& changes, bool after);

    EditorLibrary& lib_;

private:
    StepShown shown_;
    bool pushed_ = false;
};

// "Add Image": the image appended at `index`, and the palette entries its colours took.
// The image is held here only while the step is undone.
class AddImageCommand : public LibraryCommand {
public:
    AddImageCommand(EditorLibrary& lib, int index, PaletteChanges palette, StepShown shown,
                    QUndoCommand* parent = nullptr);

private:
    LibraryStep revert() override;
    LibraryStep apply() override;
    int index_;
    PaletteChanges palette_;
    std::optional<imagelib::Image> image_;
};

// "Remove Image": the image taken out and its place; held here while the step is done.
class RemoveImageCommand : public LibraryCommand {
public:
    RemoveImageCommand(EditorLibrary& lib, int index, imagelib::Image removed, StepShown shown);

private:
    LibraryStep revert() override;
    LibraryStep apply() override;
    int index_;
    std::optional<imagelib::Image> image_;
};

// "Edit Palette": the entries the palette dialog changed, before and after.
class EditPaletteCommand : public LibraryCommand {
public:
    EditPaletteCommand(EditorLibrary& lib, PaletteChanges changes, StepShown shown);

private:
    LibraryStep revert() override;
    LibraryStep apply() override;
    PaletteChanges changes_;
};

// "Clear Palette": every entry black and free again; the entries that were not yet keep
// their colours here for the undo.
class ClearPaletteCommand : public LibraryCommand {
public:
    ClearPaletteCommand(EditorLibrary& lib, PaletteChanges cleared, StepShown shown);

private:
    LibraryStep revert() override;
    LibraryStep apply() override;
    PaletteChanges cleared_;
};

// "Batch Add": one step for all the images of one batch, each an AddImageCommand child.
class BatchAddCommand : public QUndoCommand {
public:
    BatchAddCommand();
};

}  // namespace library
