#pragma once
#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

#include "animed/levels/level_set.h"

// The object strip's cells scaled to one tile size, nearest pixel, in whole numbers:
// pixel (x, y) of a tile comes from pixel (x * 32 / tile, y * 32 / tile) of its cell.
// Kept between draws and dropped when the strip or the tile size changes; a cell is
// scaled the first time it is asked for, so large zooms cost only the codes in use.
class ScaledStrip {
public:
    // Makes the cache fit this strip and tile size.
    void prepare(const QImage& strip, int tile);
    // Cells the strip holds (its height / 32).
    int cellCount() const { return static_cast<int>(cells_.size()); }
    int tile() const { return tile_; }
    // tile x tile pixels of cell v, rows back to back; v must be 0..cellCount()-1.
    const QRgb* cell(int v);

private:
    qint64 key_ = -1;
    int tile_ = -1;
    QImage source_;  // the strip in 32-bit colour
    std::vector<std::vector<QRgb>> cells_;
};

// The level view ("Background"): a backing image of what it shows. A full rebuild paints
// the level; single cells are drawn into the image and only their rectangle is updated.
class LevelView : public QWidget {
    Q_OBJECT
public:
    LevelView(const QImage& objectStrip, int lastObjectCode, QWidget* parent = nullptr);

    // The level drawn by rebuild(); the view keeps the pointer.
    void setLevel(const levels::Level* level) { level_ = level; }
    void setTileSize(int tile) { tileSize_ = tile; }
    int tileSize() const { return tileSize_; }

    // Black, then every cell 0 < v < lastObjectCode of the level's width x height.
    void rebuild();
    // Strip cell v into the square of (column, row): any code the strip holds, 0 included;
    // a value outside the strip leaves the square black. Updates that square only.
    void drawCell(int column, int row, int v);
    // The rectangle of a cell square, right and bottom edges exclusive.
    QRect cellRect(int column, int row) const { return {column * tileSize_, row * tileSize_, tileSize_, tileSize_}; }

    const QImage& backing() const { return backing_; }

    std::function<void(QMouseEvent*)> onMouseMove;
    std::function<void(QMouseEvent*)> onMousePress;

    QSize sizeHint() const override { return {64, 64}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void ensureBacking();
    void blitCell(int column, int row, int v);

    const QImage& strip_;
    int lastObjectCode_;
    const levels::Level* level_ = nullptr;
    int tileSize_ = 0;
    QImage backing_;
    ScaledStrip scaled_;
};
