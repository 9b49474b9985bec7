/*
 * Starts the work that leaves the editor, with each launch inside kit::runAction so that an error
 * becomes a box. The test run is given the live set, while the export gets a copy, and what it
 * altered in the current level comes back as an undoable step. The start folder, taken at
 * construction unless set later, is where both look for their files.
 */
#include "animed/levels/ui/level_launches.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <memory>
#include <system_error>
#include <utility>

#include "animed/levels/ui/bd4_export_action.h"
#include "animed/levels/ui/level_commands.h"
#include "animed/levels/ui/level_document.h"
#include "animed/levels/ui/test_run.h"
#include "common/ui/run_action.h"

LevelLaunches::LevelLaunches(LevelDocument& document, kit::Prompts& prompts, kit::Launcher& launcher, QWidget* window)
    : QObject(window), document_(document), prompts_(prompts), launcher_(launcher), window_(window) {
    // With an error code, a failing current_path() yields an empty path instead of throwing out of
    // the constructor.
    std::error_code ec;
    startFolder_ = std::filesystem::current_path(ec);
}

void LevelLaunches::testLevel() {
    kit::runAction(prompts_,
                   [this] { levels::Testlevel(startFolder_, document_.levelSet(), launcher_, window_->window()); });
}

void LevelLaunches::exportToBd4() {
    // The export works on a copy of the set; what it changed in the level becomes a step.
    const int n = document_.currentLevel();
    const auto copy = std::make_unique<levels::LevelSet>(document_.levelSet());  // on the heap: it is large
    kit::runAction(prompts_,
                   [&] { levels::ExportBD4(*copy, startFolder_ / levels::kAnimedSettingsName, prompts_, launcher_); });
    // Reached after a failed export too, since runAction has dealt with the error by then. Only
    // level n is compared, so changes to other levels in the copy are dropped.
    levels::LevelChange change = levels::diffLevels(n, document_.level(n), copy->level(n));
    if (change.empty()) return;
    change.wholeLevel = true;
    document_.push(new levels::LevelEditCommand(document_, "BD4 Wall Filling", std::move(change)));
}

void LevelLaunches::editTextFile(const QString& file) {
    kit::runAction(prompts_, [&] { levels::openTextFile(launcher_, file); });
}

void LevelLaunches::addDevelopmentMenu(QMenuBar* bar, QObject* owner, const std::function<LevelLaunches&()>& launches) {
    QMenu* dev = bar->addMenu("&Development");
    dev->setObjectName("Development1");
    QAction* readme = dev->addAction("Edit Readme");
    readme->setObjectName("EditReadme1");
    QAction* tech = dev->addAction("Edit Game_Tech");
    tech->setObjectName("EditGameTech1");
    QAction* ideas = dev->addAction("Edit Ideas");
    ideas->setObjectName("EditIdeas1");
    // The function is captured by value because the parameter is gone when the item is clicked,
    // and it is called only then, so the launches need not exist while the menu is built.
    QObject::connect(readme, &QAction::triggered, owner, [launches] { launches().editReadme(); });
    QObject::connect(tech, &QAction::triggered, owner, [launches] { launches().editGameTech(); });
    QObject::connect(ideas, &QAction::triggered, owner, [launches] { launches().editIdeas(); });
}
