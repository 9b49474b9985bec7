#pragma once
#include <cstdint>

#include "common/ui/tools/tool.h"
#include "spriteedit/core/sprite_sheet.h"

namespace spriteedit {

using kit::tools::Tool;
using kit::tools::ToolEvent;
using kit::tools::ToolPreview;

// What the sprite tools work on: the working copy of the selected cell. Their grid is the
// cell's pixels; their writes are palette indices.
class SpriteToolHost : public kit::tools::ToolHost {
public:
    virtual const CellBuffer& cell() const = 0;
    virtual int cellSize() const = 0;
    // The colour the tools paint with.
    virtual std::uint8_t colour() const = 0;

    kit::grid::Size bounds() const { return {cellSize(), cellSize()}; }
    std::uint8_t pixel(kit::grid::Point p) const { return at(cell(), p.x, p.y); }
};

// The writes that give every point the colour.
std::vector<kit::grid::Write> paintWrites(const std::vector<kit::grid::Point>& points, std::uint8_t colour);

}  // namespace spriteedit
