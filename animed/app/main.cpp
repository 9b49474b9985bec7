/*
 * Starts the editor: the command line decides which pages are open, which one is in front and
 * which file is loaded, then the event loop runs until the program quits. The dialogs are made
 * first, since both option handling and the window's own start-up ask through them. An unknown
 * page name ends the program with 1 before any window is made.
 */
#include <QApplication>
#include <QTabWidget>
#include <cstdio>

#include "animed/app/main_window.h"
#include "animed/app/open_file.h"
#include "animed/levels/ui/bd4_export_action.h"
#include "common/startup/ui/program_start.h"
#include "common/ui/launcher.h"
#include "common/ui/prompts.h"

int main(int argc, char** argv) {
    kit::startup::prepareCommandLine(argc, argv);
    QApplication app(argc, argv);
    kit::QtPrompts dialogs;
    const QStringList pageNames{"animation", "levels", "library"};
    const auto line = kit::startup::startProgram(
        app,
        {"animed",
         "Animation, level and image library editor of the tile-game construction kit.",
         true,
         {{"all-pages", "Open the Level Editor and ImageLib Editor pages, which are closed as delivered."},
          {"page", "Start on page NAME: " + pageNames.join(", ") + ".", "NAME"}}},
        dialogs);
    const bool allPages = opensAllPages(line.values.contains("all-pages"), levels::kAnimedSettingsName, line.file);
    const QString page = line.values.value("page");
    if (!page.isEmpty() && !pageNames.contains(page)) {
        fprintf(stderr, "animed: unknown page '%s'; the pages are %s.\n", page.toLocal8Bit().constData(),
                pageNames.join(", ").toLocal8Bit().constData());
        return 1;
    }
    if (page == "levels") QGuiApplication::setDesktopFileName(QString(kit::startup::kAppPrefix) + "levels");

    kit::ProcessLauncher launcher;
    MainWindow window(dialogs, launcher, allPages ? MainWindow::Pages::AllOpen : MainWindow::Pages::AsDelivered);
    dialogs.setParent(&window);
    // The names stand in tab order, so the position is the tab index: "library" gives 2.
    // Reordering either list alone would open the wrong page.
    if (!page.isEmpty()) window.pages()->setCurrentIndex(static_cast<int>(pageNames.indexOf(page)));
    window.show();
    if (line.file) window.openFile(*line.file);
    return app.exec();
}
