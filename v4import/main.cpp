#include <QApplication>

#include "common/ui/prompts.h"
#include "v4import/import_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("v4import");
    QApplication::setApplicationDisplayName("Tarvik V4 Graphics import");
    kit::QtPrompts prompts;
    v4::V4ImportWindow window(prompts);
    prompts.setParent(&window);
    window.show();
    return app.exec();
}
