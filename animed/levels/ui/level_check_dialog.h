#pragma once
#include <QDialog>
#include <functional>
#include <vector>

#include "animed/levels/core/level_check.h"
#include "animed/levels/core/level_set.h"

class QLabel;
class QPushButton;
class QTreeWidget;

// "Check Levels": the findings of the level check in every level of a set, one row each
// (level, kind, cells), and the summary line. Activating a row (a double click, Enter) hands
// its finding to onGoTo. The dialog stays open beside the page; refresh() checks again.
class LevelCheckDialog : public QDialog {
    Q_OBJECT
public:
    LevelCheckDialog(const levels::LevelSet& set, QWidget* parent = nullptr);

    // Checks the set again and lists what it finds; the selected row stays where it was.
    void refresh();
    const std::vector<levels::Finding>& findings() const { return findings_; }
    // The "Cells" column: "0,0 1,1 5,2", or "pattern 1: 1,3 2,1; pattern 4: 3,3".
    static QString cellsText(const levels::Finding& finding);

    std::function<void(const levels::Finding&)> onGoTo;

private:
    void showFacts();

    const levels::LevelSet& set_;
    std::vector<levels::Finding> findings_;
    std::vector<levels::LevelReport> reports_;
    QTreeWidget* list_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* facts_ = nullptr;
};
