#pragma once
#include <cstdint>
#include <vector>

#include "animed/levels/core/level_set.h"

// The cell shapes the level tools draw, and the one rule every tool writes by.
namespace levels {

struct CellPos {
    int column = 0, row = 0;
    bool operator==(const CellPos&) const = default;
};

struct CellWrite {
    int column = 0, row = 0;
    std::int32_t value = 0;
    bool operator==(const CellWrite&) const = default;
};

// Every cell of the rectangle with corners a and b (either order), row by row; with
// `outline` only its border.
std::vector<CellPos> rectangleCells(CellPos a, CellPos b, bool outline);

// The cells of a straight line from a to b, both ends included (Bresenham).
std::vector<CellPos> lineCells(CellPos a, CellPos b);

// The 4-connected cells holding the same value as `start`, within the level's width and
// height; empty when start lies outside them.
std::vector<CellPos> fillRegion(const Level& level, CellPos start);

// The level's width and height as far as the grid holds them.
inline int usedWidth(const LevelHeader& h) { return h.width() < kMaxWidth ? h.width() : kMaxWidth; }
inline int usedHeight(const LevelHeader& h) { return h.height() < kMaxHeight ? h.height() : kMaxHeight; }

// Of the wished writes, those a tool may make: inside the level's width and height, not on
// the VerevaRerivu's cell, not placing a VerevaRerivu, and changing the cell. (Only the paint
// tool's move of the VerevaRerivu places or removes it.) A cell wished twice keeps the last.
std::vector<CellWrite> allowedWrites(const Level& level, const std::vector<CellWrite>& wished);

}  // namespace levels
