#pragma once
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>

class QPainter;
class TDGCImageLib;

// The image strip: the library's images 0 to Count - 53 in rows that wrap
// past x = 639. They are rendered once per library into a backing image; a paint only
// copies it.
class ImageStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 837;
    static constexpr int kHeight = 1280;
    static constexpr int kHiddenImages = 52;  // the interface images at the library's end

    explicit ImageStrip(const TDGCImageLib& library, QWidget* parent = nullptr);

    // The library changed: the next paint renders the strip anew.
    void invalidate();
    // Renders the backing image for the given tile size.
    void render(int tileSize);
    bool isRendered() const { return rendered_; }
    const QImage& backing() const { return backing_; }
    // What a paint does: the height set to 1280, the tile size taken from the library, the
    // backing image rendered if needed and copied.
    void paintArea(QPainter& p, const QRect& rect);

    // Called at every paint; returns the tile size to draw with (the page sets the
    // document's tile size from the library there).
    std::function<int()> tileSizeForPaint;
    // The pointer moved over the strip.
    std::function<void(int x, int y)> onHover;
    // Pressed and moved: the owner starts the drag of the image pressed on.
    std::function<void(int x, int y)> onStartDrag;

    QSize sizeHint() const override { return {kWidth, kHeight}; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    const TDGCImageLib& library_;
    QImage backing_;
    bool rendered_ = false;
    int renderedTileSize_ = -1;
    bool pressed_ = false;
    QPoint pressPos_;
};
