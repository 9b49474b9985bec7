/*
 * Carries out the undo steps by writing stored before and after values into the document through
 * its setters, which push nothing themselves. QUndoStack::push calls redo() first and then offers
 * the new step to the one below it through mergeWith, so a merge only has to take over the later
 * value. Typing sessions decide what merges, and done_ tells the redo() made by push from later
 * ones.
 */
#include "animed/animation/ui/animation_commands.h"

#include <utility>

#include "animed/animation/ui/animation_document.h"

namespace anim {

SetRecordValueCommand::SetRecordValueCommand(AnimationDocument& document, int object, RecordField field, int index,
                                             std::int32_t before, std::int32_t after, int session)
    : QUndoCommand(textFor(field)),
      document_(document),
      object_(object),
      field_(field),
      index_(index),
      before_(before),
      after_(after),
      session_(session) {}

QString SetRecordValueCommand::textFor(RecordField field) {
    switch (field) {
        case RecordField::Slot: return QStringLiteral("Set Slot");
        case RecordField::StartFrame: return QStringLiteral("Set Start Frame");
        case RecordField::Link: return QStringLiteral("Set Link");
        case RecordField::LoopCount: return QStringLiteral("Set Count");
        case RecordField::Speed: return QStringLiteral("Set Speed");
    }
    return {};
}

// QUndoStack calls this for steps with the same id, which is what makes the cast valid. Typing 1
// and then 12 over a 0 in one session leaves one step, from 0 to 12.
bool SetRecordValueCommand::mergeWith(const QUndoCommand* other) {
    const auto* o = static_cast<const SetRecordValueCommand*>(other);
    if (session_ < 0 || o->session_ != session_ || o->object_ != object_ || o->field_ != field_ || o->index_ != index_)
        return false;
    after_ = o->after_;
    // Typed back to where it started: the step goes away.
    setObsolete(after_ == before_);
    return true;
}

// Ending the session first keeps the next typed value from merging into a step made before the
// undo.
void SetRecordValueCommand::undo() {
    document_.endTypingSession();
    document_.setRecordValue(object_, field_, index_, before_);
}

void SetRecordValueCommand::redo() {
    // exchange gives false on the run made by push, so that typing can go on in the same session,
    // and true on later runs, which end it.
    if (std::exchange(done_, true)) document_.endTypingSession();
    document_.setRecordValue(object_, field_, index_, after_);
}

FrameCommand::FrameCommand(AnimationDocument& document, const QString& text, int object,
                           std::vector<SlotChange> changes)
    : QUndoCommand(text), document_(document), object_(object), changes_(std::move(changes)) {}

// FrameCommand sets no id, so it has QUndoCommand's -1 and bulk steps do not merge, even when the
// same command is run twice.
void FrameCommand::undo() {
    document_.endTypingSession();
    document_.setSlots(object_, changes_, false);
}

void FrameCommand::redo() {
    if (std::exchange(done_, true)) document_.endTypingSession();
    document_.setSlots(object_, changes_, true);
}

EditDescriptionCommand::EditDescriptionCommand(AnimationDocument& document, PanelField field, QString before,
                                               QString after, int session)
    : QUndoCommand(textFor(field)),
      document_(document),
      field_(field),
      before_(std::move(before)),
      after_(std::move(after)),
      session_(session) {}

QString EditDescriptionCommand::textFor(PanelField field) {
    switch (field) {
        case PanelField::Author: return QStringLiteral("Edit Author");
        case PanelField::Version: return QStringLiteral("Edit Version");
        case PanelField::Description: return QStringLiteral("Edit Description");
    }
    return {};
}

bool EditDescriptionCommand::mergeWith(const QUndoCommand* other) {
    const auto* o = static_cast<const EditDescriptionCommand*>(other);
    if (o->session_ != session_ || o->field_ != field_) return false;
    after_ = o->after_;
    // An obsolete step is removed by the stack after the merge, so text typed and deleted again
    // leaves nothing to undo.
    setObsolete(after_ == before_);
    return true;
}

void EditDescriptionCommand::undo() {
    document_.endTypingSession();
    document_.setHeaderText(field_, before_);
}

void EditDescriptionCommand::redo() {
    if (std::exchange(done_, true)) document_.endTypingSession();
    document_.setHeaderText(field_, after_);
}

}  // namespace anim
