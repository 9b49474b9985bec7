#pragma once
#include <QImage>
#include <QPoint>
#include <QWidget>

namespace v4 {

// A fixed-size picture that shows its image at the top-left corner and reports mouse presses
// in its own pixel coordinates.
class PictureView : public QWidget {
    Q_OBJECT
public:
    PictureView(int width, int height, QWidget* parent = nullptr);

    void setImage(QImage image);
    const QImage& image() const { return image_; }

signals:
    void pressed(QPoint at);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage image_;
};

}  // namespace v4
