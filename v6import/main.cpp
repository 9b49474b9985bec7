#include <QApplication>

#include "common/ui/prompts.h"
#include "packaging/ui/program_start.h"
#include "v6import/v6_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kit::QtPrompts prompts;
    kit::install::startProgram(
        app, {"v6import", "Tarvik V6 graphics importer of the tile-game construction kit.", false}, prompts);
    v6import::V6ImportWindow window(prompts);
    prompts.setParent(&window);
    window.show();
    return app.exec();
}
