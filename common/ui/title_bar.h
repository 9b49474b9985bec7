#pragma once
#include <QLabel>
#include <QPoint>
#include <QPointer>

namespace kit {

// The caption strip of a floating panel: dragging it with the left button moves the
// target widget (by default the strip's parent) inside its own parent. The strip never
// leaves that parent: a drag stops at its edges, and when the parent shrinks or the
// target is shown the target moves back until the whole strip can be seen (its left and
// top edge when the parent is smaller than the strip). Every press on the strip ends
// here; none reaches the panel beneath it.
class TitleBar : public QLabel {
    Q_OBJECT
public:
    explicit TitleBar(const QString& caption, QWidget* parent = nullptr, QWidget* target = nullptr);
    void setTarget(QWidget* target);
    QWidget* target() const;

    // Moves the target to `pos` in its parent, or as near to it as keeps the strip inside.
    void moveTargetTo(QPoint pos);
    // Moves the target back inside as above.
    void keepInside() {
        if (QWidget* t = target()) moveTargetTo(t->pos());
    }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void watch();

    QPointer<QWidget> target_;
    QPointer<QWidget> watchedTarget_, watchedParent_;
    bool dragging_ = false;
    QPoint grabOffset_;  // pointer position inside the target when the drag began
};

}  // namespace kit
