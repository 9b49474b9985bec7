/*
 * Starts the Qt program, shows the import window and opens the file named on the command line, if
 * there is one.
 */
#include <QApplication>

#include "common/startup/ui/program_start.h"
#include "common/ui/prompts.h"
#include "v4import/ui/import_window.h"

int main(int argc, char** argv) {
    kit::startup::prepareCommandLine(argc, argv);
    QApplication app(argc, argv);
    kit::QtPrompts prompts;
    const auto line = kit::startup::startProgram(
        app,
        {"v4import",
         "Tarvik V4 graphics importer of the tile-game construction kit; FILE is an object file.",
         true,
         {}},
        prompts);
    // Declared after prompts, which it uses, so it is destroyed first.
    v4::V4ImportWindow window(prompts);
    prompts.setParent(&window);
    window.show();
    if (line.file) window.openFile(*line.file);
    return app.exec();
}
