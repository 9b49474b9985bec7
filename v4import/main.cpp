#include <QApplication>

#include "common/ui/prompts.h"
#include "packaging/ui/program_start.h"
#include "v4import/import_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kit::QtPrompts prompts;
    kit::install::startProgram(
        app, {"v4import", "Tarvik V4 graphics importer of the tile-game construction kit.", false}, prompts);
    v4::V4ImportWindow window(prompts);
    prompts.setParent(&window);
    window.show();
    return app.exec();
}
