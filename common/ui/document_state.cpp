/*
 * Derives one modified flag from two sources, the undo stack's clean state and a mark for changes
 * made outside the stack, and signals only when the result flips. Whatever alters either source
 * ends in update(), which compares the new result with the stored flag. confirmDiscard reads that
 * flag to decide whether the user has to be asked.
 */
#include "common/ui/document_state.h"

#include <QFileInfo>
#include <QUndoStack>

#include "common/ui/prompts.h"

namespace kit {

DocumentState::DocumentState(QUndoStack* stack, QObject* parent) : QObject(parent), stack_(stack) {
    connect(stack_, &QUndoStack::cleanChanged, this, [this] { update(); });
    update();
}

void DocumentState::markChanged() {
    outside_ = true;
    update();
}

void DocumentState::markClean() {
    outside_ = false;
    stack_->setClean();
    // If only outside_ was set, the stack is already clean and setClean() emits nothing; this call
    // then reports the change.
    update();
}

void DocumentState::setFileName(const QString& fileName) {
    if (fileName == fileName_) return;
    fileName_ = fileName;
    emit fileNameChanged(fileName_);
}

QString DocumentState::displayName() const {
    if (fileName_.isEmpty()) return "Untitled";
    return QFileInfo(fileName_).fileName();
}

void DocumentState::update() {
    const bool now = outside_ || !stack_->isClean();
    if (now == modified_) return;
    modified_ = now;
    emit modifiedChanged(modified_);
}

bool confirmDiscard(Prompts& prompts, const DocumentState& document, Discarding why,
                    const std::function<bool()>& save) {
    if (!document.isModified()) return true;
    const char* action = why == Discarding::Closing   ? "closing"
                         : why == Discarding::Opening ? "opening another file"
                                                      : "recovering another copy";
    const QString text = QString("Save changes to %1 before %2?").arg(document.displayName(), action);
    switch (prompts.askSaveChanges(text)) {
        // A save that fails returns false, which stops the caller as Cancel does.
        case SaveChoice::Save: return save();
        case SaveChoice::Discard: return true;
        case SaveChoice::Cancel: return false;
    }
    return false;
}

}  // namespace kit
