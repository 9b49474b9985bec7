/*
 * Turns the key press into a QKeySequence, looks for it among the shortcuts of every QAction below
 * the window, and closes the window when Ctrl is the modifier held and none matches.
 */
#include "spriteedit/ui/ctrl_key_close.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace spriteedit {

namespace {

bool isShortcut(const QWidget& window, int key, Qt::KeyboardModifiers modifiers) {
    // The mask drops the keypad modifier, which would make Ctrl+Minus from the keypad differ from
    // a Ctrl+Minus shortcut.
    const QKeySequence pressed(
        QKeyCombination(modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier),
                        static_cast<Qt::Key>(key)));
    for (const QAction* a : window.findChildren<QAction*>())
        for (const QKeySequence& s : a->shortcuts())
            if (s == pressed) return true;
    return false;
}

}  // namespace

void closeOnCtrlKey(QWidget& window, int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers held = modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (held != Qt::ControlModifier || key == Qt::Key_Control || isShortcut(window, key, modifiers)) return;
    window.close();
}

}  // namespace spriteedit
