#pragma once
#include <QFrame>
#include <QLabel>
#include <QPoint>
#include <QSize>

#include "common/ui/title_bar.h"

namespace spriteedit {

// The caption strip of a floating panel. MoveWho says what a drag on it moves.
class TitleStrip : public kit::TitleBar {
    Q_OBJECT
public:
    enum MoveWho { mwNone, mwSelf, mwParent };

    explicit TitleStrip(const QString& caption, QWidget* parent = nullptr);
    MoveWho moveWho() const { return moveWho_; }
    void setMoveWho(MoveWho who);

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    MoveWho moveWho_ = mwParent;
};

// A label that reports a click (the panels' "x").
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A panel that floats inside the window: its title strip moves it, a drag on its frame (the
// part its children leave free) resizes it unless it is fixed in size. Presses on its
// children (labels, the empty part of a scroll box, the title strip with any button) never
// start a resize.
class FloatingPanel : public QFrame {
    Q_OBJECT
public:
    explicit FloatingPanel(QWidget* parent = nullptr);

    // Off: the frame does not resize the panel (the About panel).
    void setResizable(bool on);
    bool isResizable() const { return resizable_; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // The resize by the frame, shared by every floating panel; positions in the parent's terms.
    void startResize(QPoint pos);
    void resizeTo(QPoint pos);
    void endResize();

    bool resizable_ = true;
    bool resizing_ = false;
    QPoint start_;
    QSize startSize_;
};

}  // namespace spriteedit
