/*
 * Shows one pattern from an off-screen picture. drawCell puts pixels into backing_ and asks for a
 * repaint of that square, and paintEvent copies the exposed part to the screen. Mouse presses go
 * to onMousePress when it is set.
 */
#include "animed/levels/ui/yam_editor.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

// strip_ is a reference, so the caller's image must outlive the box.
YamBox::YamBox(const QImage& objectStrip, int pattern, QWidget* parent)
    : QWidget(parent), strip_(objectStrip), pattern_(pattern), backing_(kSide, kSide, QImage::Format_RGB32) {
    setObjectName(QString("PaintBox%1").arg(pattern + 1));
    setFixedSize(kSide, kSide);
    // paintEvent covers every exposed pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    backing_.fill(qRgb(0, 0, 0));
}

void YamBox::drawCell(int c, int r, int v) {
    scaled_.prepare(strip_, kCell);
    // c and r are not checked here: 3 covers pixels 48 to 63 of the 72, while 4 would reach 79.
    const int x0 = kCell * c, y0 = kCell * r;
    if (v >= 0 && v < scaled_.cellCount()) {
        const QRgb* src = scaled_.cell(v);
        for (int y = 0; y < kCell; ++y)
            std::memcpy(reinterpret_cast<QRgb*>(backing_.scanLine(y0 + y)) + x0, src + y * kCell, kCell * sizeof(QRgb));
    } else {
        for (int y = 0; y < kCell; ++y) {
            auto* dst = reinterpret_cast<QRgb*>(backing_.scanLine(y0 + y)) + x0;
            std::fill(dst, dst + kCell, qRgb(0, 0, 0));
        }
    }
    update(x0, y0, kCell, kCell);
}

void YamBox::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.drawImage(e->rect(), backing_, e->rect());
}

void YamBox::mousePressEvent(QMouseEvent* e) {
    if (onMousePress) onMousePress(this, e);
}
