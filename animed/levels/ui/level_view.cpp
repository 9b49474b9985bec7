/*
 * Draws a level as square tiles scaled from a vertical strip of 32-pixel pictures, and hands mouse
 * and wheel events to callbacks. ScaledStrip does the scaling and caches the smaller tile sizes.
 * LevelView keeps a backing image of the visible part only, with window_ as its place in view
 * coordinates, and a second image for the preview. rebuild() refreshes both and drawCell() patches
 * one square; paintEvent() copies them to the screen, rendering again first if scrolling has left
 * the window, then adds outline, grid and marks.
 */
#include "animed/levels/ui/level_view.h"

#include <QWheelEvent>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace {
constexpr int kStripCell = 32;
constexpr QRgb kBlack = 0xff000000u;
}

// Has to run before pixels are asked for, since it sets the tile size and sizes the caches. A new
// tile size drops the scaled pixels but keeps the converted source; a new strip, known by its
// cacheKey(), replaces both.
void ScaledStrip::prepare(const QImage& strip, int tile) {
    if (strip.cacheKey() == key_ && tile == tile_) return;
    if (strip.cacheKey() != key_) {
        key_ = strip.cacheKey();
        source_ = strip.isNull() ? QImage() : strip.convertToFormat(QImage::Format_RGB32);
        // A strip of 32 x 320 holds 10 cells. A narrower one counts as empty, because scaling
        // reads 32 pixels from each row; an incomplete cell at the bottom is not counted.
        count_ = source_.isNull() || source_.width() < kStripCell ? 0 : source_.height() / kStripCell;
    }
    tile_ = tile;
    // Above kMaxCachedTile both caches have no entries, so cachedRows() must not be called then.
    rows_.assign(static_cast<std::size_t>(tile > 0 && tile <= kMaxCachedTile ? count_ : 0), {});
    squares_.assign(rows_.size(), {});
    cachedBytes_ = 0;
}

qint64 ScaledStrip::bytes() const { return source_.sizeInBytes() + cachedBytes_; }

// Scales a cell in width only, on first use: 32 rows of t pixels. Height is left to the reader,
// who picks a row, possibly several times over. The pointer holds until prepare() sees another
// strip or tile size.
const QRgb* ScaledStrip::cachedRows(int v) {
    auto& pixels = rows_[static_cast<std::size_t>(v)];
    if (pixels.empty()) {
        const int t = tile_;
        pixels.resize(static_cast<std::size_t>(kStripCell) * static_cast<std::size_t>(t));
        std::vector<int> sx(static_cast<std::size_t>(t));
        for (int x = 0; x < t; ++x) sx[static_cast<std::size_t>(x)] = x * kStripCell / t;
        QRgb* out = pixels.data();
        for (int y = 0; y < kStripCell; ++y) {
            const auto* src = reinterpret_cast<const QRgb*>(source_.constScanLine(kStripCell * v + y));
            for (int x = 0; x < t; ++x) *out++ = src[sx[static_cast<std::size_t>(x)]];
        }
        cachedBytes_ += static_cast<qint64>(pixels.size() * sizeof(QRgb));
    }
    return pixels.data();
}

// Gives the whole t x t square, put together once from copyRow(). The result is null for tile
// sizes that are not cached, so callers must test for it.
const QRgb* ScaledStrip::cell(int v) {
    if (tile_ <= 0 || tile_ > kMaxCachedTile) return nullptr;
    auto& square = squares_[static_cast<std::size_t>(v)];
    if (square.empty()) {
        const int t = tile_;
        square.resize(static_cast<std::size_t>(t) * static_cast<std::size_t>(t));
        for (int y = 0; y < t; ++y) copyRow(v, y, square.data() + static_cast<std::ptrdiff_t>(y) * t, 0, t);
        cachedBytes_ += static_cast<qint64>(square.size() * sizeof(QRgb));
    }
    return square.data();
}

