#pragma once
// The one shape of an editor's tool, shared by the level editor and the sprite editor.
//
// The view turns the mouse into grid coordinates (a cell of the level, a pixel of the sprite
// cell) once and hands press, move and release to the current tool, and Esc and the like to
// key(). A tool shows what it would do as its preview(), which the view draws over the grid
// without changing it, and makes its change through its host as one undo step. The host is
// the editor's own (it knows the grid, the colour or object to paint, the document); it
// derives from ToolHost, and a tool gets it when it is made.
//
// Adding a tool: a class of its own beside the editor's others, derived from Tool, and one
// line in the editor's list of tools.
#include <QIcon>
#include <QKeySequence>
#include <QRect>
#include <QString>
#include <vector>

#include "common/core/grid_shapes.h"

namespace kit::tools {

// A mouse event over the view, in grid coordinates; it may lie outside the grid (a drag that
// left the view).
struct ToolEvent {
    grid::Point at;
    Qt::MouseButton button = Qt::NoButton;    // the button pressed or released; none for a move
    Qt::MouseButtons buttons = Qt::NoButton;  // the buttons held
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// What a tool shows over the grid without changing it.
struct ToolPreview {
    std::vector<grid::Write> writes;  // drawn as the grid would show them
    QRect outline;                    // in grid coordinates; a dashed frame when not empty
    bool empty() const { return writes.empty() && outline.isEmpty(); }
};

// What every host offers its tools; each editor's host adds what its tools read.
class ToolHost {
public:
    virtual ~ToolHost() = default;

    enum class Step {
        New,     // the writes are an undo step of their own
        Joined,  // they join the step the tool made last, while one gesture lasts (a stroke)
    };
    // The writes become one undo step named `name` ("Line"); writes that change nothing make
    // no step. Those outside the grid are left out. Returns whether anything changed.
    virtual bool commit(const QString& name, const std::vector<grid::Write>& writes, Step step) = 0;
    // The current tool's preview() changed: the view draws it again.
    virtual void previewChanged() = 0;
};

class Tool {
public:
    virtual ~Tool() = default;

    // "Rectangle": the menu item, the button's tip and the name of the tool's undo steps.
    virtual QString name() const = 0;
    // The objectName of the tool's menu item ("Rectangle1"); its button's is this + "Button".
    virtual QString objectName() const = 0;
    virtual QKeySequence shortcut() const = 0;
    virtual QIcon icon() const = 0;

    virtual void press(const ToolEvent& e) = 0;
    virtual void move(const ToolEvent& e) = 0;
    virtual void release(const ToolEvent& e) = 0;
    // A key while the tool is current; true when the tool used it (Esc dropping a drag).
    virtual bool key(int key) {
        (void)key;
        return false;
    }
    virtual ToolPreview preview() const { return {}; }
    // Another tool becomes current, the grid changes under the tool (another level or cell, an
    // undo): a gesture under way ends, making nothing more.
    virtual void cancel() {}
};

}  // namespace kit::tools
