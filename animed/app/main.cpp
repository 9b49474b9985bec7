#include <QApplication>

#include "animed/app/main_window.h"
#include "common/ui/launcher.h"
#include "common/ui/prompts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kit::QtPrompts prompts;
    kit::ProcessLauncher launcher;
    MainWindow window(prompts, launcher);
    prompts.setParent(&window);
    window.show();
    return app.exec();
}
