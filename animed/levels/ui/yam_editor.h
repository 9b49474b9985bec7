#pragma once
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>

#include "animed/levels/ui/level_view.h"

// One yam box, one per pattern 1 to 4: cell (c, r) of its pattern, c and r 1..3, is a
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

class LevelDocument;
class QBoxLayout;

// The four yam boxes of the current level: a left click puts the selected object into the
// clicked cell of a pattern, as one step.
class YamEditor : public QObject {
    Q_OBJECT
public:
    // The boxes are added to `layout`; selectedObject tells the object to put.
    YamEditor(LevelDocument& document, const QImage& objectStrip, std::function<int()> selectedObject,
              QBoxLayout* layout, QWidget* parent);

    YamBox* box(int pattern) const { return boxes_[static_cast<std::size_t>(pattern - 1)]; }
    // Every box drawn from the current level.
    void showYam();
    // A press at (x, y) of a box.
    void clickBox(YamBox* box, Qt::MouseButton button, QPoint at);

private:
    void headerChanged(int level, const QList<int>& offsets);

    LevelDocument& document_;
    std::function<int()> selectedObject_;
    std::array<YamBox*, 4> boxes_{};
};
