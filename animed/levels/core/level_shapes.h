#pragma once
#include <cstdint>
#include <vector>

#include "animed/levels/core/level_set.h"
#include "common/core/grid_shapes.h"

// What the level tools need beyond the shared grid shapes: the level's fill, its bounds and
// the one rule every tool writes by.
namespace levels {

// A cell of a level (x its column, y its row), and a cell with the value a tool writes there.
using CellPos = kit::grid::Point;
using CellWrite = kit::grid::Write;

// The 4-connected cells holding the same value as `start`, within the level's width and
// height; empty when start lies outside them.
std::vector<CellPos> fillRegion(const Level& level, CellPos start);

// The level's width and height as far as the grid holds them.
inline int usedWidth(const LevelHeader& h) { return h.width() < kMaxWidth ? h.width() : kMaxWidth; }
inline int usedHeight(const LevelHeader& h) { return h.height() < kMaxHeight ? h.height() : kMaxHeight; }
inline kit::grid::Size usedSize(const LevelHeader& h) { return {usedWidth(h), usedHeight(h)}; }

// Of the wished writes, those a tool may make: inside the level's width and height, not on
// the player's cell, not placing a player, and changing the cell. (Only the paint
// tool's move of the player places or removes it.) A cell wished twice keeps the last.
std::vector<CellWrite> allowedWrites(const Level& level, const std::vector<CellWrite>& wished);

}  // namespace levels