// Writes n pixels of row ty of the scaled cell, from column from on; from + n must not exceed the
// tile size. The source row is ty * 32 / t: with t = 48, row 47 reads source row 31.
void ScaledStrip::copyRow(int v, int ty, QRgb* dst, int from, int n) {
    const qint64 t = tile_;
    const int sy = static_cast<int>(static_cast<qint64>(ty) * kStripCell / t);
    if (t <= kMaxCachedTile) {
        std::memcpy(dst, cachedRows(v) + static_cast<std::ptrdiff_t>(sy) * t + from,
                    static_cast<std::size_t>(n) * sizeof(QRgb));
        return;
    }
    // Each strip pixel sx covers the tile columns x with x * 32 / t == sx: fill them as runs.
    const auto* src = reinterpret_cast<const QRgb*>(source_.constScanLine(kStripCell * v + sy));
    qint64 x = from;
    const qint64 end = static_cast<qint64>(from) + n;
    while (x < end) {
        const qint64 sx = x * kStripCell / t;
        // Rounding up finds the first column of the next run: with t = 100, sx = 1 gives (200 +
        // 31) / 32 = 7, so columns 4 to 6 share one pixel.
        const qint64 next = std::min(end, ((sx + 1) * t + kStripCell - 1) / kStripCell);
        std::fill(dst + (x - from), dst + (next - from), src[sx]);
        x = next;
    }
}

LevelView::LevelView(const QImage& objectStrip, int lastObjectCode, QWidget* parent)
    : QWidget(parent), strip_(objectStrip), lastObjectCode_(lastObjectCode) {
    setObjectName("Background");
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent() has to cover all of the area it is asked
    // for.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QString LevelView::drawFailureText() { return "There is not enough memory to draw the level view."; }

// QImage is null when its memory cannot be had, which render() takes as the failure.
QImage LevelView::allocateBacking(QSize size) { return QImage(size, QImage::Format_RGB32); }

// Cuts the view's rectangle by each parent's, mapped into view coordinates, up to the window. A
// view 2000 wide, scrolled by 300 in a box 800 wide, gives columns 300 to 1099.
QRect LevelView::visiblePart() const {
    QRect r = rect();
    // A hidden view has no visible part yet; it keeps its top-left corner drawn.
    if (isVisible())
        for (const QWidget* p = parentWidget(); p; p = p->parentWidget()) {
            r &= QRect(mapFrom(p, QPoint(0, 0)), p->size());
            if (p->isWindow()) break;
        }
    r.setWidth(std::min(r.width(), kMaxBackingWidth));
    r.setHeight(std::min(r.height(), kMaxBackingHeight));
    return r;
}

// Reports only the change from working to failed, so repeated failures give one message until a
// render succeeds again.
void LevelView::setFailed(bool failed) {
    const bool started = failed && !failed_;
    failed_ = failed;
    if (started && onDrawFailure) onDrawFailure(drawFailureText());
}

// Fills the backing with the given part of the view and makes it the new window_. The image is
// reused while the size stays the same, as when scrolling. An empty part counts as success and
// leaves no image.
bool LevelView::render(const QRect& part) {
    if (backing_.size() != part.size() || backing_.format() != QImage::Format_RGB32) {
        backing_ = QImage();  // the old one goes before the new one is made
        if (!part.isEmpty()) backing_ = allocateBacking(part.size());
        if (!part.isEmpty() && backing_.isNull()) {
            window_ = QRect();
            setFailed(true);
            return false;
        }
    }
    window_ = part;
    setFailed(false);
    if (part.isEmpty()) return true;
    scaled_.prepare(strip_, tileSize_);
    const int W = backing_.width(), H = backing_.height();
    const int t = tileSize_;
    // The header's size is held to the grid's, so that no cell outside the grid is read. Without a
    // level both are 0 and the whole part turns black.
    const int w = level_ && t > 0 ? std::min(level_->header.width(), levels::kGridColumns) : 0;
    const int h = level_ && t > 0 ? std::min(level_->header.height(), levels::kGridRows) : 0;
    uchar* bits = backing_.bits();
    const qsizetype bpl = backing_.bytesPerLine();
    // One pass from the top row down, each pixel written once: the level's squares from
    // the scaled strip (codes 0 < v < last; others black), black everywhere else.
    const int firstColumn = t > 0 ? part.left() / t : 0;
    // Runs to the level's right edge; it is 0 when the part begins beyond that edge.
    const std::size_t columns = static_cast<std::size_t>(std::max(w - firstColumn, 0));
    std::vector<int> codes(columns);
    std::vector<const QRgb*> rows(columns);  // each shown cell's scaled rows, when cached
    const bool cached = t > 0 && t <= ScaledStrip::kMaxCachedTile;
    int shownRow = -1;
    for (int y = 0; y < H; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * bpl);
        const int vy = part.top() + y;
        const int r = t > 0 ? vy / t : h;
        if (r >= h) {
            std::fill(line, line + W, kBlack);
            continue;
        }
        const int ty = vy % t;
        // Codes and row pointers are looked up once per level row and serve all its pixel rows.
        // The pointers stay good because prepare() is not called inside the loop.
        if (r != shownRow) {
            shownRow = r;
            for (std::size_t i = 0; i < columns; ++i) {
                const int v = level_->grid.at(firstColumn + static_cast<int>(i), r);
                codes[i] = v > 0 && v < lastObjectCode_ && v < scaled_.cellCount() ? v : -1;
                rows[i] = cached && codes[i] >= 0 ? scaled_.rows(codes[i]) : nullptr;
            }
        }
        // Picks the same source row as copyRow(): with t = 48 and ty = 47, row 31, at offset 31 *
        // 48 = 1488.
        const std::ptrdiff_t rowStart = cached ? static_cast<std::ptrdiff_t>(ty * 32 / t) * t : 0;
        // Negative when the part cuts through a column: with left = 100 and t = 48, column 2
        // starts at -4, and left - x below skips its first 4 pixels.
        int x = firstColumn * t - part.left();  // where column c starts in the backing
        for (std::size_t i = 0; i < columns && x < W; ++i, x += t) {
            const int left = std::max(x, 0), right = std::min(x + t, W);
            if (rows[i])
                std::memcpy(line + left, rows[i] + rowStart + (left - x),
                            static_cast<std::size_t>(right - left) * sizeof(QRgb));
            else if (codes[i] >= 0) scaled_.copyRow(codes[i], ty, line + left, left - x, right - left);
            else std::fill(line + left, line + right, kBlack);
        }
        if (x < W) std::fill(line + std::max(x, 0), line + W, kBlack);
    }
    return true;
}

