#pragma once
#include <cstdint>

#include "spriteedit/core/sprite_sheet.h"

// The Cell menu's operations on one cell: each works on the cell-size square at the top left
// of the buffer and never writes outside it. A cell size outside 1..32 changes nothing. (The
// tools' lines, rectangles and fills are the grid shapes of common/core.)
namespace spriteedit {

void flipHorizontally(CellBuffer& cell, int cellSize);  // left and right exchanged
void flipVertically(CellBuffer& cell, int cellSize);    // top and bottom exchanged
void rotateClockwise(CellBuffer& cell, int cellSize);   // the top row becomes the right column
void rotateCounterClockwise(CellBuffer& cell, int cellSize);
// Every pixel moves by (dx, dy); what leaves one edge comes in at the opposite edge.
void shiftCell(CellBuffer& cell, int cellSize, int dx, int dy);

}  // namespace spriteedit
