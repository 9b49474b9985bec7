/*
 * Fills the window's menus by handing each one to the part that owns its actions, or by connecting
 * an item straight to that part. Both methods that add to the Level menu get it from levelMenu(),
 * so either can run first, and its items stand in the order of the calls.
 */
#include "animed/levels/ui/level_menus.h"

#include <QMenu>
#include <QMenuBar>

#include "animed/levels/ui/level_check_control.h"
#include "animed/levels/ui/level_status_bar.h"
#include "animed/levels/ui/level_tools.h"
#include "animed/levels/ui/level_view_area.h"
#include "animed/levels/ui/properties_panel.h"
#include "animed/levels/ui/whole_level_actions.h"

LevelMenus::LevelMenus(const Parts& parts, QWidget* page) : QObject(page), parts_(parts), page_(page) {}

QMenu* LevelMenus::levelMenu(QMenuBar* bar) {
    auto* level = bar->findChild<QMenu*>("Level1", Qt::FindDirectChildrenOnly);
    // The object name is what the next call finds, so a new menu must be given it or a second
    // Level menu would appear.
    if (!level) {
        level = bar->addMenu("&Level");
        level->setObjectName("Level1");
    }
    return level;
}

void LevelMenus::addViewItems(QMenu* view, const std::filesystem::path& settings) {
    parts_.viewArea.addShowGridItem(view, settings, parts_.prompts, page_);
}

void LevelMenus::addLevelMenu(QMenuBar* bar) {
    QAction* check = levelMenu(bar)->addAction("Check Levels...");
    check->setObjectName("CheckLevels1");
    connect(check, &QAction::triggered, parts_.statusBar.levelCheck(), &LevelCheckControl::openList);
}

void LevelMenus::addEditingMenus(QMenuBar* bar, QMenu* edit) {
    // A null `edit` skips just the Edit items; the other menus are still filled.
    if (edit) parts_.tools.addEditItems(edit);
    QMenu* level = levelMenu(bar);
    QAction* size = level->addAction("Level Size...");
    size->setObjectName("LevelSize1");
    connect(size, &QAction::triggered, &parts_.properties, &PropertiesPanel::openLevelSize);
    levels::addWholeLevelItems(level, parts_.document, parts_.prompts, page_);
    parts_.tools.addToolsMenu(bar);
}