// Draws what lies inside targetWindow, the target's place in view coordinates, so one routine
// serves both backing and preview. scaled_ must already be prepared for the current tile size.
void LevelView::blitCell(QImage& target, const QRect& targetWindow, int column, int row, int v) {
    const QRect square = cellRect(column, row) & targetWindow;
    if (tileSize_ <= 0 || square.isEmpty() || target.isNull()) return;
    const int x0 = column * tileSize_, y0 = row * tileSize_;
    const int left = square.left() - targetWindow.left(), n = square.width();
    for (int vy = square.top(); vy <= square.bottom(); ++vy) {
        auto* dst = reinterpret_cast<QRgb*>(target.scanLine(vy - targetWindow.top())) + left;
        if (v < 0 || v >= scaled_.cellCount()) std::fill(dst, dst + n, kBlack);
        else scaled_.copyRow(v, vy - y0, dst, square.left() - x0, n);
    }
}

void LevelView::setPreview(const std::vector<levels::CellWrite>& cells, const QRect& outline) {
    if (cells.empty() && outline.isEmpty() && previewCells_.empty() && previewOutline_.isEmpty()) return;
    // Taken before the members change, so that the old preview's area is repainted as well as the
    // new one's.
    const QRect before = previewRect_ | outlinePixels();
    previewCells_ = cells;
    previewOutline_ = outline;
    renderPreview();
    const QRect after = previewRect_ | outlinePixels();
    // The outline's pen reaches a pixel beyond its rectangle.
    if (!before.isEmpty()) update(before.adjusted(-1, -1, 1, 1));
    if (!after.isEmpty()) update(after.adjusted(-1, -1, 1, 1));
}

