#pragma once
// The shape of a level tool. The level view hands its mouse presses, moves and releases
// (and Esc) to the current tool; the tool shows what it would do as a preview, which the
// view draws over the level, and changes the level on release as one undo step through
// writeCells(). Adding a tool: a class of its own beside this file, and one line in the list
// of tools (level_tools.cpp).
#include <QIcon>
#include <QKeySequence>
#include <QRect>
#include <QString>
#include <vector>

#include "animed/levels/core/level_shapes.h"

class QPainter;

namespace levels {

// A mouse event over the view, in cells of the current level.
struct ToolEvent {
    int column = 0, row = 0;
    Qt::MouseButton button = Qt::NoButton;    // the button that was pressed or released
    Qt::MouseButtons buttons = Qt::NoButton;  // the buttons held
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// What a tool shows over the level without changing it.
struct ToolPreview {
    std::vector<CellWrite> cells;  // drawn as the level would show them
    QRect outline;                 // in cells; a dashed frame around them
};

class LevelTool {
public:
    virtual ~LevelTool() = default;
    // "Rectangle": the button's tooltip, the menu item and the name of its undo steps.
    virtual QString name() const = 0;
    virtual QKeySequence shortcut() const = 0;
    // The tool button's picture, drawn into a square of the given size.
    virtual void drawIcon(QPainter& p, int size) const = 0;

    virtual void press(const ToolEvent& e) = 0;
    virtual void move(const ToolEvent& e) = 0;
    virtual void release(const ToolEvent& e) = 0;
    // A key while the tool is current (Esc); true when the tool used it.
    virtual bool key(int key) {
        (void)key;
        return false;
    }
    virtual ToolPreview preview() const { return {}; }
    // Another tool becomes current, or the page shows another level: a gesture under way
    // ends without a change.
    virtual void cancel() {}
};

}  // namespace levels
