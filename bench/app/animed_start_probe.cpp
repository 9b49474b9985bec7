// animed's start as its main() makes it, ending once the window is shown and the first
// events after showing it are handled.
#include <QApplication>

#include "animed/app/main_window.h"
#include "bench/app/shown_mark.h"
#include "common/startup/ui/program_start.h"
#include "common/ui/launcher.h"
#include "common/ui/prompts.h"

int main(int argc, char** argv) {
    kit::startup::prepareCommandLine(argc, argv);
    QApplication app(argc, argv);
    kit::QtPrompts dialogs;
    kit::startup::startProgram(app, {"animed", "Start probe.", true, {}}, dialogs);
    kit::ProcessLauncher launcher;
    MainWindow window(dialogs, launcher, MainWindow::Pages::AsDelivered);
    dialogs.setParent(&window);
    window.show();
    markShownThenQuit();
    return app.exec();
}
