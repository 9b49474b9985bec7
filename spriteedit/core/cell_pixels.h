#pragma once
#include <cstdint>

#include "spriteedit/sprite_sheet.h"

// Pixel operations on one cell: each works on the cell-size square at the top left of the
// buffer and never writes outside it. Positions may lie outside the square (a drag that left
// the cell); only the part inside is drawn. A cell size outside 1..32 changes nothing.
namespace spriteedit {

// The 4-connected region of (x, y)'s colour becomes `colour`; a start outside the square does nothing.
void fillRegion(CellBuffer& cell, int cellSize, int x, int y, std::uint8_t colour);
// The straight line from (x0, y0) to (x1, y1), both ends included: one pixel for each step
// along the longer axis, the other coordinate rounded to the nearest (halves away from 0).
void drawLine(CellBuffer& cell, int cellSize, int x0, int y0, int x1, int y1, std::uint8_t colour);
// The rectangle with corners (x0, y0) and (x1, y1), both included, as an outline or filled.
void drawRectangle(CellBuffer& cell, int cellSize, int x0, int y0, int x1, int y1, std::uint8_t colour, bool filled);

void flipHorizontally(CellBuffer& cell, int cellSize);  // left and right exchanged
void flipVertically(CellBuffer& cell, int cellSize);    // top and bottom exchanged
void rotateClockwise(CellBuffer& cell, int cellSize);   // the top row becomes the right column
void rotateCounterClockwise(CellBuffer& cell, int cellSize);
// Every pixel moves by (dx, dy); what leaves one edge comes in at the opposite edge.
void shiftCell(CellBuffer& cell, int cellSize, int dx, int dy);

}  // namespace spriteedit
