/*
 * Builds buttons that show only an icon, with one hint serving as tooltip and accessible name, and
 * draws short texts as icons.
 */
#include "common/ui/picture_button.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace kit {

void setPictureHint(QAbstractButton* button, const QString& hint) {
    button->setToolTip(hint);
    button->setAccessibleName(hint);
}

QToolButton* makePictureButton(QWidget* parent, const char* name, const QIcon& icon, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(icon);
    b->setIconSize(QSize(20, 20));
    setPictureHint(b, tip);
    b->setAutoRaise(false);
    return b;
}

QIcon glyphIcon(const QString& symbol) {
    QPixmap pm(24, 24);
    // A new pixmap holds undefined pixels, so it is cleared before drawing.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = p.font();
    f.setBold(true);
    // "+" is drawn 18 pixels high; "BD4" gets 10 to fit the 24 pixel width.
    f.setPixelSize(symbol.size() > 1 ? 10 : 18);
    p.setFont(f);
    p.setPen(QColor(0, 0, 128));
    p.drawText(pm.rect(), Qt::AlignCenter, symbol);
    return QIcon(pm);
}

}  // namespace kit
