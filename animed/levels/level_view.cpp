/*
 * Paints a level into a backing image from a strip of 32-pixel cells, scaled to the tile size on
 * demand. Both rebuild and drawCell first make the backing fit the widget, then call
 * ScaledStrip::prepare, then fetch cells; prepare has to come before cell, as it sizes the cache
 * that cell indexes. They finish with update(), and paintEvent later copies the exposed part of
 * the backing to the screen.
 */
#include "animed/levels/level_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace {
constexpr int kStripCell = 32;
}

// The cache key of a QImage changes when its pixels are altered or another image is assigned, so
// comparing keys notices a rebuilt strip without looking at pixels.
void ScaledStrip::prepare(const QImage& strip, int tile) {
    if (strip.cacheKey() == key_ && tile == tile_) return;
    key_ = strip.cacheKey();
    tile_ = tile;
    source_ = strip.isNull() ? QImage() : strip.convertToFormat(QImage::Format_RGB32);
    // A strip narrower than 32 pixels counts as empty, since cell() reads up to column 31 of a
    // row. A height of 8160 gives 8160 / 32 = 255 cells.
    const int count = source_.isNull() || source_.width() < kStripCell ? 0 : source_.height() / kStripCell;
    cells_.assign(static_cast<std::size_t>(count), {});
}

// The pointer stays valid until prepare() drops the cache: scaling another cell fills that cell's
// own vector and moves no other.
const QRgb* ScaledStrip::cell(int v) {
    auto& pixels = cells_[static_cast<std::size_t>(v)];
    if (pixels.empty() && tile_ > 0) {
        pixels.resize(static_cast<std::size_t>(tile_) * static_cast<std::size_t>(tile_));
        std::vector<int> sx(static_cast<std::size_t>(tile_));
        // The source column stays below 32 for any tile size: with tile 48, x = 47 gives 47 * 32 /
        // 48 = 31. The table saves repeating the division on each row.
        for (int x = 0; x < tile_; ++x) sx[static_cast<std::size_t>(x)] = x * kStripCell / tile_;
        QRgb* out = pixels.data();
        for (int y = 0; y < tile_; ++y) {
            const auto* src = reinterpret_cast<const QRgb*>(source_.constScanLine(kStripCell * v + y * kStripCell / tile_));
            for (int x = 0; x < tile_; ++x) *out++ = src[sx[static_cast<std::size_t>(x)]];
        }
    }
    return pixels.data();
}

