#pragma once
#include <QFrame>

class DiamondsField;
class LevelDocument;
class LevelLaunches;
class LevelNavigation;
class LevelViewArea;
class ObjectPicker;
class QLabel;
class QLineEdit;
namespace kit {
class Prompts;
class NumberField;
}  // namespace kit

// The column left of the level view: the level number with Go and the level size button,
// Previous and Next, zoom, Clear, the test run, the BD4 export, Yam, the level's label, the
// diamonds to collect, and the object palette. Going from level to level is its own; the
// level size and Yam it leaves to the page, whose panels they open.
class LevelSideColumn : public QFrame {
    Q_OBJECT
public:
    static constexpr int kWidth = 112;
    struct Parts {
        LevelDocument& document;
        kit::Prompts& prompts;
        LevelViewArea& viewArea;
        LevelLaunches& launches;
        ObjectPicker& picker;
        QLabel* offsetLabel;  // the top bar's, kept up to date by the navigation
    };
    LevelSideColumn(const Parts& parts, QWidget* parent);

    LevelNavigation& navigation() const { return *navigation_; }
    DiamondsField& diamonds() const { return *diamonds_; }
    kit::NumberField* levelNumber() const { return levelNumber_; }
    QLineEdit* diamondsEdit() const { return diamondsEdit_; }

signals:
    void levelSizeClicked();
    void yamClicked();

private:
    LevelNavigation* navigation_ = nullptr;
    DiamondsField* diamonds_ = nullptr;
    kit::NumberField* levelNumber_ = nullptr;
    QLineEdit* diamondsEdit_ = nullptr;
};
