#include "animed/app/window_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QUndoGroup>
#include <QWidget>

#include "animed/levels/ui/boulderoid_import_action.h"
#include "animed/levels/ui/level_menus.h"
#include "animed/levels/ui/level_page.h"

QMenu* makeEditMenu(QUndoGroup& undoGroup, QWidget& window) {
    auto* edit = new QMenu("Edit", &window);
    edit->setObjectName("Edit1");
    // The items read "Undo Paint", "Redo Clear Level 3", ... after the step they act on.
    QAction* undo = undoGroup.createUndoAction(edit, "Undo");
    undo->setObjectName("Undo1");
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = undoGroup.createRedoAction(edit, "Redo");
    redo->setObjectName("Redo1");
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addAction(undo);
    edit->addAction(redo);
    // Held by the window too, so the keys work whichever menus the bar shows.
    window.addAction(undo);
    window.addAction(redo);
    return edit;
}

void addLevelEditorMenus(QWidget& window, QMenuBar* bar, WindowMenus& menus, LevelPage& page,
                         const std::filesystem::path& settings, const std::function<void()>& importBoulderoid) {
    // The Boulderoid import fills levels, so it exists only while the Level Editor can be used:
    // File's last item before Quit.
    const QList<QAction*> fileItems = menus.file->actions();
    QAction* quitSeparator = fileItems.at(fileItems.indexOf(window.findChild<QAction*>("FileQuit")) - 1);
    QAction* import = levels::addImportItem(menus.file, importBoulderoid);
    menus.file->insertAction(quitSeparator, import);
    menus.file->insertSeparator(import);
    // The level view's items, before Open All Pages.
    const QList<QAction*> viewItems = menus.view->actions();
    page.menus().addViewItems(menus.view, settings);
    for (QAction* item : menus.view->actions())
        if (!viewItems.contains(item)) menus.view->insertAction(menus.openAllPages, item);
    // Level, Tools and the Edit menu's cell items, the menus before Development and Help.
    const QList<QAction*> before = bar->actions();
    page.menus().addEditingMenus(bar, menus.edit);
    page.menus().addLevelMenu(bar);
    for (QAction* menu : bar->actions())
        if (!before.contains(menu)) bar->insertAction(menus.development, menu);
    menus.entries = bar->actions();
}

void showMenusOfPage(QMenuBar* bar, const WindowMenus& menus, const QList<QMenu*>* libraryMenus) {
    bar->clear();  // the menus stay; only their entries in the bar go
    if (libraryMenus) {
        // The page's own menus, with the window's Edit menu after its File menu.
        for (qsizetype i = 0; i < libraryMenus->size(); ++i) {
            bar->addMenu((*libraryMenus)[i]);
            if (i == 0) bar->addMenu(menus.edit);
        }
        if (libraryMenus->isEmpty()) bar->addMenu(menus.edit);
        bar->addMenu(menus.help);
    } else {
        bar->addActions(menus.entries);
    }
}
