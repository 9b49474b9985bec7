#pragma once
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace levels {

// A tool's icon: `draw` paints it into a square of the given side.
template <class Draw>
QIcon drawnToolIcon(Draw draw) {
    constexpr int kSize = 24;
    QPixmap pm(kSize, kSize);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p, static_cast<qreal>(kSize));
    }
    return QIcon(pm);
}

}  // namespace levels
