#pragma once
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>

class TDGCImageLib;

// A 32 x 32 picture of one library image: a slot picture (drag source and drop target)
// or an action's preview. It keeps what it shows in a backing image.
class SlotPicture : public QWidget {
    Q_OBJECT
public:
    enum class Role {
        Slot,              // drags its value, a drop sets its field
        AcceptingPreview,  // accepts a drag, a drop changes nothing (action 1's preview)
        Preview,           // refuses drags
    };
    SlotPicture(const TDGCImageLib& library, Role role, QWidget* parent = nullptr);

    // Clears the picture and draws image `index` at (0, 0) at its own size (nothing for
    // a number outside the library).
    void showImage(int index);
    const QImage& image() const { return picture_; }

    // Slot role: the drag has begun (pressed and moved); the owner runs it.
    std::function<void(SlotPicture* source)> onStartDrag;
    // Slot role: a drop of `value` arrived.
    std::function<void(int value)> onDrop;

    QSize sizeHint() const override { return {32, 32}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    const TDGCImageLib& library_;
    Role role_;
    QImage picture_;
    bool pressed_ = false;
    QPoint pressPos_;
};
