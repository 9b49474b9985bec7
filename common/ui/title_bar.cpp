#include "common/ui/title_bar.h"

#include <QMouseEvent>

namespace kit {

TitleBar::TitleBar(const QString& caption, QWidget* parent, QWidget* target)
    : QLabel(caption, parent), target_(target) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 0, 128));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    setMargin(2);
    setCursor(Qt::SizeAllCursor);
}

QWidget* TitleBar::target() const { return target_ ? target_.data() : parentWidget(); }

void TitleBar::mousePressEvent(QMouseEvent* e) {
    QWidget* t = target();
    if (e->button() != Qt::LeftButton || !t) return QLabel::mousePressEvent(e);
    dragging_ = true;
    grabOffset_ = t->mapFromGlobal(e->globalPosition().toPoint());
    t->raise();
}

void TitleBar::mouseMoveEvent(QMouseEvent* e) {
    QWidget* t = target();
    if (!dragging_ || !t) return QLabel::mouseMoveEvent(e);
    QPoint global = e->globalPosition().toPoint();
    QPoint inParent = t->parentWidget() ? t->parentWidget()->mapFromGlobal(global) : global;
    t->move(inParent - grabOffset_);
}

void TitleBar::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) dragging_ = false;
    QLabel::mouseReleaseEvent(e);
}

}  // namespace kit
