#pragma once
#include <Qt>

class QWidget;

namespace spriteedit {

// Ctrl with a key that is none of the window's shortcuts closes the window, as Exit does. Not
// the Ctrl key alone (the start of every shortcut) and not a shortcut of the window, even one
// whose item is disabled (Ctrl+Z with nothing to undo), so that a shortcut never loses the
// unsaved edits.
void closeOnCtrlKey(QWidget& window, int key, Qt::KeyboardModifiers modifiers);

}  // namespace spriteedit
