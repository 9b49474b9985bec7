#pragma once
#include "imagelib/image_library.h"

class QPainter;

// The 256 entries of a palette as a 16 x 16 grid: entry i is the square of cellSize - 2
// pixels at (x + cellSize * (i % 16), y + cellSize * (i / 16)), in its own colour (entry 0
// too; used flags play no part), with a gap of 2 pixels between squares.
void DrawPaletteGrid(QPainter& canvas, int x, int y, const imagelib::Palette& palette, int cellSize);
