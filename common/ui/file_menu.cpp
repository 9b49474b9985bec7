/*
 * Builds a File menu from the commands a program supplies. The actions are made first, owned by
 * the menu and registered with the window, and only then placed: the file items go before whatever
 * the menu already held, Quit goes last. A command without a function yields a null action, which
 * the placing steps skip and the returned struct passes on.
 */
#include "common/ui/file_menu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "common/ui/recent_files.h"

namespace kit {

namespace {

QAction* makeItem(QMenu* menu, QWidget* window, const FileCommands::Item& item, const QString& text, const char* name,
                  const QKeySequence& key) {
    if (!item.run) return nullptr;
    auto* action = new QAction(item.text.isEmpty() ? text : item.text, menu);
    action->setObjectName(name);
    action->setShortcut(key);
    QObject::connect(action, &QAction::triggered, menu, item.run);
    window->addAction(action);
    return action;
}

}  // namespace

FileActions addFileCommands(QMenu* menu, QWidget* window, const FileCommands& commands) {
    FileActions a;
    // Remembered before anything is inserted, as the fixed point for the insertions below. In an
    // empty menu it is null, and inserting before null appends.
    QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
    a.newFile = makeItem(menu, window, commands.newFile, "&New", "FileNew", QKeySequence(Qt::CTRL | Qt::Key_N));
    a.open = makeItem(menu, window, commands.open, "&Open...", "FileOpen", QKeySequence(Qt::CTRL | Qt::Key_O));
    a.save = makeItem(menu, window, commands.save, "&Save", "FileSave", QKeySequence(Qt::CTRL | Qt::Key_S));
    a.saveAs = makeItem(menu, window, commands.saveAs, "Save &As...", "FileSaveAs",
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    a.quit = makeItem(menu, window, commands.quit, "&Quit", "FileQuit", QKeySequence(Qt::CTRL | Qt::Key_Q));

    // Inserting each item before the same action keeps their order: a menu holding X becomes New,
    // Open, X.
    for (QAction* item : {a.newFile, a.open})
        if (item) menu->insertAction(first, item);
    if (commands.recent && commands.openRecent) {
        // Copied so that the menu's callback does not refer to commands, which may be gone by the
        // time an entry is chosen.
        const auto open = commands.openRecent;
        a.recent = commands.recent->makeMenu(menu, std::function<void(const RecentFiles::Entry&)>(
                                                       [open](const RecentFiles::Entry& e) { open(e.file, e.kind); }));
    } else if (commands.recent && commands.openFile) {
        a.recent = commands.recent->makeMenu(menu, commands.openFile);
    }
    if (a.recent) menu->insertMenu(first, a.recent);
    for (QAction* item : {a.save, a.saveAs})
        if (item) menu->insertAction(first, item);
    // Needed only when there are both new items above and older ones below.
    if (first && (a.newFile || a.open || a.recent || a.save || a.saveAs)) menu->insertSeparator(first);
    if (a.quit) {
        // A menu that would hold Quit alone gets no separator.
        if (!menu->actions().isEmpty()) menu->addSeparator();
        menu->addAction(a.quit);
    }
    return a;
}

}  // namespace kit
