#pragma once
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace kit {

class RecentFiles;

// The commands of a program's File menu with the desktop's keys: New (Ctrl+N), Open
// (Ctrl+O), Save (Ctrl+S), Save As (Ctrl+Shift+S) and Quit (Ctrl+Q). Each runs one of the
// program's own commands; a command left empty has no item. An item may carry the text of
// the command it runs ("Load Vesper-Map...").
struct FileCommands {
    struct Item {
        std::function<void()> run;
        QString text;  // empty: the desktop's usual text
    };
    Item newFile, open, save, saveAs, quit;
    // Opens a file from "Open Recent" as a file named on the command line; with a recent
    // list, "Open Recent" follows Open.
    RecentFiles* recent = nullptr;
    std::function<void(const QString&)> openFile;
    // For a program that opens files in several ways: opens one the way it was opened
    // (in place of openFile).
    std::function<void(const QString& file, const QString& kind)> openRecent;
};

struct FileActions {
    QAction* newFile = nullptr;
    QAction* open = nullptr;
    QMenu* recent = nullptr;
    QAction* save = nullptr;
    QAction* saveAs = nullptr;
    QAction* quit = nullptr;
};

// Puts the items at the top of menu (Quit at its end, after a separator). The window holds
// the actions too, so their keys work whichever menus its bar shows.
FileActions addFileCommands(QMenu* menu, QWidget* window, const FileCommands& commands);

}  // namespace kit
