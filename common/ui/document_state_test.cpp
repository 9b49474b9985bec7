/*
 * Drives DocumentState with a real undo stack, counting its signals, then runs confirmDiscard
 * against scripted answers. Together the tests cover when a document counts as modified and when
 * the caller may go on.
 */
#include "common/ui/document_state.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QUndoStack>

#include "common/testing/scripted_prompts.h"

namespace {

// The steps do nothing because only the stack's index matters here; the stack owns and deletes
// them.
struct Step : QUndoCommand {
    void undo() override {}
    void redo() override {}
};

}  // namespace

TEST(DocumentState, FollowsTheStackAndChangesOutsideIt) {
    QUndoStack stack;
    kit::DocumentState doc(&stack);
    QSignalSpy spy(&doc, &kit::DocumentState::modifiedChanged);
    EXPECT_FALSE(doc.isModified());
    stack.push(new Step);
    EXPECT_TRUE(doc.isModified());
    stack.undo();  // back at the clean index
    EXPECT_FALSE(doc.isModified());
    stack.redo();
    // The clean index moves to 1, so the next undo, back to 0, leaves the saved state.
    doc.markClean();  // saved
    EXPECT_FALSE(doc.isModified());
    stack.undo();  // away from the saved state again
    EXPECT_TRUE(doc.isModified());
    doc.markClean();
    doc.markChanged();  // a change the stack holds no step for stays after undo and redo
    stack.push(new Step);
    stack.undo();
    EXPECT_TRUE(doc.isModified());
    doc.markClean();
    EXPECT_FALSE(doc.isModified());
    // Push, undo, redo, markClean, undo, markClean, markChanged and the last markClean each flip
    // the state. The push and undo after markChanged do not, as the document stays modified
    // throughout.
    EXPECT_EQ(spy.count(), 8);  // each change of state once
}

TEST(DocumentState, AsksOnlyWhenModifiedAndGoesOnAsAnswered) {
    struct Case {
        bool modified;
        kit::SaveChoice answer;
        bool saveSucceeds;
        bool goOn;
        int saves;
    };
    // The first case scripts Cancel for an unmodified document: going on anyway shows that the
    // question was never asked. In the third, the save fails, so it runs once but the caller must
    // stop.
    const Case cases[] = {
        {false, kit::SaveChoice::Cancel, true, true, 0}, {true, kit::SaveChoice::Save, true, true, 1},
        {true, kit::SaveChoice::Save, false, false, 1},  {true, kit::SaveChoice::Discard, true, true, 0},
        {true, kit::SaveChoice::Cancel, true, false, 0},
    };
    for (const Case& c : cases) {
        QUndoStack stack;
        kit::DocumentState doc(&stack);
        doc.setFileName("/levels/Cave.map");
        if (c.modified) doc.markChanged();
        kit::testing::ScriptedPrompts prompts;
        prompts.saveChoices.push_back(c.answer);
        int saves = 0;
        const bool goOn = kit::confirmDiscard(prompts, doc, kit::Discarding::Opening, [&] {
            ++saves;
            return c.saveSucceeds;
        });
        EXPECT_EQ(goOn, c.goOn);
        EXPECT_EQ(saves, c.saves);
        EXPECT_EQ(prompts.saveQuestions(),
                  c.modified ? QStringList{"Save changes to Cave.map before opening another file?"} : QStringList{});
    }
    // Without a file name the question says "Untitled", and Closing changes its ending.
    QUndoStack stack;
    kit::DocumentState doc(&stack);
    doc.markChanged();
    kit::testing::ScriptedPrompts prompts;
    kit::confirmDiscard(prompts, doc, kit::Discarding::Closing, [] { return true; });
    EXPECT_EQ(prompts.saveQuestions(), QStringList{"Save changes to Untitled before closing?"});
}
