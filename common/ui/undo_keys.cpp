#include "common/ui/undo_keys.h"

#include <QAbstractSpinBox>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QObject>
#include <QWidget>

namespace kit {

UndoKey undoKeyOf(const QKeyEvent& e) {
    const QKeyCombination combo = e.keyCombination();
    if (combo == QKeyCombination(Qt::ControlModifier, Qt::Key_Z) || e.matches(QKeySequence::Undo)) return UndoKey::Undo;
    if (combo == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
        combo == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) || e.matches(QKeySequence::Redo))
        return UndoKey::Redo;
    return UndoKey::None;
}

namespace {

class UndoKeyFilter : public QObject {
public:
    UndoKeyFilter(QObject* parent, std::function<bool(bool)> hasOwnStep)
        : QObject(parent), hasOwnStep_(std::move(hasOwnStep)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
        const UndoKey key = undoKeyOf(*static_cast<QKeyEvent*>(event));
        if (key == UndoKey::None) return false;
        if (hasOwnStep_ && hasOwnStep_(key == UndoKey::Redo)) return false;
        // Not claimed: the window's shortcut takes the key. Should it still arrive as a
        // key press (no such shortcut), it is dropped rather than undoing text.
        event->ignore();
        return true;
    }

private:
    std::function<bool(bool)> hasOwnStep_;
};

}  // namespace

void leaveUndoKeysToWindow(QWidget* field, std::function<bool(bool redo)> hasOwnStep) {
    auto* filter = new UndoKeyFilter(field, std::move(hasOwnStep));
    field->installEventFilter(filter);
    // A number field hands its keys to the line edit inside.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
        if (auto* edit = spin->findChild<QLineEdit*>()) edit->installEventFilter(filter);
}

}  // namespace kit
