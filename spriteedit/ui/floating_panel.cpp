#include "spriteedit/ui/floating_panel.h"

#include <QMouseEvent>
#include <algorithm>

namespace spriteedit {

TitleStrip::TitleStrip(const QString& caption, QWidget* parent) : kit::TitleBar(caption, parent) {
    setMoveWho(mwParent);
}

void TitleStrip::setMoveWho(MoveWho who) {
    moveWho_ = who;
    setTarget(who == mwSelf ? this : nullptr);  // no target: the parent
    setCursor(who == mwNone ? Qt::ArrowCursor : Qt::SizeAllCursor);
}

void TitleStrip::mousePressEvent(QMouseEvent* e) {
    if (moveWho_ == mwNone) return e->accept();  // does nothing, and nothing beneath it either
    kit::TitleBar::mousePressEvent(e);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (rect().contains(e->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(e);
}

FloatingPanel::FloatingPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    setCursor(Qt::SizeFDiagCursor);
}

void FloatingPanel::setResizable(bool on) {
    resizable_ = on;
    resizing_ = false;
    setCursor(on ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
}

void FloatingPanel::startResize(QPoint pos) {
    resizing_ = true;
    start_ = pos;
    startSize_ = size();
    raise();
}

void FloatingPanel::resizeTo(QPoint pos) {
    if (!resizing_) return;
    // Kept large enough to show its title strip, so a panel cannot be lost by shrinking it.
    const int w = std::max(60, startSize_.width() + (pos.x() - start_.x()));
    const int h = std::max(40, startSize_.height() + (pos.y() - start_.y()));
    resize(w, h);
}

void FloatingPanel::endResize() { resizing_ = false; }

// Positions are taken in the parent's coordinates, which do not move while the panel grows.
void FloatingPanel::mousePressEvent(QMouseEvent* e) {
    e->accept();
    const QPoint at = e->position().toPoint();
    // Only the frame itself: a press a child passed on (it did not want it) is not one.
    if (!resizable_ || childAt(at) != nullptr) return;
    startResize(mapToParent(at));
}
void FloatingPanel::mouseMoveEvent(QMouseEvent* e) { resizeTo(mapToParent(e->position().toPoint())); }
void FloatingPanel::mouseReleaseEvent(QMouseEvent*) { endResize(); }

}  // namespace spriteedit
