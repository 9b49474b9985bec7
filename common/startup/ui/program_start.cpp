/*
 * Takes a Qt program from its raw arguments to the point where it can open its window.
 * prepareCommandLine has to run before the QApplication exists and startProgram after it; the
 * latter names the program, reads the command line and then changes the current folder. The window
 * icon is an engine that holds only file names until a picture is wanted.
 */
#include "common/startup/ui/program_start.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string_view>

#include "common/core/error.h"
#include "common/core/file_io.h"
#include "common/startup/core/install_location.h"

namespace kit::startup {

namespace {

// The program's icon files, read when a picture of the icon is first asked for: many
// platforms never ask (the offscreen one, Wayland's shells that take the icon from the
// desktop entry), and the others ask once the window is shown.
class IconFilesEngine : public QIconEngine {
public:
    explicit IconFilesEngine(QList<QPair<QString, int>> files) : files_(std::move(files)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Only the list of files is handed over, so the copy reads them for itself when it is first
    // asked for a picture.
    QIconEngine* clone() const override { return new IconFilesEngine(files_); }
    QString key() const override { return QStringLiteral("IconFilesEngine"); }
    // Answered from the list, so asking whether there is an icon does not cause the files to be
    // read.
    bool isNull() override { return files_.isEmpty(); }

private:
    // The drawing and size methods all come through here; the first call fills icon_ and later
    // ones reuse it.
    const QIcon& icon() {
        if (!read_) {
            for (const auto& [file, side] : files_) icon_.addFile(file, QSize(side, side));
            read_ = true;
        }
        return icon_;
    }

    QList<QPair<QString, int>> files_;  // file and side in pixels
    QIcon icon_;
    bool read_ = false;
};

// The installed icons beside the program (<prefix>/share/icons/hicolor), else the theme's,
// else those drawn in the build tree.
QIcon programIcon(const QString& program) {
    const QString name = kAppPrefix + program;
    const QString installed = QDir::cleanPath(QApplication::applicationDirPath() + "/../share/icons/hicolor");
    QStringList folders{installed};
#ifdef KIT_BUILD_ICON_DIR
    folders << QStringLiteral(KIT_BUILD_ICON_DIR);
#endif
    for (const QString& folder : folders) {
        QList<QPair<QString, int>> files;
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            // For animed and size 48 the path ends in 48x48/apps/org.tilekit.animed.png.
            const QString file = QString("%1/%2x%2/apps/%3.png").arg(folder).arg(size).arg(name);
            if (QFileInfo::exists(file)) files.append({file, size});
        }
        // QIcon takes ownership of the engine.
        if (!files.isEmpty()) return QIcon(new IconFilesEngine(std::move(files)));
    }
    return QIcon::fromTheme(name);
}

}  // namespace

void prepareCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        // What follows "--" is an argument and not an option, so a file named -h does not switch
        // the platform.
        if (arg == "--") break;
        // Qt picks its platform while the application object is constructed; setting the variable
        // later would have no effect.
        if (arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-v" || arg == "--version") {
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            return;
        }
    }
}

void nameProgram(const QString& program) {
    QApplication::setApplicationName(program);
#ifdef KIT_VERSION
    QApplication::setApplicationVersion(KIT_VERSION);
#endif
    QGuiApplication::setDesktopFileName(kAppPrefix + program);
    QApplication::setWindowIcon(programIcon(program));
}

CommandLine startProgram(QApplication& app, const StartOptions& options, Prompts& prompts) {
    // Comes before the parser runs, because --version prints the name and version set here.
    nameProgram(options.program);

    QCommandLineParser parser;
    parser.setApplicationDescription(options.summary);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions(options.options);
    if (options.takesFile)
        parser.addPositionalArgument(options.file.name, options.file.description, options.file.syntax);
    for (const auto& a : options.moreArguments) parser.addPositionalArgument(a.name, a.description, a.syntax);
    // Since the program may end here, asking for --help never creates a user folder.
    parser.process(app);  // --help, --version and unknown options end the program here

    CommandLine line;
    // Made absolute before the current folder changes below; a relative maps/a.map would otherwise
    // be looked for in the user folder.
    if (options.takesFile && !parser.positionalArguments().isEmpty())
        line.file = QFileInfo(parser.positionalArguments().first()).absoluteFilePath();
    if (parser.positionalArguments().size() > 1) line.more = parser.positionalArguments().mid(1);
    for (const QCommandLineOption& option : options.options) {
        // Values are stored under the first name the option was declared with, whichever of its
        // names was typed. An option without a value name is a flag, and its mere presence in the
        // map says that it was given.
        const QString name = option.names().first();
        if (parser.isSet(name)) line.values.insert(name, option.valueName().isEmpty() ? QString() : parser.value(name));
    }

    try {
        // Inside the try as a whole, because current_path itself throws when the start folder no
        // longer exists.
        const auto chosen = chooseWorkingFolder(std::filesystem::current_path(), currentExecutable(),
                                                processEnvironment(), defaultFiles(options.program.toStdString()));
        if (chosen.moved) std::filesystem::current_path(chosen.folder);
    } catch (const std::exception& e) {
        prompts.warning(QString::fromStdString(messageOf(e)));
    }
    // What saves killed part way in an earlier run left in the folder goes.
    removeStaleTemporaries(".");
    return line;
}

}  // namespace kit::startup
