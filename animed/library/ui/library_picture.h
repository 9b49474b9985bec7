#pragma once
#include <QImage>
#include <QWidget>

// The picture area of the image library page: a backing picture of 834 x 629 pixels that
// is cross-hatched and drawn on, and shown as it is.
class LibraryPicture : public QWidget {
public:
    static constexpr int kWidth = 834;
    static constexpr int kHeight = 629;
    explicit LibraryPicture(QWidget* parent = nullptr);
    // Hatches the area unless `overDrawing`, then draws the picture stretched over the
    // whole area or at (0, 0) at its own size.
    void draw(const QImage& picture, bool stretch, bool overDrawing);
    const QImage& backing() const { return backing_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage backing_;
};
