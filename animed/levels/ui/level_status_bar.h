#pragma once
#include <QStatusBar>
#include <array>

class LevelCheckControl;
class LevelDocument;
class LevelViewArea;
class QLabel;

// The level page's status bar: the cell under the pointer, the level's width
// and height, and the level check's finding count.
class LevelStatusBar : public QStatusBar {
    Q_OBJECT
public:
    LevelStatusBar(LevelDocument& document, LevelViewArea& viewArea, QWidget* page);

    QString panelText(int panel) const;
    void showCursor(int column, int row);
    void showSize();
    LevelCheckControl* levelCheck() const { return levelCheck_; }

private:
    LevelDocument& document_;
    std::array<QLabel*, 3> panels_{};
    LevelCheckControl* levelCheck_ = nullptr;
};
