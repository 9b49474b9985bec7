/*
 * Mouse events on the strip become positions for the target, and all of them pass through
 * moveTargetTo, which applies the limits. Event filters on the target and its parent lead to the
 * same method when either changes. The pointers to these widgets clear themselves when a widget is
 * deleted.
 */
#include "common/ui/title_bar.h"

#include <QEvent>
#include <QMouseEvent>
#include <algorithm>

namespace kit {

TitleBar::TitleBar(const QString& caption, QWidget* parent, QWidget* target)
    : QLabel(caption, parent), target_(target) {
    // A label does not paint its background by default, so the navy Window colour would not show
    // without this.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 0, 128));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    setMargin(2);
    setCursor(Qt::SizeAllCursor);
    watch();
}

void TitleBar::setTarget(QWidget* target) {
    target_ = target;
    watch();
}

// Without a target, or once it has been deleted, the strip's parent takes its place.
QWidget* TitleBar::target() const { return target_ ? target_.data() : parentWidget(); }

// Follows the target (shown, given another parent) and the target's parent (resized).
void TitleBar::watch() {
    QWidget* t = target();
    QWidget* p = t ? t->parentWidget() : nullptr;
    if (watchedTarget_ != t) {
        if (watchedTarget_) watchedTarget_->removeEventFilter(this);
        watchedTarget_ = t;
        if (t && t != this) t->installEventFilter(this);
    }
    if (watchedParent_ != p) {
        if (watchedParent_) watchedParent_->removeEventFilter(this);
        watchedParent_ = p;
        if (p) p->installEventFilter(this);
    }
}

bool TitleBar::eventFilter(QObject* watched, QEvent* e) {
    if (watched == watchedTarget_ && (e->type() == QEvent::ParentChange || e->type() == QEvent::Show)) {
        // The target may have a new parent now; its later resizes must be heard as well.
        watch();
        keepInside();
    } else if (watched == watchedParent_ && e->type() == QEvent::Resize) {
        keepInside();
    }
    return QLabel::eventFilter(watched, e);
}

void TitleBar::moveTargetTo(QPoint pos) {
    QWidget* t = target();
    if (!t) return;
    QWidget* parent = t->parentWidget();
    // A top-level target is placed in screen coordinates, so no parent limits apply.
    if (!parent || t->isWindow()) return t->move(pos);
    // Where the strip lies in the target, and how far the target may go each way.
    const QPoint inTarget = t == this ? QPoint(0, 0) : mapTo(t, QPoint(0, 0));
    const int maxX = parent->width() - inTarget.x() - width();
    const int maxY = parent->height() - inTarget.y() - height();
    // The lower limit is applied last and wins when the parent is too narrow. Example: parent 400
    // wide, strip 200 wide at the target's left edge: maxX is 200, so 350 becomes 200 and -10
    // becomes 0.
    const int x = std::max(std::min(pos.x(), maxX), -inTarget.x());
    const int y = std::max(std::min(pos.y(), maxY), -inTarget.y());
    if (QPoint(x, y) != t->pos()) t->move(x, y);
}

void TitleBar::mousePressEvent(QMouseEvent* e) {
    e->accept();
    QWidget* t = target();
    if (e->button() != Qt::LeftButton || !t) return;
    dragging_ = true;
    // Keeping this offset stops the target from jumping to the pointer: grabbed at (30, 5) and
    // dragged to (130, 55) in the parent, it goes to (100, 50).
    grabOffset_ = t->mapFromGlobal(e->globalPosition().toPoint());
    t->raise();
}

void TitleBar::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    QWidget* t = target();
    if (!dragging_ || !t) return;
    QPoint global = e->globalPosition().toPoint();
    QPoint inParent = t->parentWidget() ? t->parentWidget()->mapFromGlobal(global) : global;
    moveTargetTo(inParent - grabOffset_);
}

void TitleBar::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton) dragging_ = false;
}

}  // namespace kit
