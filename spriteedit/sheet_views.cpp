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

void renderSpriteMap(QImage& target, const SpriteSheet& sheet, bool grid) {
    const int cs = sheet.cellSize;
    const QSize size(kColumns * cs, kRows * cs);
    if (target.size() != size || target.format() != QImage::Format_RGB32)
        target = QImage(size, QImage::Format_RGB32);
    if (sheet.loaded) {
        const QList<QRgb> colours = sheetColours(sheet);
        for (int n = 0; n < kCellCount; ++n)
            expandCell(target, (n % kColumns) * cs, (n / kColumns) * cs, sheet.cells[static_cast<std::size_t>(n)], cs, colours);
    } else {
        target.fill(qRgb(0, 0, 0));
    }
    if (grid) {
        const QRgb red = qRgb(255, 0, 0);
        for (int y = 0; y < size.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(target.scanLine(y));
            if (y % cs == 0) {
                for (int x = 0; x < size.width(); ++x) line[x] = red;
            } else {
                for (int x = 0; x < size.width(); x += cs) line[x] = red;
            }
        }
    }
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
