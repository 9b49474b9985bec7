#include "animed/levels/ui/level_navigation.h"

#include <QLabel>
#include <algorithm>

#include "animed/levels/ui/level_document.h"
#include "common/ui/number_field.h"

LevelNavigation::LevelNavigation(LevelDocument& document, kit::NumberField* number, QLabel* levelLabel,
                                 QLabel* offsetLabel, QObject* parent)
    : QObject(parent), document_(document), number_(number), levelLabel_(levelLabel), offsetLabel_(offsetLabel) {}

void LevelNavigation::goToChosenLevel() {
    // The field holds 0..100; there is no level 0, so 0 goes to the first level.
    const int v = std::clamp(number_->textValue(), 1, levels::kLevelCount);
    number_->setValue(v);
    document_.setCurrentLevel(v);
}

void LevelNavigation::goToNextLevel() {
    if (document_.currentLevel() >= levels::kLevelCount) return;
    document_.setCurrentLevel(document_.currentLevel() + 1);
}

void LevelNavigation::goToPreviousLevel() {
    if (document_.currentLevel() <= 1) return;
    document_.setCurrentLevel(document_.currentLevel() - 1);
}

void LevelNavigation::showCurrentLevel() {
    const int n = document_.currentLevel();
    number_->setValue(n);  // the field names the level shown, whichever way it was reached
    offsetLabel_->setText(QString::number(document_.levelSet().sourceOffset(n)));
    levelLabel_->setText(QString("Level %1").arg(n));
}
