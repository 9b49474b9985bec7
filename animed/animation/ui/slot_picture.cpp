/*
 * Shows one library image in a fixed square and, depending on its role, takes part in drags of
 * image numbers. showImage redraws the backing image and paints only copy it. Neither a drag nor a
 * drop changes the picture here: both are reported through callbacks, and the owner calls
 * showImage for a new number.
 */
#include "animed/animation/ui/slot_picture.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QPainter>

#include "animed/animation/ui/image_drag.h"
#include "animed/library/ui/drawable_library.h"

SlotPicture::SlotPicture(const TDGCImageLib& library, Role role, QWidget* parent)
    : QWidget(parent), library_(library), role_(role), picture_(32, 32, QImage::Format_RGB32) {
    setFixedSize(32, 32);
    picture_.fill(Qt::black);
    // A Preview gets no drag events from Qt at all; the handlers below test the role as well.
    setAcceptDrops(role != Role::Preview);
}

void SlotPicture::showImage(int index) {
    // Cleared first, so a smaller picture or a number outside the library leaves no
    // trace of the previous one.
    picture_.fill(Qt::black);
    {
        // The painter must end before the backing image is used by a paint, hence the inner scope.
        QPainter p(&picture_);
        library_.DrawImage(p, 0, 0, index);
    }
    update();
}

void SlotPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

void SlotPicture::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        pressed_ = true;
        pressPos_ = e->position().toPoint();
    }
    QWidget::mousePressEvent(e);
}

void SlotPicture::mouseMoveEvent(QMouseEvent* e) {
    if (role_ == Role::Slot && pressed_ && (e->buttons() & Qt::LeftButton) &&
        (e->position().toPoint() - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
        // Reset first, so further moves of the same press do not start a second drag.
        pressed_ = false;
        if (onStartDrag) onStartDrag(this);
        return;
    }
    QWidget::mouseMoveEvent(e);
}

void SlotPicture::mouseReleaseEvent(QMouseEvent* e) {
    pressed_ = false;
    QWidget::mouseReleaseEvent(e);
}

void SlotPicture::dragEnterEvent(QDragEnterEvent* e) {
    if (role_ != Role::Preview && anim::imageNumberOf(e->mimeData())) e->acceptProposedAction();
    else e->ignore();
}

void SlotPicture::dragMoveEvent(QDragMoveEvent* e) {
    if (role_ != Role::Preview && anim::imageNumberOf(e->mimeData())) e->acceptProposedAction();
    else e->ignore();
}

void SlotPicture::dropEvent(QDropEvent* e) {
    const auto value = anim::imageNumberOf(e->mimeData());
    if (role_ == Role::Preview || !value) return e->ignore();
    e->acceptProposedAction();
    // An accepting preview has taken the drop by now, but its number goes nowhere.
    if (role_ == Role::Slot && onDrop) onDrop(*value);
}
