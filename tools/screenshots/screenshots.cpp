// screenshots OUT_DIR DEMO_DIR: starts each program's window on a copy of the demo folder,
// works it through its named controls as a user would (opening the demo files), and saves
// what the window shows as OUT_DIR/<name>.png. Nothing is shown on screen: the windows run on
// the offscreen platform unless another one is asked for.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPixmap>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>

#include "animed/app/main_window.h"
#include "common/ui/launcher.h"
#include "common/ui/prompts.h"
#include "play/ui/play_view.h"
#include "play/ui/play_window.h"
#include "spriteedit/ui/main_window.h"
#include "v4import/ui/import_window.h"
#include "v6import/ui/v6_window.h"

namespace {

// Answers file dialogs from a queue and says Yes to questions; messages go to stderr, as a
// picture made while an error was shown would be a wrong picture.
class ScriptPrompts : public kit::Prompts {
public:
    std::deque<QString> files;
    int problems = 0;

    bool askYesNo(const QString&) override { return true; }
    void information(const QString&) override {}
    void warning(const QString& text) override { report("warning", text); }
    void error(const QString& text) override { report("error", text); }
    std::optional<QString> openFile(const FileRequest&) override { return next(); }
    QStringList openFiles(const FileRequest&) override {
        const auto f = next();
        return f ? QStringList{*f} : QStringList{};
    }
    std::optional<QString> saveFile(const FileRequest&) override { return std::nullopt; }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }

private:
    std::optional<QString> next() {
        if (files.empty()) return std::nullopt;
        QString f = files.front();
        files.pop_front();
        return QDir::current().absoluteFilePath(f);
    }
    void report(const char* kind, const QString& text) {
        ++problems;
        std::fprintf(stderr, "screenshots: the window showed a %s: %s\n", kind, qPrintable(text));
    }
};

class NoLauncher : public kit::Launcher {
public:
    std::optional<QString> start(const Request&) override { return QString("not started while taking pictures"); }
};

// The size every picture is taken at: the smallest desktop the windows are made for.
constexpr QSize kWindowSize(1280, 720);

void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

bool click(QWidget& window, const char* name) {
    auto* b = window.findChild<QAbstractButton*>(name);
    if (!b) {
        std::fprintf(stderr, "screenshots: no control %s\n", name);
        return false;
    }
    b->click();  // a disabled control, as on a closed page, does nothing
    settle();
    return true;
}

bool save(QWidget& window, const QString& file) {
    settle();
    if (!window.grab().save(file)) {
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

void show(QWidget& window, QSize size = kWindowSize) {
    window.show();
    window.showNormal();
    window.resize(size);
    settle();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: screenshots OUT_DIR DEMO_DIR\n");
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const std::filesystem::path demo = std::filesystem::absolute(argv[2]);
    QDir().mkpath(out);
    QTemporaryDir work;
    if (!work.isValid()) return 1;
    std::filesystem::copy(demo, work.path().toStdString(), std::filesystem::copy_options::recursive);
    std::filesystem::current_path(work.path().toStdString());

    ScriptPrompts prompts;
    NoLauncher launcher;
    bool ok = true;
    {
        // With the level editor and the image library page open, as `animed --all-pages`.
        MainWindow window(prompts, launcher, MainWindow::Pages::AllOpen);
        show(window);
        click(window, "Button32");  // the About panel's OK
        // The player (object 2): his frames walk in every direction.
        ok = click(window, "UpDown1Next") && ok;
        window.pages()->setCurrentIndex(0);
        ok = save(window, out + "/animed-animation.png") && ok;
        window.pages()->setCurrentIndex(1);
        prompts.files = {"levels.map"};
        ok = click(window, "SpeedButton1") && ok;
        prompts.files.clear();
        ok = save(window, out + "/animed-levels.png") && ok;
        window.pages()->setCurrentIndex(2);
        settle();
        // The demo library opened from the page's File menu, a diamond selected; only where
        // the page is open, as a user could not reach it otherwise.
        auto* open = window.findChild<QAction*>("OpenImageLib1");
        if (open && window.pages()->currentWidget()->isEnabled()) {
            prompts.files = {"Emerald.iml"};
            open->trigger();
            prompts.files.clear();
            settle();
            if (auto* images = window.findChild<QListWidget*>("Imagesbox")) images->setCurrentRow(4);
        }
        ok = save(window, out + "/animed-imagelib.png") && ok;
    }
    {
        spriteedit::MainWindow window(prompts);
        show(window);
        prompts.files = {"Tiles16.bmp"};
        window.openSheet();
        prompts.files.clear();
        // A sprite of the first row, zoomed as one paints it.
        if (auto* list = window.findChild<QListWidget*>("ListBox1")) list->setCurrentRow(3);
        if (auto* zoom = window.findChild<QSlider*>("TrackBar1")) zoom->setValue(20);
        ok = save(window, out + "/spriteedit.png") && ok;
    }
    {
        v4::V4ImportWindow window(prompts);
        show(window, window.size().expandedTo(QSize(800, 600)).boundedTo(kWindowSize));
        prompts.files = {"obj"};
        ok = click(window, "Button1") && click(window, "Button5") && ok;
        prompts.files.clear();
        ok = save(window, out + "/v4import.png") && ok;
    }
    {
        v6import::V6ImportWindow window(prompts);
        show(window, window.size().expandedTo(QSize(800, 600)).boundedTo(kWindowSize));
        prompts.files = {"Gfx-ECS"};
        ok = click(window, "Button3") && click(window, "Button2") && ok;
        prompts.files.clear();
        ok = save(window, out + "/v6import.png") && ok;
    }
    {
        // kitplay on the first demo level, caught in the middle of a tick: the fellow walking
        // right into a diamond as it disappears.
        play::PlayWindow window;
        play::PlayOptions options;
        options.levelFile = "levels.map";
        options.library = "Emerald.iml";
        options.moves = "DDRRRRRR.";
        ok = window.open(options) && ok;
        window.view()->setTileSize(24);
        show(window, (window.view()->levelPixels() + QSize(4, 64)).boundedTo(kWindowSize));
        for (int i = 0; i < 8; ++i) window.tickOnce();
        window.view()->setFrame(3);
        ok = save(window, out + "/kitplay.png") && ok;
    }
    std::filesystem::current_path(demo);
    return ok && prompts.problems == 0 ? 0 : 1;
}
