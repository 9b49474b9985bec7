#include "spriteedit/sheet_views.h"

#include <QMouseEvent>
#include <QPainter>

namespace spriteedit {

QList<QRgb> sheetColours(const SpriteSheet& sheet) {
    QList<QRgb> t(256);
    for (int i = 0; i < 256; ++i) {
        const kit::Rgb& c = sheet.palette[static_cast<std::size_t>(i)];
        t[i] = qRgb(c.r, c.g, c.b);
    }
    return t;
}

void expandCell(QImage& target, int x0, int y0, const CellBuffer& cell, int cellSize, const QList<QRgb>& colours) {
    const QRgb* table = colours.constData();
    for (int y = 0; y < cellSize; ++y) {
        auto* line = reinterpret_cast<QRgb*>(target.scanLine(y0 + y)) + x0;
        const std::uint8_t* src = cell.data() + y * kBufferSide;
        for (int x = 0; x < cellSize; ++x) line[x] = table[src[x]];
    }
}

QImage cellPicture(const CellBuffer& cell, int cellSize, const QList<QRgb>& colours) {
    QImage img(cellSize, cellSize, QImage::Format_RGB32);
    expandCell(img, 0, 0, cell, cellSize, colours);
    return img;
}

namespace {

const CellBuffer kEmptyCell{};

template <int CS>
void expandCellFast(uchar* bits, std::size_t stride, int x0, int y0, const CellBuffer& cell, const QRgb* table) {
    for (int y = 0; y < CS; ++y) {
        auto* out = reinterpret_cast<QRgb*>(bits + static_cast<std::size_t>(y0 + y) * stride) + x0;
        const std::uint8_t* src = cell.data() + y * kBufferSide;
        for (int x = 0; x < CS; ++x) out[x] = table[src[x]];
    }
}

}  // namespace

void renderSpriteMap(QImage& target, const SpriteSheet& sheet, bool grid) {
    SpriteMapRenderer r;
    r.render(target, sheet, grid);
}

void SpriteMapRenderer::drawCell(QImage& target, const SpriteSheet& sheet, int n, const QRgb* table, bool grid) {
    const int cs = sheet.cellSize;
    const int x0 = (n % kColumns) * cs, y0 = (n / kColumns) * cs;
    uchar* bits = target.bits();
    const auto stride = static_cast<std::size_t>(target.bytesPerLine());
    const CellBuffer& cell = sheet.loaded ? sheet.cells[static_cast<std::size_t>(n)] : kEmptyCell;
    if (cs == 32) expandCellFast<32>(bits, stride, x0, y0, cell, table);
    else expandCellFast<16>(bits, stride, x0, y0, cell, table);
    if (grid) {
        // The grid lines run along the top and left edge of every cell.
        const QRgb red = qRgb(255, 0, 0);
        auto* top = reinterpret_cast<QRgb*>(bits + static_cast<std::size_t>(y0) * stride) + x0;
        for (int x = 0; x < cs; ++x) top[x] = red;
        for (int y = 1; y < cs; ++y) reinterpret_cast<QRgb*>(bits + static_cast<std::size_t>(y0 + y) * stride)[x0] = red;
    }
}

void SpriteMapRenderer::render(QImage& target, const SpriteSheet& sheet, bool grid) {
    const int cs = sheet.cellSize;
    const QSize size(kColumns * cs, kRows * cs);
    if (target.size() != size || target.format() != QImage::Format_RGB32) {
        target = QImage(size, QImage::Format_RGB32);
        valid_ = false;
    }
    if (cs != cellSize_ || sheet.loaded != loaded_ || grid != grid_ || sheet.palette != palette_) valid_ = false;
    QRgb table[256];
    for (int i = 0; i < 256; ++i) {
        const kit::Rgb& c = sheet.palette[static_cast<std::size_t>(i)];
        table[i] = sheet.loaded ? qRgb(c.r, c.g, c.b) : qRgb(0, 0, 0);
    }
    if (drawn_.size() != static_cast<std::size_t>(kCellCount)) drawn_.assign(kCellCount, CellBuffer{});
    for (int n = 0; n < kCellCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const CellBuffer& now = sheet.loaded ? sheet.cells[i] : kEmptyCell;
        if (valid_ && now == drawn_[i]) continue;
        drawCell(target, sheet, n, table, grid);
        drawn_[i] = now;
    }
    cellSize_ = cs;
    loaded_ = sheet.loaded;
    grid_ = grid;
    palette_ = sheet.palette;
    valid_ = true;
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(QImage picture) {
    picture_ = std::move(picture);
    update();
}

void PictureBox::updatePictureRect(const QRect& r) {
    if (picture_.isNull()) return;
    const int fx = width() / std::max(1, picture_.width()), fy = height() / std::max(1, picture_.height());
    update(QRect(r.x() * fx, r.y() * fy, r.width() * fx, r.height() * fy));
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0));
    if (picture_.isNull()) return;
    // Whole multiples of the picture, so a pixel is a square of f screen pixels.
    const int fx = std::max(1, width() / picture_.width()), fy = std::max(1, height() / picture_.height());
    p.drawImage(QRect(0, 0, picture_.width() * fx, picture_.height() * fy), picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    pressedHere_ = true;
    emit pressed(e->position().toPoint(), e->button());
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) { emit moved(e->position().toPoint()); }

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    emit released(pos, e->button());
    if (pressedHere_ && rect().contains(pos)) emit clicked(pos);
    pressedHere_ = false;
}

}  // namespace spriteedit
