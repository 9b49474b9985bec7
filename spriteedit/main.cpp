#include <QApplication>

#include "common/ui/prompts.h"
#include "packaging/ui/program_start.h"
#include "spriteedit/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kit::QtPrompts dialogs;
    kit::install::CommandLinePrompts prompts(dialogs);
    const auto file = kit::install::startProgram(
        app,
        {"spriteedit", "Sprite sheet editor of the tile-game construction kit; FILE is a sprite sheet bitmap.", true},
        dialogs);
    spriteedit::MainWindow window(prompts);
    dialogs.setParent(&window);
    window.show();
    // The sheet goes through "Load Vesper-Map", as if chosen in its dialog.
    if (file) prompts.openWith(*file, [&] { window.LoadVesperMap(); });
    return app.exec();
}
