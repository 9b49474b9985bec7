#include <QApplication>

#include "common/ui/prompts.h"
#include "v6import/v6_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("v6import");
    QApplication::setApplicationDisplayName("Tarvik V6 Graphics import");
    kit::QtPrompts prompts;
    v6import::V6ImportWindow window(prompts);
    prompts.setParent(&window);
    window.show();
    return app.exec();
}
