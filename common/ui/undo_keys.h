#pragma once
#include <functional>

class QKeyEvent;
class QWidget;

// The page's steps are undone by the window's Edit menu (Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y
// to redo). Qt's text fields claim those keys for their own text undo whenever they have
// the focus, even with nothing to undo, which would leave the menu deaf while the cursor
// sits in any of the page's number fields.
namespace kit {

enum class UndoKey { None, Undo, Redo };
UndoKey undoKeyOf(const QKeyEvent& event);

// Leaves the undo and redo keys to the window's shortcuts while `field` has the focus.
// `hasOwnStep(redo)` tells whether the field has text steps of its own just now (typed in
// the current typing session); while it has, the field keeps the key for them. Without
// it the field never undoes text itself: its typing is one of the page's steps already.
void leaveUndoKeysToWindow(QWidget* field, std::function<bool(bool redo)> hasOwnStep = {});

}  // namespace kit
