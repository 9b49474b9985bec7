/*
 * Carries out the library's undoable edits. Pushing a step on the QUndoStack runs its redo(), and
 * from then on undo() and redo() alternate; they call the step's revert() or apply() and hand the
 * returned LibraryStep to the document, which signals it. Image steps pass the image back and
 * forth between the library and themselves. Steps address images and palette entries by place, so
 * they fit the library only when run in stack order.
 */
#include "animed/library/ui/library_commands.h"

#include "animed/library/core/palette_tools.h"

namespace library {

// The index is stored in a byte, so this holds for palettes of at most 256 entries. Equal palettes
// give an empty list.
PaletteChanges diffPalettes(const imagelib::Palette& before, const imagelib::Palette& after) {
    PaletteChanges out;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i]) out.push_back({static_cast<std::uint8_t>(i), before[i], after[i]});
    return out;
}

LibraryCommand::LibraryCommand(const QString& text, LibraryDocument& document, QUndoCommand* parent)
    : QUndoCommand(text, parent), document_(document) {}

// The change is made before tellStep() runs, so whoever receives stepDone() already sees the
// library in its new state.
void LibraryCommand::undo() { document_.tellStep(revert()); }

void LibraryCommand::redo() { document_.tellStep(apply()); }

// Writes whole entries, so the used flag goes back and forth together with the colour.
void LibraryCommand::setPalette(const PaletteChanges& changes, bool after) {
    for (const PaletteEntryChange& c : changes) lib().header.palette[c.index] = after ? c.after : c.before;
}

// ---------------------------------------------------------------- images

AddImageCommand::AddImageCommand(LibraryDocument& document, int index, imagelib::Image image, PaletteChanges palette,
                                 QUndoCommand* parent)
    : LibraryCommand("Add Image", document, parent),
      index_(index),
      palette_(std::move(palette)),
      image_(std::move(image)) {}

LibraryStep AddImageCommand::revert() {
    image_ = takeImage(lib(), index_);
    setPalette(palette_, false);
    return {LibraryStep::ImageGone, index_};
}

LibraryStep AddImageCommand::apply() {
    if (image_) insertImage(lib(), index_, std::move(*image_));
    // Moving out of *image_ leaves the optional engaged; the reset marks that the step no longer
    // holds an image.
    image_.reset();
    setPalette(palette_, true);
    return {LibraryStep::ImageAppeared, index_};
}

RemoveImageCommand::RemoveImageCommand(LibraryDocument& document, int index)
    : LibraryCommand("Remove Image", document, nullptr), index_(index) {}

LibraryStep RemoveImageCommand::revert() {
    if (image_) insertImage(lib(), index_, std::move(*image_));
    image_.reset();
    return {LibraryStep::ImageAppeared, index_};
}

LibraryStep RemoveImageCommand::apply() {
    image_ = takeImage(lib(), index_);
    return {LibraryStep::ImageGone, index_};
}

BatchAddCommand::BatchAddCommand(LibraryDocument& document, int index, std::vector<Entry> entries)
    : LibraryCommand("Batch Add", document, nullptr), index_(index), entries_(std::move(entries)) {}

LibraryStep BatchAddCommand::revert() {
    // The last image first, each with its palette entries, as they were added in turn.
    for (std::size_t i = entries_.size(); i-- > 0;) {
        // With index_ 5 and three entries this takes 7, 6, then 5, so no removal shifts an image
        // still to be taken. If two images changed the same palette entry, the earlier one's
        // `before` is written last and wins.
        entries_[i].image = std::move(*takeImage(lib(), index_ + static_cast<int>(i)));
        setPalette(entries_[i].palette, false);
    }
    return {LibraryStep::ImageGone, index_, static_cast<int>(entries_.size())};
}

LibraryStep BatchAddCommand::apply() {
    lib().images.reserve(lib().images.size() + entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        insertImage(lib(), index_ + static_cast<int>(i), std::move(entries_[i].image));
        // Leaves an empty image in place of the moved-from one until revert() fills it again.
        entries_[i].image = {};
        setPalette(entries_[i].palette, true);
    }
    return {LibraryStep::ImageAppeared, index_, static_cast<int>(entries_.size())};
}

// ---------------------------------------------------------------- the palette

EditPaletteCommand::EditPaletteCommand(LibraryDocument& document, PaletteChanges changes)
    : LibraryCommand("Edit Palette", document, nullptr), changes_(std::move(changes)) {}

LibraryStep EditPaletteCommand::revert() {
    setPalette(changes_, false);
    return {LibraryStep::PaletteChanged};
}

LibraryStep EditPaletteCommand::apply() {
    setPalette(changes_, true);
    return {LibraryStep::PaletteChanged};
}

ClearPaletteCommand::ClearPaletteCommand(LibraryDocument& document, PaletteChanges cleared)
    : LibraryCommand("Clear Palette", document, nullptr), cleared_(std::move(cleared)) {}

LibraryStep ClearPaletteCommand::revert() {
    setPalette(cleared_, false);
    return {LibraryStep::PaletteChanged};
}

LibraryStep ClearPaletteCommand::apply() {
    // Gives the same palette as writing the `after` values, since clearPalette() computed them
    // with this same call.
    resetPalette(lib().header.palette, false);
    return {LibraryStep::PaletteChanged};
}

}  // namespace library
