#pragma once
#include <QIcon>
#include <QKeySequence>
#include <QPoint>
#include <QString>
#include <cstdint>

#include "spriteedit/sprite_sheet.h"

namespace spriteedit {

// What a tool works on: the working copy of the selected cell, through the window.
class ToolHost {
public:
    virtual ~ToolHost() = default;

    virtual const SpriteSheet& sheet() const = 0;
    virtual std::uint8_t colour() const = 0;
    // The window's pixel painting: a stroke begun at the press (painting the pixel under the
    // mouse), the pixel under the mouse painted on every move while it lasts, ended at the release.
    virtual void beginStroke() = 0;
    virtual void continueStroke() = 0;
    virtual void endStroke() = 0;
    // Shows `cell` in the zoomed view in place of the working copy; nullptr shows the working copy again.
    virtual void showPreview(const CellBuffer* cell) = 0;
    // The working copy becomes `after` as one undo step named `name`; no step when nothing changes.
    virtual void commit(const QString& name, const CellBuffer& after) = 0;
};

// A tool of the zoomed view. Positions are pixels of the cell and may lie outside it (a drag
// that left the view); a tool never writes outside the cell.
class SpriteTool {
public:
    virtual ~SpriteTool() = default;

    virtual QString name() const = 0;
    virtual QString objectName() const = 0;
    virtual QKeySequence shortcut() const = 0;
    virtual QIcon icon() const = 0;

    virtual void press(ToolHost& host, QPoint pixel, Qt::KeyboardModifiers modifiers) = 0;
    virtual void move(ToolHost& host, QPoint pixel, Qt::KeyboardModifiers modifiers) = 0;
    virtual void release(ToolHost& host, QPoint pixel, Qt::KeyboardModifiers modifiers) = 0;
    // The drag under way, if any, ends and makes nothing.
    virtual void cancel(ToolHost& host) = 0;
};

}  // namespace spriteedit
