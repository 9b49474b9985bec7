#pragma once
#include <QFrame>
#include <QPoint>
#include <functional>

#include "common/ui/title_bar.h"

class LevelDocument;
class QButtonGroup;
class QLabel;
class QPushButton;
class QTabWidget;
namespace kit {
class NumberField;
}

// The level properties panel's caption strip: it moves the panel as a title bar
// does and tells the page about the press, each move and the release.
class PropertiesTitleBar : public kit::TitleBar {
    Q_OBJECT
public:
    using kit::TitleBar::TitleBar;
    std::function<void(QPoint)> onPress;  // pointer position on the screen
    std::function<void(QPoint)> onMove;
    std::function<void()> onRelease;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// The floating level properties panel: a title strip ending in a close picture, and the pages
// "Size" (width 1..64, height 1..32, the part of the level that stays put, Reset, Apply) and
// "Scores" (empty, disabled). Hidden until Level > "Level Size..." or the button beside the
// level number opens it.
class PropertiesPanel : public QFrame {
    Q_OBJECT
public:
    PropertiesPanel(LevelDocument& document, QWidget* parent = nullptr);

    PropertiesTitleBar* titleBar() const { return title_; }
    kit::NumberField* widthEdit() const { return width_; }
    kit::NumberField* heightEdit() const { return height_; }
    QPushButton* resetButton() const { return reset_; }
    QPushButton* applyButton() const { return apply_; }
    QLabel* closePicture() const { return close_; }
    QTabWidget* pages() const { return pages_; }

    // Shown in front, with the current level's size.
    void openLevelSize();
    // Apply: the current level made the width (1..64) and height (1..32) of the fields, as the
    // step "Resize Level"; its cells move with the anchor chosen.
    void applyLevelSize();
    // The anchor buttons (Anchor0 top left .. Anchor8 bottom right); one is checked.
    int anchor() const;
    void setAnchor(int anchor);
    // Reset: the fields show the current level's size.
    void resetLevelSize();
    void closePanel() { hide(); }
    // While the title strip is dragged the view's mouse moves are not the tools'.
    bool dragging() const { return dragging_; }
    // Told the distance dragged so far ("12,-3"), the way the page shows it.
    std::function<void(const QString&)> onDragged;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startDrag(QPoint pos);
    void dragTo(QPoint pos);

    LevelDocument& document_;
    bool dragging_ = false;
    QPoint dragStart_;
    PropertiesTitleBar* title_;
    QLabel* close_;
    QTabWidget* pages_;
    kit::NumberField* width_;
    kit::NumberField* height_;
    QPushButton* reset_;
    QPushButton* apply_;
    QButtonGroup* anchors_;
};
