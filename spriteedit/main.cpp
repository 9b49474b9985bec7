/*
 * Starts the editor: the shared startup code handles the command line, then the window is shown
 * and the given file, if there is one, opened.
 */
#include <QApplication>

#include "common/startup/ui/program_start.h"
#include "common/ui/prompts.h"
#include "spriteedit/ui/main_window.h"

int main(int argc, char** argv) {
    kit::startup::prepareCommandLine(argc, argv);
    QApplication app(argc, argv);
    // Declared before the window that uses it, so it outlives it.
    kit::QtPrompts dialogs;
    const auto line = kit::startup::startProgram(
        app,
        {"spriteedit",
         "Sprite sheet editor of the tile-game construction kit; FILE is a sprite sheet bitmap.",
         true,
         {}},
        dialogs);
    spriteedit::MainWindow window(dialogs);
    dialogs.setParent(&window);
    window.show();
    if (line.file) window.openFile(*line.file);
    return app.exec();
}