// The strip is held by reference, so it must outlive the view; a strip replaced in place is picked
// up at the next draw.
LevelView::LevelView(const QImage& objectStrip, int lastObjectCode, QWidget* parent)
    : QWidget(parent), strip_(objectStrip), lastObjectCode_(lastObjectCode) {
    setObjectName("Background");
    setMouseTracking(true);
    // Qt no longer clears the background before painting, so paintEvent has to cover the whole
    // exposed rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A newly made image has undefined pixels, so a change of size must be followed by a full rebuild.
void LevelView::ensureBacking() {
    const QSize want(std::max(width(), 0), std::max(height(), 0));
    if (backing_.size() != want || backing_.format() != QImage::Format_RGB32)
        backing_ = QImage(want, QImage::Format_RGB32);
}

void LevelView::blitCell(int column, int row, int v) {
    const int t = tileSize_;
    const int x0 = column * t, y0 = row * t;
    if (t <= 0 || x0 >= backing_.width() || y0 >= backing_.height() || x0 + t <= 0 || y0 + t <= 0) return;
    // The square is clipped to the image. With t = 32 and a backing 50 wide, column 1 covers
    // 32..49, so 18 pixels of each row are copied.
    const int left = std::max(x0, 0), right = std::min(x0 + t, backing_.width());
    const int top = std::max(y0, 0), bottom = std::min(y0 + t, backing_.height());
    const std::size_t bytes = static_cast<std::size_t>(right - left) * sizeof(QRgb);
    if (v < 0 || v >= scaled_.cellCount()) {
        for (int y = top; y < bottom; ++y) {
            auto* dst = reinterpret_cast<QRgb*>(backing_.scanLine(y)) + left;
            std::fill(dst, dst + (right - left), qRgb(0, 0, 0));
        }
        return;
    }
    const QRgb* src = scaled_.cell(v);
    for (int y = top; y < bottom; ++y) {
        // Skips the tile rows and columns that were clipped off at the top and left.
        const QRgb* from = src + static_cast<std::ptrdiff_t>(y - y0) * t + (left - x0);
        std::memcpy(reinterpret_cast<QRgb*>(backing_.scanLine(y)) + left, from, bytes);
    }
}

void LevelView::rebuild() {
    ensureBacking();
    scaled_.prepare(strip_, tileSize_);
    const int W = backing_.width(), H = backing_.height();
    const int t = tileSize_;
    // Without a level or with a tile size of 0, w and h become 0. The level loop then does not
    // run, which also keeps y / t from dividing by zero, and the whole image turns black.
    const int w = level_ && t > 0 ? std::min(level_->header.width(), levels::kGridColumns) : 0;
    const int h = level_ && t > 0 ? std::min(level_->header.height(), levels::kGridRows) : 0;
    const QRgb black = qRgb(0, 0, 0);
    uchar* bits = backing_.bits();
    const qsizetype bpl = backing_.bytesPerLine();
    // One pass from the top row down, each pixel written once: the level's squares from
    // the scaled strip (codes 0 < v < last; others black), black everywhere else.
    std::vector<const QRgb*> sources(static_cast<std::size_t>(w));
    const int levelRows = std::min(h * t, H);
    for (int y = 0; y < levelRows; ++y) {
        const int r = y / t, ty = y % t;
        // The tile pointers are looked up once per level row, on its first pixel line, and reused
        // for the other t - 1 lines.
        if (ty == 0)
            for (int c = 0; c < w; ++c) {
                const int v = level_->grid.at(c, r);
                sources[static_cast<std::size_t>(c)] =
                    v > 0 && v < lastObjectCode_ && v < scaled_.cellCount() ? scaled_.cell(v) : nullptr;
            }
        auto* line = reinterpret_cast<QRgb*>(bits + y * bpl);
        int x = 0;
        for (int c = 0; c < w && x < W; ++c, x += t) {
            // The last visible column may be cut: with W = 100 and t = 32, column 3 starts at 96
            // and gets 4 pixels.
            const int n = std::min(t, W - x);
            if (const QRgb* src = sources[static_cast<std::size_t>(c)])
                std::memcpy(line + x, src + static_cast<std::ptrdiff_t>(ty) * t, static_cast<std::size_t>(n) * sizeof(QRgb));
            else
                std::fill(line + x, line + x + n, black);
        }
        if (x < W) std::fill(line + x, line + W, black);
    }
    for (int y = levelRows; y < H; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * bpl);
        std::fill(line, line + W, black);
    }
    update();
}

void LevelView::drawCell(int column, int row, int v) {
    ensureBacking();
    scaled_.prepare(strip_, tileSize_);
    blitCell(column, row, v);
    update(cellRect(column, row));
}

void LevelView::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // The backing is null before the first rebuild and whenever the widget has no width or no
    // height.
    if (backing_.isNull()) {
        p.fillRect(e->rect(), Qt::black);
        return;
    }
    p.drawImage(e->rect(), backing_, e->rect());
}

void LevelView::resizeEvent(QResizeEvent*) { rebuild(); }

void LevelView::mouseMoveEvent(QMouseEvent* e) {
    // Calling an empty std::function would throw, hence the test.
    if (onMouseMove) onMouseMove(e);
}

void LevelView::mousePressEvent(QMouseEvent* e) {
    if (onMousePress) onMousePress(e);
}
