/*
 * Paints a palette as rows of 16 filled squares, and draws nothing when cellSize is 2 or less, as
 * no square would remain.
 */
#include "animed/library/ui/palette_grid.h"

#include <QPainter>

void DrawPaletteGrid(QPainter& canvas, int x, int y, const imagelib::Palette& palette, int cellSize) {
    const int side = cellSize - 2;
    if (side <= 0) return;
    for (int i = 0; i < 256; ++i) {
        const auto& e = palette[static_cast<std::size_t>(i)];
        canvas.fillRect(x + (i % 16) * cellSize, y + (i / 16) * cellSize, side, side, QColor(e.red, e.green, e.blue));
    }
}
