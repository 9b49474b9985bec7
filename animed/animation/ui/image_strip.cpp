/*
 * Shows the library's images as a wrapped sheet and turns mouse input into hover and drag
 * callbacks. Painting goes through paintArea, which renders the backing image only after
 * invalidate or a change of tile size and otherwise just copies from it. A drag starts once the
 * pointer has moved far enough from the press, and number drags that come back are accepted
 * without effect.
 */
#include "animed/animation/ui/image_strip.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "animed/animation/ui/image_drag.h"
#include "animed/library/ui/drawable_library.h"

ImageStrip::ImageStrip(const TDGCImageLib& library, QWidget* parent)
    : QWidget(parent), library_(library), backing_(kWidth, kHeight, QImage::Format_RGB32) {
    setFixedSize(kWidth, kHeight);
    setMouseTracking(true);
    setAcceptDrops(true);
    // Qt skips erasing the background, so a paint has to cover its whole rectangle; the backing
    // image does, being filled edge to edge in render.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageStrip::invalidate() {
    rendered_ = false;
    update();
}

void ImageStrip::render(int tileSize) {
    backing_.fill(palette().color(QPalette::Window));
    const int count = library_.Count();
    if (count > kHiddenImages) {
        QPainter p(&backing_);
        int x = 0, y = 0;
        // With 60 images the last one drawn is 60 - 1 - 52 = 7. At tile size 32 a row holds 20
        // images, since x reaches 640 after the twentieth.
        for (int i = 0; i <= count - 1 - kHiddenImages; ++i) {
            library_.DrawImage(p, x, y, i);
            x += tileSize;
            if (x > 639) {
                x = 0;
                y += tileSize;
            }
            if (y >= kHeight) break;  // the rest would fall below the strip
        }
    }
    rendered_ = true;
    renderedTileSize_ = tileSize;
}

void ImageStrip::paintArea(QPainter& p, const QRect& rect) {
    if (height() != kHeight) setFixedHeight(kHeight);
    const int tileSize = tileSizeForPaint ? tileSizeForPaint() : library_.TileWidth();
    if (!rendered_ || tileSize != renderedTileSize_) render(tileSize);
    // Strip and backing image share coordinates, so the exposed rectangle serves as both source
    // and target.
    p.drawImage(rect.topLeft(), backing_, rect);
}

void ImageStrip::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    paintArea(p, e->rect());
}

void ImageStrip::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        pressed_ = true;
        pressPos_ = e->position().toPoint();
        if (onHover) onHover(pressPos_.x(), pressPos_.y());
    }
    QWidget::mousePressEvent(e);
}

void ImageStrip::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (pressed_ && (e->buttons() & Qt::LeftButton) &&
        (pos - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared before the callback so that one press starts at most one drag.
        pressed_ = false;
        // The image pressed on is dragged, not a neighbour the pointer has since reached.
        if (onStartDrag) onStartDrag(pressPos_.x(), pressPos_.y());
        return;
    }
    if (onHover) onHover(pos.x(), pos.y());
}

void ImageStrip::mouseReleaseEvent(QMouseEvent* e) {
    pressed_ = false;
    QWidget::mouseReleaseEvent(e);
}

void ImageStrip::dragEnterEvent(QDragEnterEvent* e) {
    if (anim::imageNumberOf(e->mimeData())) e->acceptProposedAction();
    else e->ignore();
}

void ImageStrip::dragMoveEvent(QDragMoveEvent* e) {
    if (anim::imageNumberOf(e->mimeData())) e->acceptProposedAction();
    else e->ignore();
}

void ImageStrip::dropEvent(QDropEvent* e) {
    // Accepted so the drag ends quietly; the strip itself changes nothing.
    if (anim::imageNumberOf(e->mimeData())) e->acceptProposedAction();
    else e->ignore();
}
