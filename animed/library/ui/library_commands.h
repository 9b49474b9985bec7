#pragma once
// The undoable steps of the image library. Each step keeps only what it changed (the image
// it added or removed and that image's place, the palette entries it changed), makes its
// change in redo() through the library's own operations, and tells the document what it
// changed each time it is done, undone or redone.
#include <QUndoCommand>
#include <cstdint>
#include <optional>
#include <vector>

#include "animed/library/core/editor_library.h"
#include "animed/library/ui/library_document.h"

namespace library {

struct PaletteEntryChange {
    std::uint8_t index = 0;
    imagelib::PaletteEntry before, after;
};
using PaletteChanges = std::vector<PaletteEntryChange>;

// The entries in which the two palettes differ.
PaletteChanges diffPalettes(const imagelib::Palette& before, const imagelib::Palette& after);

class LibraryCommand : public QUndoCommand {
public:
    void undo() final;
    void redo() final;

protected:
    LibraryCommand(const QString& text, LibraryDocument& document, QUndoCommand* parent);
    virtual LibraryStep revert() = 0;
    virtual LibraryStep apply() = 0;
    void setPalette(const PaletteChanges& changes, bool after);
    EditorLibrary& lib() { return document_.library(); }

private:
    LibraryDocument& document_;
};

// "Add Image": the image put in at `index`, and the palette entries its colours took.
// The image is held here only while the step is not done.
class AddImageCommand : public LibraryCommand {
public:
    AddImageCommand(LibraryDocument& document, int index, imagelib::Image image, PaletteChanges palette,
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
    RemoveImageCommand(LibraryDocument& document, int index);

private:
    LibraryStep revert() override;
    LibraryStep apply() override;
    int index_;
    std::optional<imagelib::Image> image_;
};

// "Edit Palette": the entries the palette dialog changed, before and after.
class EditPaletteCommand : public LibraryCommand {
public:
    EditPaletteCommand(LibraryDocument& document, PaletteChanges changes);

private:
    LibraryStep revert() override;
    LibraryStep apply() override;
    PaletteChanges changes_;
};

// "Clear Palette": every entry black and free again; the entries that were not yet keep
// their colours here for the undo.
class ClearPaletteCommand : public LibraryCommand {
public:
    ClearPaletteCommand(LibraryDocument& document, PaletteChanges cleared);

private:
    LibraryStep revert() override;
    LibraryStep apply() override;
    PaletteChanges cleared_;
};

// "Batch Add": the images of one batch put in from `index` on, each with the palette
// entries its colours took; one step, told as one change however many images it holds.
class BatchAddCommand : public LibraryCommand {
public:
    struct Entry {
        imagelib::Image image;
        PaletteChanges palette;
    };
    BatchAddCommand(LibraryDocument& document, int index, std::vector<Entry> entries);

private:
    LibraryStep revert() override;
    LibraryStep apply() override;
    int index_;
    std::vector<Entry> entries_;  // the images are held here only while the step is not done
};

}  // namespace library
