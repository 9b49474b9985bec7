#pragma once
#include <QObject>

#include "animed/levels/core/level_check.h"

class QLabel;
class QStatusBar;
class QWidget;
class LevelDocument;
class LevelViewArea;
class LevelCheckDialog;

// The level check on the level page: the current level's finding count in the status bar,
// the "Check Levels" list, and the cells of a finding marked in the view. The count is taken
// again after every change of level and after every edit, undo and redo.
class LevelCheckControl : public QObject {
    Q_OBJECT
public:
    // `page` is brought to the front of the window's tabs when a finding is gone to.
    LevelCheckControl(LevelDocument& document, LevelViewArea& viewArea, QWidget* page, QStatusBar* bar);

    // The marks go, the count is taken again and an open list checks again.
    void levelChanged();
    // Level > Check Levels...: opens the list (or brings it to the front) checked afresh.
    void openList();
    // Shows the finding's level and marks its cells until the next edit or change of level.
    void goTo(const levels::Finding& finding);

    QLabel* statusLabel() const { return label_; }
    LevelCheckDialog* dialog() const { return dialog_; }
    // "Findings: 2"
    static QString countText(int findings);

private:
    LevelDocument& document_;
    LevelViewArea& viewArea_;
    QWidget* page_;
    QLabel* label_ = nullptr;
    LevelCheckDialog* dialog_ = nullptr;
    bool goingTo_ = false;
};
