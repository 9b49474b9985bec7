/*
 * Starts the program: the command line is prepared before Qt sees it, then the window is shown, a
 * file named on the command line is opened and the event loop runs.
 */
#include <QApplication>

#include "common/startup/ui/program_start.h"
#include "common/ui/prompts.h"
#include "v6import/ui/v6_window.h"

int main(int argc, char** argv) {
    kit::startup::prepareCommandLine(argc, argv);
    QApplication app(argc, argv);
    kit::QtPrompts prompts;
    const auto line = kit::startup::startProgram(
        app,
        {"v6import",
         "Tarvik V6 graphics importer of the tile-game construction kit; FILE is a graphics file, read as AGA when "
         "its name holds \"AGA\", else as ECS.",
         true,
         {}},
        prompts);
    v6import::V6ImportWindow window(prompts);
    // The prompts are needed by startProgram before a window exists, so they get their parent only
    // now.
    prompts.setParent(&window);
    window.show();
    if (line.file) window.openFile(*line.file);
    return app.exec();
}
