#pragma once
#include <QString>
#include <QUndoCommand>
#include <cstdint>
#include <vector>

#include "animed/animation/core/animation_map.h"
#include "animed/animation/core/frame_commands.h"
#include "animed/animation/ui/header_texts.h"

// The undo steps of the animation map. Each step keeps only what it changed (one value, the
// slots a bulk command touched, or one description field's text) and makes its change in
// redo(), so pushing it makes the edit and a redo repeats it. An undo or a redo ends the
// typing session; the first doing belongs to it.
namespace anim {

class AnimationDocument;

// Ids for QUndoCommand::mergeWith.
enum StepId { kSetRecordValueStep = 1, kEditDescriptionStep = 2 };

// "Set Slot", "Set Start Frame", "Set Link", "Set Count", "Set Speed": one value of one
// record, typed, stepped with the arrows, slid, or dropped on a slot picture.
class SetRecordValueCommand : public QUndoCommand {
public:
    // `session` is the document's typing session the change was made in; later changes of
    // the same field of the same record in that session merge into this step. A drop passes
    // -1 and stays a step of its own.
    SetRecordValueCommand(AnimationDocument& document, int object, RecordField field, int index, std::int32_t before,
                          std::int32_t after, int session);
    static QString textFor(RecordField field);

    int id() const override { return session_ < 0 ? -1 : kSetRecordValueStep; }
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override;
    void redo() override;

    int object() const { return object_; }
    std::int32_t before() const { return before_; }
    std::int32_t after() const { return after_; }

private:
    AnimationDocument& document_;
    int object_;
    RecordField field_;
    int index_;
    std::int32_t before_;
    std::int32_t after_;
    int session_;
    bool done_ = false;
};

// "Insert", "Delete", "Adjust", "Fill": the slots of one record that the bulk command changed.
class FrameCommand : public QUndoCommand {
public:
    FrameCommand(AnimationDocument& document, const QString& text, int object, std::vector<SlotChange> changes);
    void undo() override;
    void redo() override;
    const std::vector<SlotChange>& changes() const { return changes_; }

private:
    AnimationDocument& document_;
    int object_;
    std::vector<SlotChange> changes_;
    bool done_ = false;
};

// "Edit Author", "Edit Version", "Edit Description": one field's text before and after a
// typing session in it.
class EditDescriptionCommand : public QUndoCommand {
public:
    EditDescriptionCommand(AnimationDocument& document, PanelField field, QString before, QString after, int session);
    static QString textFor(PanelField field);

    int id() const override { return kEditDescriptionStep; }
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override;
    void redo() override;

private:
    AnimationDocument& document_;
    PanelField field_;
    QString before_;
    QString after_;
    int session_;
    bool done_ = false;
};

}  // namespace anim
