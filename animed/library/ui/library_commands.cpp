/*
 * Carries out the undoable edits of an open library for Qt's undo stack. The base class fixes the
 * order: undo() runs revert(), redo() runs apply(), and the returned LibraryStep goes to the
 * callback only once the library has changed. Image steps pass the image back and forth between
 * the library and themselves, palette steps write stored entries. The stack replays steps strictly
 * in sequence, so a stored index fits the library again whenever its step runs.
 */
#include "animed/library/ui/library_commands.h"

#include "animed/library/core/palette_tools.h"

namespace library {

PaletteChanges DiffPalettes(const imagelib::Palette& before, const imagelib::Palette& after) {
    PaletteChanges out;
    // Changes come out in rising index order, and equal palettes give an empty list.
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i]) out.push_back({static_cast<std::uint8_t>(i), before[i], after[i]});
    return out;
}

LibraryCommand::LibraryCommand(const QString& text, EditorLibrary& lib, StepShown shown, QUndoCommand* parent)
    : QUndoCommand(text, parent), lib_(lib), shown_(std::move(shown)) {}

void LibraryCommand::undo() {
    const LibraryStep step = revert();
    if (shown_) shown_(step);
}

void LibraryCommand::redo() {
    if (!pushed_) {  // the page made this edit itself just before pushing it
        pushed_ = true;
        return;
    }
    const LibraryStep step = apply();
    if (shown_) shown_(step);
}

void LibraryCommand::setPalette(const PaletteChanges& changes, bool after) {
    for (const PaletteEntryChange& c : changes) lib_.header.palette[c.index] = after ? c.after : c.before;
}

// ---------------------------------------------------------------- images

AddImageCommand::AddImageCommand(EditorLibrary& lib, int index, PaletteChanges palette, StepShown shown,
                                 QUndoCommand* parent)
    : LibraryCommand("Add Image", lib, std::move(shown), parent), index_(index), palette_(std::move(palette)) {}

LibraryStep AddImageCommand::revert() {
    image_ = TakeImage(lib_, index_);
    // Only the listed entries go back, so colours that the palette held before the add are
    // untouched.
    setPalette(palette_, false);
    return {LibraryStep::ImageGone, index_};
}

LibraryStep AddImageCommand::apply() {
    if (image_) InsertImage(lib_, index_, std::move(*image_));
    // A moved-from optional still counts as holding a value; the reset makes it truly empty.
    image_.reset();
    setPalette(palette_, true);
    return {LibraryStep::ImageAppeared, index_};
}

// The image comes in through the constructor because the first redo does nothing, so apply() has
// not yet taken it when the first undo needs it.
RemoveImageCommand::RemoveImageCommand(EditorLibrary& lib, int index, imagelib::Image removed, StepShown shown)
    : LibraryCommand("Remove Image", lib, std::move(shown), nullptr), index_(index), image_(std::move(removed)) {}

LibraryStep RemoveImageCommand::revert() {
    if (image_) InsertImage(lib_, index_, std::move(*image_));
    image_.reset();
    return {LibraryStep::ImageAppeared, index_};
}

LibraryStep RemoveImageCommand::apply() {
    image_ = TakeImage(lib_, index_);
    return {LibraryStep::ImageGone, index_};
}

// QUndoCommand undoes its children last to first and redoes them first to last, so each child's
// index is valid when its turn comes.
BatchAddCommand::BatchAddCommand() : QUndoCommand("Batch Add") {}

// ---------------------------------------------------------------- the palette

EditPaletteCommand::EditPaletteCommand(EditorLibrary& lib, PaletteChanges changes, StepShown shown)
    : LibraryCommand("Edit Palette", lib, std::move(shown), nullptr), changes_(std::move(changes)) {}

LibraryStep EditPaletteCommand::revert() {
    setPalette(changes_, false);
    return {LibraryStep::PaletteChanged};
}

LibraryStep EditPaletteCommand::apply() {
    setPalette(changes_, true);
    return {LibraryStep::PaletteChanged};
}

ClearPaletteCommand::ClearPaletteCommand(EditorLibrary& lib, PaletteChanges cleared, StepShown shown)
    : LibraryCommand("Clear Palette", lib, std::move(shown), nullptr), cleared_(std::move(cleared)) {}

LibraryStep ClearPaletteCommand::revert() {
    setPalette(cleared_, false);
    return {LibraryStep::PaletteChanged};
}

LibraryStep ClearPaletteCommand::apply() {
    // Redo resets the whole palette, while revert() needs the stored entries to bring the colours
    // back.
    ResetPalette(lib_.header.palette, false);
    return {LibraryStep::PaletteChanged};
}

}  // namespace library
