#pragma once
// The level tools on the tool interface both editors share (common/ui/tools/tool.h): the
// level view turns the mouse into cells of the current level once and hands them to the
// current tool; the tool shows what it would do as a preview and writes through its host,
// which makes each change one undo step of the level document. Adding a tool: a class of its
// own beside this file, and one line in the list of tools (level_tools.cpp).
#include <cstdint>
#include <vector>

#include "animed/levels/core/level_shapes.h"
#include "common/ui/tools/tool.h"

namespace kit {
class Prompts;
}

namespace levels {

using kit::tools::Tool;
using kit::tools::ToolEvent;
using kit::tools::ToolPreview;

// What the level tools work on: the current level of the document. Their grid is its cells;
// their writes are object codes.
class LevelToolHost : public kit::tools::ToolHost {
public:
    virtual const Level& level() const = 0;
    // The object the tools paint with.
    virtual int selectedObject() const = 0;
    virtual kit::Prompts& prompts() const = 0;
    // The paint tool's writes: every cell of the level's width and height it changes, the
    // player's cell too. A Joined stroke merges into the stroke's step. Returns whether
    // anything changed.
    virtual bool paint(const QString& name, const std::vector<CellWrite>& writes, Step step) = 0;
    // The player moves to `to` as one step: the header's position and the cell, the old cell
    // emptied.
    virtual void movePlayer(CellPos to) = 0;

    // The level's width and height as far as the grid holds them.
    kit::grid::Size bounds() const { return usedSize(level().header); }
    // Of the writes, those commit() would make (the tools' rule, allowedWrites).
    std::vector<CellWrite> allowed(const std::vector<CellWrite>& writes) const {
        return allowedWrites(level(), writes);
    }
};

}  // namespace levels
