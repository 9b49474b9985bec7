#pragma once
#include <QString>
#include <QUndoCommand>
#include <cstdint>
#include <vector>

#include "animed/animation/core/animation_map.h"
#include "animed/animation/core/frame_commands.h"

class AnimationPage;

// The undo steps of the animation page. Each step is pushed after the page has made its
// change through its usual handlers, so the first redo() that QUndoStack runs on a push does
// nothing; later redos and undos apply the values the step kept. A step keeps only what it
// changed: one value, the slots a bulk command touched, or one description field's text.
namespace anim {

// Ids for QUndoCommand::mergeWith.
enum StepId { kSetRecordValueStep = 1, kEditDescriptionStep = 2 };

// "Set Slot", "Set Start Frame", "Set Link", "Set Count", "Set Speed": one value of one
// record, typed, stepped with the arrows, slid, or dropped on a slot picture.
class SetRecordValueCommand : public QUndoCommand {
public:
    // `session` is the page's typing session the change was made in; later changes of the
    // same field of the same record in that session merge into this step. A drop passes
    // -1 and stays a step of its own.
    SetRecordValueCommand(AnimationPage& page, int object, RecordField field, int index, std::int32_t before,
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
    AnimationPage& page_;
    int object_;
    RecordField field_;
    int index_;
    std::int32_t before_;
    std::int32_t after_;
    int session_;
    bool pushed_ = false;
};

// "Insert", "Delete", "Adjust", "Fill": the slots of one record that the bulk command changed.
class FrameCommand : public QUndoCommand {
public:
    FrameCommand(AnimationPage& page, const QString& text, int object, std::vector<SlotChange> changes);
    void undo() override;
    void redo() override;
    const std::vector<SlotChange>& changes() const { return changes_; }

private:
    AnimationPage& page_;
    int object_;
    std::vector<SlotChange> changes_;
    bool pushed_ = false;
};

// The description panel's fields: the map header as Save will write it.
enum class PanelField { Author, Version, Description };

// "Edit Author", "Edit Version", "Edit Description": one field's text before and after a
// typing session in it.
class EditDescriptionCommand : public QUndoCommand {
public:
    EditDescriptionCommand(AnimationPage& page, PanelField field, QString before, QString after, int session);
    static QString textFor(PanelField field);

    int id() const override { return kEditDescriptionStep; }
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override;
    void redo() override;

private:
    AnimationPage& page_;
    PanelField field_;
    QString before_;
    QString after_;
    int session_;
    bool pushed_ = false;
};

}  // namespace anim
