#pragma once
#include <QObject>

class LevelDocument;
class QLabel;
namespace kit {
class NumberField;
}

// Going from level to level: the level number field with Go, Previous and Next, and the
// labels that say which level is shown ("Level 4") and where it came from in its file.
class LevelNavigation : public QObject {
    Q_OBJECT
public:
    LevelNavigation(LevelDocument& document, kit::NumberField* number, QLabel* levelLabel, QLabel* offsetLabel,
                    QObject* parent);

    // Go: the level in the number field (0 goes to the first level).
    void goToChosenLevel();
    void goToNextLevel();
    void goToPreviousLevel();
    // The number field and the labels show the current level.
    void showCurrentLevel();

private:
    LevelDocument& document_;
    kit::NumberField* number_;
    QLabel* levelLabel_;
    QLabel* offsetLabel_;
};
