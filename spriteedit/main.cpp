#include <QApplication>

#include "common/ui/prompts.h"
#include "spriteedit/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Vesper Editor");
    kit::QtPrompts prompts;
    spriteedit::MainWindow window(prompts);
    prompts.setParent(&window);
    window.show();
    return app.exec();
}
