#include "animed/levels/level_page.h"

// Placeholder until the level page is built: it keeps the calls the main window makes.
LevelPage::LevelPage(const Deps& deps, QWidget* parent) : QWidget(parent), deps_(deps) {}
void LevelPage::attachFloatingPanels(QWidget*) {}
void LevelPage::setupInitialisations() { levels_.resetSizes(); }
void LevelPage::refillObjectPalette() {}
void LevelPage::Drawlevel() {}
void LevelPage::LevelEdit() {}
void LevelPage::addMenus(QMenuBar*) {}
