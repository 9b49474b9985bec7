#include <QApplication>

#include "animed/app/main_window.h"
#include "common/ui/launcher.h"
#include "common/ui/prompts.h"
#include "packaging/ui/animed_open.h"
#include "packaging/ui/program_start.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kit::QtPrompts dialogs;
    kit::install::CommandLinePrompts prompts(dialogs);
    const auto file = kit::install::startProgram(
        app, {"animed", "Animation, level and image library editor of the tile-game construction kit.", true}, dialogs);
    kit::ProcessLauncher launcher;
    MainWindow window(prompts, launcher);
    dialogs.setParent(&window);
    window.show();
    if (file) kit::install::openInAnimed(window, prompts, *file);
    return app.exec();
}
