/*
 * Draws three 16 x 16 icons in code, each painted on a transparent pixmap and handed back as a
 * QIcon, so no image files are needed.
 */
#include "animed/library/ui/library_tool_icons.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

namespace library {

QIcon paletteIcon() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QColor colours[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (int i = 0; i < 4; ++i) p.fillRect(1 + (i % 2) * 7, 1 + (i / 2) * 7, 6, 6, colours[i]);
    return QIcon(pm);
}

QIcon openIcon() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(96, 64, 0));
    p.setBrush(QColor(240, 200, 80));
    p.drawRect(1, 5, 13, 9);
    p.drawRect(1, 3, 5, 2);
    return QIcon(pm);
}

QIcon bitmapPaletteIcon() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 13, 13);
    // Squares step by 4 pixels, three to a row: i = 5 lands at (11, 7). Hues run from 0 to 320
    // degrees.
    for (int i = 0; i < 9; ++i) p.fillRect(3 + (i % 3) * 4, 3 + (i / 3) * 4, 3, 3, QColor::fromHsv(i * 40, 200, 230));
    return QIcon(pm);
}

}  // namespace library
