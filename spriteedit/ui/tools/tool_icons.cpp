/*
 * Paints each picture with QPainter code at the moment it is asked for. Every public function
 * hands a lambda to drawn(), which owns the pixmap and the painter and returns the finished QIcon;
 * the lambda sets its own pens and brushes and may call arrow() or sprite() for shared shapes.
 * Nothing is cached, so each call paints anew. A QPixmap needs a QGuiApplication, so call these
 * only once one exists.
 */
#include "spriteedit/ui/tools/tool_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QTransform>
#include <functional>

namespace spriteedit::icons {

namespace {

// The coordinates below are written out for a 24 by 24 grid with y growing downwards; changing
// this alone crops or strands the drawings and moves the mirrored halves of the flips.
constexpr int kSide = 24;
const QColor kInk(40, 40, 40);
const QColor kAccent(30, 110, 200);

QIcon drawn(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    // Painting has to finish before the pixmap is handed to the icon.
    p.end();
    return QIcon(pixmap);
}

QPen pen(const QColor& c, double width = 2.0) { return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// An arrow from `from` to `to` with its head at `to`.
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& c) {
    p.setPen(pen(c));
    p.drawLine(from, to);
    // This line runs back from the tip, so turning it 35 degrees either way about `to` gives the
    // two rear corners of the head, each 5 pixels from the tip.
    const QLineF shaft(to, from);
    QLineF side1 = shaft, side2 = shaft;
    side1.setLength(5);
    side2.setLength(5);
    side1.setAngle(shaft.angle() + 35);
    side2.setAngle(shaft.angle() - 35);
    p.setBrush(c);
    p.drawPolygon(QPolygonF({to, side1.p2(), side2.p2()}));
}

// A small sprite that shows which way a flip turns it: a filled triangle pointing right.
void sprite(QPainter& p, const QTransform& t, const QColor& c, bool filled) {
    p.setPen(pen(c, 1.5));
    p.setBrush(filled ? QBrush(c) : QBrush(Qt::NoBrush));
    p.drawPolygon(t.map(QPolygonF({QPointF(3, 6), QPointF(10, 12), QPointF(3, 18)})));
}

}  // namespace

QIcon pencil() {
    return drawn([](QPainter& p) {
        QPainterPath body;
        body.moveTo(5, 19);
        body.lineTo(6.5, 14);
        body.lineTo(16, 4.5);
        body.lineTo(19.5, 8);
        body.lineTo(10, 17.5);
        body.closeSubpath();
        p.setPen(pen(kInk, 1.5));
        p.setBrush(QColor(240, 190, 60));
        p.drawPath(body);
        p.drawLine(QPointF(6.5, 14), QPointF(10, 17.5));
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF({QPointF(4, 20), QPointF(5.3, 16.5), QPointF(7.5, 18.7)}));
    });
}

QIcon fill() {
    return drawn([](QPainter& p) {
        // A tipped bucket pouring a drop.
        p.setPen(pen(kInk, 1.5));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(4, 10), QPointF(11, 3), QPointF(18, 10), QPointF(11, 17)}));
        p.setBrush(kAccent);
        p.drawPolygon(QPolygonF({QPointF(4, 10), QPointF(18, 10), QPointF(11, 17)}));
        QPainterPath drop;
        drop.moveTo(19.5, 12);
        drop.cubicTo(17, 16, 17, 19.5, 19.5, 19.5);
        drop.cubicTo(22, 19.5, 22, 16, 19.5, 12);
        p.setPen(pen(kAccent, 1));
        // The accent brush set for the bucket is still active and fills the drop.
        p.drawPath(drop);
    });
}

QIcon line() {
    return drawn([](QPainter& p) {
        p.setPen(pen(kInk, 2.5));
        p.drawLine(QPointF(4, 20), QPointF(20, 4));
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(QPointF(4, 20), 2.5, 2.5);
        p.drawEllipse(QPointF(20, 4), 2.5, 2.5);
    });
}

QIcon rectangle() {
    return drawn([](QPainter& p) {
        p.setPen(pen(kInk, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(4, 6, 16, 12));
    });
}

QIcon flipHorizontally() {
    return drawn([](QPainter& p) {
        sprite(p, QTransform(), kInk, true);
        // Maps x to 24 - x, so the triangle spanning 3 to 10 lands on 14 to 21.
        sprite(p, QTransform(-1, 0, 0, 1, kSide, 0), kAccent, false);
        p.setPen(QPen(kInk, 1, Qt::DashLine));
        p.drawLine(QPointF(12, 2), QPointF(12, 22));
    });
}

QIcon flipVertically() {
    return drawn([](QPainter& p) {
        // The triangle turned to point down, then mirrored upwards.
        const QTransform down(0, 1, 1, 0, 0, 0);
        sprite(p, down, kInk, true);
        // The left factor applies first: the tip (10, 12) becomes (12, 10), then (12, 14).
        sprite(p, down * QTransform(1, 0, 0, -1, 0, kSide), kAccent, false);
        p.setPen(QPen(kInk, 1, Qt::DashLine));
        p.drawLine(QPointF(2, 12), QPointF(22, 12));
    });
}

QIcon rotate(bool clockwise) {
    return drawn([clockwise](QPainter& p) {
        const QRectF circle(4, 4, 16, 16);
        p.setPen(pen(kInk));
        p.setBrush(Qt::NoBrush);
        // Three quarters of a circle from the top; the arrow head shows the way round.
        p.drawArc(circle, 90 * 16, clockwise ? -270 * 16 : 270 * 16);
        // Either sweep ends at a side of the circle heading upwards, clockwise on the left and
        // anticlockwise on the right, so the arrow tip sits 3 above the end.
        const QPointF end = clockwise ? QPointF(4, 12) : QPointF(20, 12);
        const QPointF before = clockwise ? QPointF(4.5, 15) : QPointF(19.5, 15);
        arrow(p, before, QPointF(end.x(), end.y() - 3), kAccent);
    });
}

QIcon shift(int dx, int dy) {
    return drawn([dx, dy](QPainter& p) {
        p.setPen(QPen(kInk, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2.5, 2.5, 19, 19));
        const QPointF centre(12, 12);
        // Steps of -1, 0 or 1 fit: (1, 0) gives an arrow from (5, 12) to (19, 12), while a 2 would
        // put the tip at 26, outside the picture.
        const QPointF way(dx * 7.0, dy * 7.0);
        arrow(p, centre - way, centre + way, kAccent);
    });
}

}  // namespace spriteedit::icons
