/*
 * Keeps the picture in an off-screen image that draw() changes and paintEvent() copies from, so a
 * repaint needs neither the source picture nor its drawing options.
 */
#include "animed/library/ui/library_picture.h"

#include <QPaintEvent>
#include <QPainter>

LibraryPicture::LibraryPicture(QWidget* parent) : QWidget(parent), backing_(kWidth, kHeight, QImage::Format_RGB32) {
    setFixedSize(kWidth, kHeight);
    // paintEvent() covers every pixel of the rectangle it is given, so Qt need not erase the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    backing_.fill(Qt::white);
}

void LibraryPicture::draw(const QImage& picture, bool stretch, bool overDrawing) {
    QPainter p(&backing_);
    if (!overDrawing) {
        p.fillRect(backing_.rect(), Qt::white);
        p.fillRect(backing_.rect(), QBrush(Qt::black, Qt::DiagCrossPattern));
    }
    if (!picture.isNull()) {
        if (stretch) p.drawImage(backing_.rect(), picture);  // nearest pixel: no smoothing is asked for
        else p.drawImage(0, 0, picture);
    }
    p.end();
    update();
}

void LibraryPicture::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.drawImage(e->rect(), backing_, e->rect());
}
