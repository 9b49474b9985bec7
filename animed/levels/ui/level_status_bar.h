#pragma once
#include <QSize>
#include <QStatusBar>
#include <array>
#include <optional>

class LevelCheckControl;
class LevelDocument;
class LevelViewArea;
class QLabel;

// The level page's status bar: the cell under the pointer, the level's width
// and height, the selection's size while Select is the tool, and the level check's finding
// count.
class LevelStatusBar : public QStatusBar {
    Q_OBJECT
public:
    LevelStatusBar(LevelDocument& document, LevelViewArea& viewArea, QWidget* page);

    QString panelText(int panel) const;
    void showCursor(int column, int row);
    void showSize();
    // "Selection: 5 x 3" ("Selection: none" for an empty one); nullopt hides the panel.
    void showSelection(std::optional<QSize> size);
    LevelCheckControl* levelCheck() const { return levelCheck_; }

private:
    LevelDocument& document_;
    std::array<QLabel*, 3> panels_{};
    QLabel* selection_ = nullptr;
    LevelCheckControl* levelCheck_ = nullptr;
};