// Turns the outline from cells into pixels: cells (2, 1) of size 3 x 2 at tile 16 become (32, 16)
// of size 48 x 32.
QRect LevelView::outlinePixels() const {
    if (previewOutline_.isEmpty() || tileSize_ <= 0) return {};
    return {previewOutline_.left() * tileSize_, previewOutline_.top() * tileSize_, previewOutline_.width() * tileSize_,
            previewOutline_.height() * tileSize_};
}

// Builds one image over the bounding box of the preview's cells, cut to window_. It copies from
// the backing, so it has to follow render().
void LevelView::renderPreview() {
    previewRect_ = QRect();
    preview_ = QImage();
    if (previewCells_.empty() || tileSize_ <= 0 || failed_ || backing_.isNull()) return;
    int left = previewCells_.front().x, right = left, top = previewCells_.front().y, bottom = top;
    for (const levels::CellWrite& c : previewCells_) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    // Cells (2, 1) and (4, 1) at tile 16 give a box of 48 x 16 at (32, 16); the cell between them
    // keeps the backing's pixels.
    const QRect cells(left * tileSize_, top * tileSize_, (right - left + 1) * tileSize_,
                      (bottom - top + 1) * tileSize_);
    previewRect_ = cells & window_;
    if (previewRect_.isEmpty()) return;
    // What the backing shows there, then the preview's cells over it.
    preview_ = backing_.copy(previewRect_.translated(-window_.topLeft()));
    scaled_.prepare(strip_, tileSize_);
    for (const levels::CellWrite& c : previewCells_) blitCell(preview_, previewRect_, c.x, c.y, c.value);
}

void LevelView::rebuild() {
    render(visiblePart());
    renderPreview();
    update();
}

// Patches the backing with the code given, without reading the level. A square outside window_ is
// not written; a later render() takes it from the level.
void LevelView::drawCell(int column, int row, int v) {
    if (failed_) return;
    scaled_.prepare(strip_, tileSize_);
    blitCell(backing_, window_, column, row, v);
    update(cellRect(column, row));
}

// Reads the backing alone: preview, outline, grid and marks are not in it.
QRgb LevelView::pixelAt(QPoint p) const {
    if (!window_.contains(p) || backing_.isNull()) return kBlack;
    return backing_.pixel(p - window_.topLeft());
}

void LevelView::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QRect asked = e->rect() & rect();
    // Scrolling brings parts into sight that the backing does not hold yet.
    if (!failed_ && !window_.contains(asked)) {
        render(visiblePart());
        renderPreview();
    }
    // Tested after the render above, which may itself have failed. While failed_ is set painting
    // does not try again; rebuild() does.
    if (failed_) {
        p.fillRect(e->rect(), QColor(64, 0, 0));
        p.setPen(Qt::white);
        // Centres the text in the part on screen, as the view may be far larger than the box
        // around it.
        const QRect seen = visibleRegion().boundingRect();
        p.drawText(seen.isEmpty() ? rect() : seen, Qt::AlignCenter | Qt::TextWordWrap, drawFailureText());
        return;
    }
    const QRect drawn = asked & window_;
    if (drawn != asked) p.fillRect(asked, Qt::black);
    if (!drawn.isEmpty()) p.drawImage(drawn, backing_, drawn.translated(-window_.topLeft()));
    const QRect previewed = asked & previewRect_;
    if (!previewed.isEmpty() && !preview_.isNull())
        p.drawImage(previewed, preview_, previewed.translated(-previewRect_.topLeft()));
    const QRect outline = outlinePixels();
    if (!outline.isEmpty() && outline.adjusted(-1, -1, 1, 1).intersects(asked)) {
        // White under black dashes: seen on any cell.
        p.setPen(QPen(Qt::white, 1));
        // A one-pixel pen draws the right and bottom edges one pixel past the given size, so the
        // rectangle is made one smaller to stay within its cells.
        p.drawRect(outline.adjusted(0, 0, -1, -1));
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawRect(outline.adjusted(0, 0, -1, -1));
    }
    // Grid and marks go on the widget and not into the backing, so changing them needs a repaint
    // but no render.
    paintGrid(p, asked);
    paintMarks(p, asked);
}

