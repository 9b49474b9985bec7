// animed's start as its main() makes it, ending once the window is shown and the first
// events after showing it are handled.
#include <QApplication>
#include <QTimer>

#include "animed/app/main_window.h"
#include "common/ui/launcher.h"
#include "common/ui/prompts.h"
#include "packaging/ui/program_start.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kit::QtPrompts dialogs;
    kit::install::CommandLinePrompts prompts(dialogs);
    kit::install::startProgram(app, {"animed", "Start probe.", true}, dialogs);
    kit::ProcessLauncher launcher;
    MainWindow window(prompts, launcher);
    dialogs.setParent(&window);
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
