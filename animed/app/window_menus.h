#pragma once
#include <QList>
#include <filesystem>
#include <functional>

class LevelPage;
class QAction;
class QMenu;
class QMenuBar;
class QUndoGroup;
class QWidget;

// The menus of animed's window that the pages share: File, Edit, View and Help, the places
// where the Level Editor's items go once it is open, and the bar's entries while a page that
// uses the window's menus is in front.
struct WindowMenus {
    QMenu* file = nullptr;
    QMenu* edit = nullptr;
    QMenu* view = nullptr;
    QMenu* help = nullptr;
    QAction* openAllPages = nullptr;
    QAction* development = nullptr;  // the bar's Development entry
    QList<QAction*> entries;         // the bar's entries of the window's own menus
};

// The Edit menu: Undo and Redo of the current page's steps, whose keys the window holds too.
QMenu* makeEditMenu(QUndoGroup& undoGroup, QWidget& window);

// The items that act on the Level Editor, added once it is open: the Boulderoid import in
// File, the level view's items in View, and the Level and Tools menus and Edit's cell items.
void addLevelEditorMenus(QWidget& window, QMenuBar* bar, WindowMenus& menus, LevelPage& page,
                         const std::filesystem::path& settings, const std::function<void()>& importBoulderoid);

// The image library page brings its own menu bar while it is the current page: the bar shows
// its menus, with the window's Edit menu after its File menu; any other page shows the
// window's menus.
void showMenusOfPage(QMenuBar* bar, const WindowMenus& menus, const QList<QMenu*>* libraryMenus);
