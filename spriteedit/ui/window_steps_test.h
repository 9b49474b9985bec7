#pragma once
// What a user does in the sprite editor's window, for the window tests: clicks on its named
// controls and menu items.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>

#include "common/ui/document_state.h"
#include "common/ui/number_field.h"
#include "spriteedit/ui/main_window.h"
#include "spriteedit/ui/sheet_views.h"
#include "spriteedit/ui/sprite_map.h"
#include "spriteedit/ui/tools/sprite_tools.h"

namespace spriteedit::testing {

inline void clickAt(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button,
                      type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

// One mouse event on w at pos: a press, a move with the left button held, or a release.
inline void sendMouse(QWidget* w, QEvent::Type type, QPoint pos) {
    const bool release = type == QEvent::MouseButtonRelease;
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, release ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A click on the palette view at pos.
inline void choosePaletteEntry(MainWindow& w, QPoint pos) { clickAt(w.findChild<QWidget*>("Image1"), pos); }
// A click on the zoomed view at pos (screen pixels of the view).
inline void paintAt(MainWindow& w, QPoint pos) { clickAt(w.findChild<QWidget*>("Paintbox1"), pos); }
// The zoom slider set as a user drags it; at 0 one screen pixel of the view is one pixel of the
// cell, as most tests paint.
inline void setZoom(MainWindow& w, int zoom) { w.findChild<QSlider*>("TrackBar1")->setValue(zoom); }
inline void clickButton(MainWindow& w, const char* name) { w.findChild<QPushButton*>(name)->click(); }
inline void triggerAction(MainWindow& w, const char* name) { w.findChild<QAction*>(name)->trigger(); }
// A key pressed while the window itself has the focus.
inline void pressKeyOnWindow(MainWindow& w, int key, Qt::KeyboardModifiers modifiers) {
    w.setFocus();
    QKeyEvent e(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&w, &e);
}

}  // namespace spriteedit::testing
