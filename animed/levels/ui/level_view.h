#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

#include "animed/levels/core/level_set.h"
#include "animed/levels/core/level_shapes.h"

class QPainter;

// The object strip's cells scaled to one tile size, nearest pixel, in whole numbers:
// pixel (x, y) of a tile comes from pixel (x * 32 / tile, y * 32 / tile) of its cell.
// A tile has only 32 different rows, so up to kMaxCachedTile a cell keeps its 32 scaled
// rows, made the first time it is asked for; larger tiles are filled run by run from the
// strip itself, so the cache never grows with the zoom.
class ScaledStrip {
public:
    static constexpr int kMaxCachedTile = 512;

    // Makes the cache fit this strip and tile size.
    void prepare(const QImage& strip, int tile);
    // Cells the strip holds (its height / 32).
    int cellCount() const { return count_; }
    int tile() const { return tile_; }
    // Pixels from..from+n-1 of row ty of cell v's tile into dst; v must be 0..cellCount()-1,
    // 0 <= from, from + n <= tile.
    void copyRow(int v, int ty, QRgb* dst, int from, int n);
    // The 32 scaled rows of cell v (tile pixels each, row ty of the tile is row
    // ty * 32 / tile); nullptr for tiles above kMaxCachedTile.
    const QRgb* rows(int v) { return tile_ > 0 && tile_ <= kMaxCachedTile ? cachedRows(v) : nullptr; }
    // tile x tile pixels of cell v, rows back to back, for small pictures (the yam boxes);
    // nullptr for tiles above kMaxCachedTile.
    const QRgb* cell(int v);
    // Bytes held by the cache and the strip copy.
    qint64 bytes() const;

private:
    const QRgb* cachedRows(int v);

    qint64 key_ = -1;
    int tile_ = -1;
    int count_ = 0;
    QImage source_;                           // the strip in 32-bit colour
    std::vector<std::vector<QRgb>> rows_;     // per cell: 32 scaled rows of tile pixels
    std::vector<std::vector<QRgb>> squares_;  // per cell: the whole tile, made by cell()
    qint64 cachedBytes_ = 0;
};

// The level view ("Background"). It may be far larger than the screen once zoomed, so its
// backing image holds only the part that can be seen (the view clipped by the scrolling box
// around it, at most kMaxBacking pixels each way); scrolling draws the part that comes into
// sight. A full rebuild paints that part of the level; single cells are drawn into it and
// only their rectangle is updated.
class LevelView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxBackingWidth = 4096;
    static constexpr int kMaxBackingHeight = 2304;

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
    // A tool's preview over the level, which the set does not hold: these cells drawn as
    // drawCell would draw them, and a dashed outline around the cells of `outline` (in cells;
    // none when empty). Replaces the preview before; only the squares that change are updated.
    void setPreview(const std::vector<levels::CellWrite>& cells, const QRect& outline = {});
    void clearPreview() { setPreview({}, {}); }
    const std::vector<levels::CellWrite>& previewCells() const { return previewCells_; }
    QRect previewOutline() const { return previewOutline_; }
    // The rectangle of a cell square, right and bottom edges exclusive.
    QRect cellRect(int column, int row) const { return {column * tileSize_, row * tileSize_, tileSize_, tileSize_}; }

    // Cells outlined over the level (what the level check points at), drawn over the backing
    // image by every paint until they are replaced or cleared.
    static constexpr QRgb kMarkColour = 0xffff00ff;
    void setMarks(std::vector<QPoint> cells);
    void clearMarks() { setMarks({}); }
    const std::vector<QPoint>& marks() const { return marks_; }

    // The drawn part of the view: backing() holds the view's pixels of backingRect().
    const QImage& backing() const { return backing_; }
    QRect backingRect() const { return window_; }
    // The drawn colour at a point of the view (black outside the drawn part).
    QRgb pixelAt(QPoint p) const;
    // Memory the view holds for drawing: the backing image and the scaled strip.
    qint64 memoryBytes() const { return backing_.sizeInBytes() + scaled_.bytes(); }
    // True while the view could not be drawn; it then shows drawFailureText().
    bool drawFailed() const { return failed_; }
    static QString drawFailureText();

    std::function<void(QMouseEvent*)> onMouseMove;
    std::function<void(QMouseEvent*)> onMousePress;
    std::function<void(QMouseEvent*)> onMouseRelease;
    // A turn of the wheel with Ctrl held (the view zooms); a plain turn scrolls the box.
    std::function<void(QWheelEvent*)> onZoomWheel;
    std::function<void(QWheelEvent*)> onScrollWheel;

    // Lines between the cells of the level, from a tile size where they leave room for the
    // cells (kMinGridTile).
    static constexpr int kMinGridTile = 6;
    static constexpr QRgb kGridColour = 0xff505050;
    void setShowGrid(bool show);
    bool showGrid() const { return showGrid_; }
    // Told once each time drawing starts to fail (the page shows it as an error).
    std::function<void(const QString&)> onDrawFailure;

    QSize sizeHint() const override { return {64, 64}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    // The backing image for the drawn part; a null image when memory runs out.
    virtual QImage allocateBacking(QSize size);

private:
    // The part of the view that can be seen, capped to the backing's largest size.
    QRect visiblePart() const;
    // Draws the level into a backing for `part`; false when there is no memory for it.
    bool render(const QRect& part);
    void blitCell(QImage& target, const QRect& targetWindow, int column, int row, int v);
    // The preview's picture for the cells kept, over what the backing shows.
    void renderPreview();
    QRect outlinePixels() const;
    void setFailed(bool failed);
    void paintMarks(QPainter& p, const QRect& asked);
    void paintGrid(QPainter& p, const QRect& asked);

    const QImage& strip_;
    int lastObjectCode_;
    const levels::Level* level_ = nullptr;
    int tileSize_ = 0;
    QRect window_;  // the part of the view the backing holds
    QImage backing_;
    ScaledStrip scaled_;
    bool failed_ = false;
    std::vector<QPoint> marks_;
    bool showGrid_ = false;
    std::vector<levels::CellWrite> previewCells_;
    QRect previewOutline_;  // in cells
    QRect previewRect_;     // the view pixels preview_ covers
    QImage preview_;
};
