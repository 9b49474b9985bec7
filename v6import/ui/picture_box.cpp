/*
 * Shows a picture handed over by its owner and passes presses and moves on as signals.
 */
#include "v6import/ui/picture_box.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace v6import {

PictureBox::PictureBox(int width, int height, QWidget* parent) : QWidget(parent) {
    setFixedSize(width, height);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    // Promises Qt that paintEvent covers every pixel; the black fill there keeps this true for an
    // image smaller than the box.
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(Qt::black);
}

void PictureBox::setImage(QImage image) {
    image_ = std::move(image);
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // Source and target are the same rectangle, so only the exposed part is drawn, unscaled.
    painter.drawImage(event->rect(), image_, event->rect());
}

void PictureBox::mousePressEvent(QMouseEvent* event) { emit pressed(event->position().toPoint()); }

void PictureBox::mouseMoveEvent(QMouseEvent* event) { emit moved(event->position().toPoint()); }

}  // namespace v6import
