#pragma once
#include <QImage>
#include <QList>
#include <QRgb>
#include <QWidget>

#include "spriteedit/core/sprite_sheet.h"

// Drawing the sheet's cells, and the picture boxes the window shows them in.
namespace spriteedit {

// The 256 colours of a sheet for drawing: palette[v] for every pixel value v.
QList<QRgb> sheetColours(const SpriteSheet& sheet);

// Expands one cell through the colours into target at (x0, y0), 1:1. target is RGB32.
void expandCell(QImage& target, int x0, int y0, const CellBuffer& cell, int cellSize, const QList<QRgb>& colours);
// One cell as a cellSize-square RGB32 picture.
QImage cellPicture(const CellBuffer& cell, int cellSize, const QList<QRgb>& colours);

// The whole sprite map, 20 x cell size by 40 x cell size: every cell of a loaded sheet drawn
// 1:1 (black before a load), then, with grid, red lines along the top and left of every cell.
void renderSpriteMap(QImage& target, const SpriteSheet& sheet, bool grid);

// Keeps the sprite map's picture and what it was drawn from, so that a redraw expands only
// the cells whose pixels changed; a new palette, cell size or grid redraws every cell.
// The picture is the caller's (drawn in place, so it is never copied); nothing else may draw
// into it between renders.
class SpriteMapRenderer {
public:
    void render(QImage& target, const SpriteSheet& sheet, bool grid);
    // The next render draws every cell.
    void invalidate() { valid_ = false; }

private:
    std::vector<CellBuffer> drawn_;
    std::vector<int> changed_;
    kit::Palette256 palette_{};
    int cellSize_ = 0;
    bool loaded_ = false;
    bool grid_ = false;
    bool valid_ = false;
};

// A widget that shows one picture, stretched to its own size (whole multiples in practice,
// so every pixel becomes a square), and reports the mouse in its own coordinates.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }
    QImage& picture() { return picture_; }
    void setPicture(QImage picture);
    // Repaints the part of the widget that shows the picture's rectangle r.
    void updatePictureRect(const QRect& r);
    // Lines between the picture's pixels, drawn where a pixel is at least kGridScale screen
    // pixels wide (below that they would hide the picture).
    static constexpr int kGridScale = 4;
    void setPixelGrid(bool on);
    bool pixelGrid() const { return grid_; }

signals:
    void pressed(QPoint pos, Qt::MouseButton button);
    void moved(QPoint pos);
    void released(QPoint pos, Qt::MouseButton button);
    // A press and a release both on the widget.
    void clicked(QPoint pos);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage picture_;
    bool pressedHere_ = false;
    bool grid_ = false;
};

}  // namespace spriteedit
