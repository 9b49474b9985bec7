#pragma once
// Mouse input to a level page's view, for tests and benchmarks: moves to a point of the view
// (in view pixels), and presses and releases at the point of the last move. The events go to
// the view's handlers as the view hands them on, also while the page lies disabled under the
// cover of a closed page.
#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QVariant>

#include "animed/levels/ui/level_page.h"
#include "animed/levels/ui/level_view.h"
#include "animed/levels/ui/level_view_area.h"

namespace levels_test {

inline QPoint lastMousePosition(LevelPage& page) { return page.viewArea().view()->property("testMouse").toPoint(); }

inline void moveMouse(LevelPage& page, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y) {
    LevelView* view = page.viewArea().view();
    view->setProperty("testMouse", QPoint(x, y));
    QMouseEvent e(QEvent::MouseMove, QPointF(x, y), view->mapToGlobal(QPointF(x, y)), Qt::NoButton, buttons, modifiers);
    view->onMouseMove(&e);
}

inline void pressMouse(LevelPage& page, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    LevelView* view = page.viewArea().view();
    const QPoint at = lastMousePosition(page);
    view->setProperty("testButton", static_cast<int>(button));
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), view->mapToGlobal(QPointF(at)), button, button, modifiers);
    view->onMousePress(&e);
}

inline void releaseMouse(LevelPage& page, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    LevelView* view = page.viewArea().view();
    const QPoint at = lastMousePosition(page);
    const auto button = static_cast<Qt::MouseButton>(view->property("testButton").toInt());
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(at), view->mapToGlobal(QPointF(at)), button, Qt::NoButton,
                  modifiers);
    view->onMouseRelease(&e);
}

}  // namespace levels_test
