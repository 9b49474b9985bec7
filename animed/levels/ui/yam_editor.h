#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

#include "animed/levels/ui/level_view.h"

// One yam box (PaintBox2..PaintBox5): cell (c, r) of its pattern, c and r 1..3, is a
// 16 x 16 square at (16c, 16r); the 16-pixel band at the top and the left is margin.
class YamBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSide = 72;
    static constexpr int kCell = 16;

    YamBox(const QImage& objectStrip, int pattern, QWidget* parent = nullptr);
    int pattern() const { return pattern_; }

    // Strip cell v (any value; one beyond the strip leaves the square black) into the
    // square of pattern cell (c, r).
    void drawCell(int c, int r, int v);
    const QImage& backing() const { return backing_; }

    std::function<void(YamBox*, QMouseEvent*)> onMousePress;

    QSize sizeHint() const override { return {kSide, kSide}; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    const QImage& strip_;
    int pattern_;
    QImage backing_;
    ScaledStrip scaled_;
};