void LevelView::setShowGrid(bool show) {
    if (show == showGrid_) return;
    showGrid_ = show;
    update();
}

void LevelView::paintGrid(QPainter& p, const QRect& asked) {
    const int t = tileSize_;
    if (!showGrid_ || t < kMinGridTile || !level_) return;
    const int columns = levels::usedWidth(level_->header), rows = levels::usedHeight(level_->header);
    const QRect level(0, 0, columns * t, rows * t);
    const QRect area = asked & level;
    if (area.isEmpty()) return;
    // One pixel at the left and top edge of every cell, and along the level's right and bottom.
    const QColor colour = QColor::fromRgb(kGridColour);
    for (int c = area.left() / t; c <= columns; ++c) {
        // The closing line would fall just outside the level: 10 columns of 16 put it at 160, so
        // it is drawn at 159.
        const int x = std::min(c * t, level.right());
        if (x > area.right()) break;
        p.fillRect(x, area.top(), 1, area.height(), colour);
    }
    for (int r = area.top() / t; r <= rows; ++r) {
        const int y = std::min(r * t, level.bottom());
        if (y > area.bottom()) break;
        p.fillRect(area.left(), y, area.width(), 1, colour);
    }
}

void LevelView::setMarks(std::vector<QPoint> cells) {
    if (cells.empty() && marks_.empty()) return;
    // The old squares are marked for repaint before the list is replaced, or their frames would
    // stay on screen.
    for (const QPoint& c : marks_) update(cellRect(c.x(), c.y()));
    marks_ = std::move(cells);
    for (const QPoint& c : marks_) update(cellRect(c.x(), c.y()));
}

void LevelView::paintMarks(QPainter& p, const QRect& asked) {
    // A frame inside the square, an eighth of the tile thick, so that the object still shows.
    const int t = tileSize_;
    if (t <= 0) return;
    const int m = std::max(1, t / 8);
    for (const QPoint& c : marks_) {
        const QRect square = cellRect(c.x(), c.y());
        if (!square.intersects(asked)) continue;
        // For tiles of 1 or 2 pixels the frame would leave no hole, so the square is filled.
        if (t <= 2 * m) {
            p.fillRect(square, QColor::fromRgb(kMarkColour));
            continue;
        }
        p.fillRect(square.x(), square.y(), t, m, QColor::fromRgb(kMarkColour));
        p.fillRect(square.x(), square.y() + t - m, t, m, QColor::fromRgb(kMarkColour));
        // The sides start below the top bar and end above the bottom one, so the four bars do not
        // overlap.
        p.fillRect(square.x(), square.y() + m, m, t - 2 * m, QColor::fromRgb(kMarkColour));
        p.fillRect(square.x() + t - m, square.y() + m, m, t - 2 * m, QColor::fromRgb(kMarkColour));
    }
}

// A new size changes the visible part, so the backing and preview are made again.
void LevelView::resizeEvent(QResizeEvent*) { rebuild(); }

void LevelView::mouseMoveEvent(QMouseEvent* e) {
    if (onMouseMove) onMouseMove(e);
}

void LevelView::mousePressEvent(QMouseEvent* e) {
    if (onMousePress) onMousePress(e);
}

void LevelView::mouseReleaseEvent(QMouseEvent* e) {
    if (onMouseRelease) onMouseRelease(e);
}

void LevelView::wheelEvent(QWheelEvent* e) {
    // With Ctrl held the zoom callback comes first; if none is set, the wheel scrolls as it does
    // without Ctrl.
    if (e->modifiers().testFlag(Qt::ControlModifier) && onZoomWheel) {
        onZoomWheel(e);
        e->accept();
        return;
    }
    if (onScrollWheel) return onScrollWheel(e);
    e->ignore();  // the scrolling box scrolls
}
