#pragma once
#include <QImage>
#include <QPoint>
#include <QWidget>

namespace v6import {

// A fixed-size picture: shows its backing image and reports pointer presses and moves
// in its own pixel coordinates.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(int width, int height, QWidget* parent = nullptr);

    void setImage(QImage image);
    const QImage& image() const { return image_; }

signals:
    void pressed(QPoint at);
    void moved(QPoint at);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage image_;
};

}  // namespace v6import
