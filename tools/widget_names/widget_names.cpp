// widget_names: builds each program's window on the offscreen platform, in an empty working
// folder, and prints one tab-separated line per named object it holds (controls, menu items,
// timers, the window itself): the window, the object's name, the named object it sits in, its
// class and its text. scripts/widget-names turns the lines into docs/widget-names.md, and the
// test widget_names_table checks that page against them, so the table follows the code. The
// lines come in the order the objects were made; the script sorts them.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <vector>

#include "animed/app/main_window.h"
#include "animed/levels/core/level_set.h"
#include "animed/levels/ui/level_check_dialog.h"
#include "animed/library/ui/library_palette_dialog.h"
#include "common/ui/guide_window.h"
#include "common/ui/launcher.h"
#include "common/ui/prompts.h"
#include "play/ui/play_window.h"
#include "spriteedit/ui/main_window.h"
#include "v4import/ui/import_window.h"
#include "v6import/ui/v6_window.h"

namespace {

// Nothing is asked while the windows are only built; any question gets the safe answer.
class QuietPrompts : public kit::Prompts {
public:
    bool askYesNo(const QString&) override { return false; }
    void information(const QString&) override {}
    void warning(const QString&) override {}
    void error(const QString&) override {}
    std::optional<QString> openFile(const FileRequest&) override { return std::nullopt; }
    QStringList openFiles(const FileRequest&) override { return {}; }
    std::optional<QString> saveFile(const FileRequest&) override { return std::nullopt; }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
};

class NoLauncher : public kit::Launcher {
public:
    std::optional<QString> start(const Request&) override { return QString("not started"); }
};

// What a user reads on the object: a caption, a title, a menu item's text or a tooltip.
QString textOf(const QObject* o) {
    QString t;
    if (auto* b = qobject_cast<const QAbstractButton*>(o)) t = b->text();
    if (auto* a = qobject_cast<const QAction*>(o)) t = a->text();
    if (auto* l = qobject_cast<const QLabel*>(o)) t = l->text();
    if (auto* g = qobject_cast<const QGroupBox*>(o)) t = g->title();
    if (auto* m = qobject_cast<const QMenu*>(o)) t = m->title();
    if (auto* e = qobject_cast<const QLineEdit*>(o)) t = e->placeholderText();
    auto* w = qobject_cast<const QWidget*>(o);
    if (t.isEmpty() && w && w->isWindow()) t = w->windowTitle();
    if (t.isEmpty() && w) t = w->toolTip();
    t.remove('&');
    t = t.simplified();
    if (t.size() > 48) t = t.left(45) + "...";
    return t;
}

QString namedParent(const QObject* o, const QObject* window) {
    for (const QObject* p = o->parent(); p && p != window; p = p->parent()) {
        if (!p->objectName().isEmpty() && !p->objectName().startsWith("qt_")) return p->objectName();
    }
    return window->objectName().isEmpty() ? QString(window->metaObject()->className()) : window->objectName();
}

void list(const char* title, QWidget& window) {
    struct Row {
        QString name, in, type, text;
    };
    std::vector<Row> rows;
    auto objects = window.findChildren<QObject*>();
    objects.prepend(&window);
    for (const QObject* o : objects) {
        const QString name = o->objectName();
        // Qt names the inner parts of its own widgets; those are not ours.
        if (name.isEmpty() || name.startsWith("qt_") || name.startsWith("_")) continue;
        rows.push_back(
            {name, o == &window ? QString() : namedParent(o, &window), o->metaObject()->className(), textOf(o)});
    }
    for (const Row& r : rows) {
        std::printf("%s\t%s\t%s\t%s\t%s\n", title, qPrintable(r.name), qPrintable(r.in), qPrintable(r.type),
                    qPrintable(r.text));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir work;
    if (!work.isValid() || !QDir::setCurrent(work.path())) return 1;
    QuietPrompts prompts;
    NoLauncher launcher;
    {
        MainWindow window(prompts, launcher, MainWindow::Pages::AllOpen);
        list("animed", window);
    }
    {
        LevelCheckDialog dialog(levels::LevelSet{});
        list("animed-check", dialog);
    }
    {
        LibraryPaletteDialog dialog(prompts, imagelib::Palette{});
        list("animed-palette", dialog);
    }
    {
        kit::GuideWindow window(QString(), false, launcher, prompts);
        list("guide", window);
    }
    {
        spriteedit::MainWindow window(prompts);
        list("spriteedit", window);
    }
    {
        v4::V4ImportWindow window(prompts);
        list("v4import", window);
    }
    {
        v6import::V6ImportWindow window(prompts);
        list("v6import", window);
    }
    {
        play::PlayWindow window;
        list("kitplay", window);
    }
    return 0;
}
