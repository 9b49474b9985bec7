// The floor of a Qt program's start: a main window with a menu bar, shown, ending once the
// first events after showing it are handled.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include "bench/app/shown_mark.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare");
    window.menuBar()->addMenu("&File")->addAction("E&xit", &app, &QApplication::quit);
    window.resize(1024, 700);
    window.show();
    markShownThenQuit();
    return app.exec();
}
