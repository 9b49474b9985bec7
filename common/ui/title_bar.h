#pragma once
#include <QLabel>
#include <QPoint>
#include <QPointer>

namespace kit {

// The caption strip of a floating panel: dragging it with the left button moves the
// target widget (by default the strip's parent) inside its own parent.
class TitleBar : public QLabel {
    Q_OBJECT
public:
    explicit TitleBar(const QString& caption, QWidget* parent = nullptr, QWidget* target = nullptr);
    void setTarget(QWidget* target) { target_ = target; }
    QWidget* target() const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QPointer<QWidget> target_;
    bool dragging_ = false;
    QPoint grabOffset_;  // pointer position inside the target when the drag began
};

}  // namespace kit
