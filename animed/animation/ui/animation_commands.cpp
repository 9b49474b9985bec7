#include "animed/animation/ui/animation_commands.h"

#include <utility>

#include "animed/animation/ui/animation_page.h"

namespace anim {

SetRecordValueCommand::SetRecordValueCommand(AnimationPage& page, int object, RecordField field, int index,
                                             std::int32_t before, std::int32_t after, int session)
    : QUndoCommand(textFor(field)),
      page_(page),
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

bool SetRecordValueCommand::mergeWith(const QUndoCommand* other) {
    const auto* o = static_cast<const SetRecordValueCommand*>(other);
    if (session_ < 0 || o->session_ != session_ || o->object_ != object_ || o->field_ != field_ || o->index_ != index_)
        return false;
    after_ = o->after_;
    // Typed back to where it started: the step goes away.
    setObsolete(after_ == before_);
    return true;
}

void SetRecordValueCommand::undo() { page_.applyRecordValue(object_, field_, index_, before_); }

void SetRecordValueCommand::redo() {
    if (!std::exchange(pushed_, true)) return;  // the page made this change already
    page_.applyRecordValue(object_, field_, index_, after_);
}

FrameCommand::FrameCommand(AnimationPage& page, const QString& text, int object, std::vector<SlotChange> changes)
    : QUndoCommand(text), page_(page), object_(object), changes_(std::move(changes)) {}

void FrameCommand::undo() { page_.applySlotChanges(object_, changes_, false); }

void FrameCommand::redo() {
    if (!std::exchange(pushed_, true)) return;
    page_.applySlotChanges(object_, changes_, true);
}

EditDescriptionCommand::EditDescriptionCommand(AnimationPage& page, PanelField field, QString before, QString after,
                                               int session)
    : QUndoCommand(textFor(field)),
      page_(page),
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
    setObsolete(after_ == before_);
    return true;
}

void EditDescriptionCommand::undo() { page_.applyPanelField(field_, before_); }

void EditDescriptionCommand::redo() {
    if (!std::exchange(pushed_, true)) return;
    page_.applyPanelField(field_, after_);
}

}  // namespace anim
