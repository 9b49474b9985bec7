/*
 * Keeps an image between paints: setImage stores it and schedules a repaint, paintEvent draws
 * nothing while it is null, and presses inside the widget go out as a signal.
 */
#include "v4import/ui/picture_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace v4 {

PictureView::PictureView(int width, int height, QWidget* parent) : QWidget(parent) { setFixedSize(width, height); }

void PictureView::setImage(QImage image) {
    image_ = std::move(image);
    update();
}

void PictureView::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (rect().contains(at)) emit pressed(at);
}

}  // namespace v4
