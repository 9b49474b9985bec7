#include "common/startup/ui/program_start.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string_view>

#include "common/core/error.h"
#include "common/startup/core/install_location.h"

namespace kit::startup {

namespace {

// The installed icons beside the program (<prefix>/share/icons/hicolor), else the theme's,
// else those drawn in the build tree.
QIcon programIcon(const QString& program) {
    const QString name = kAppPrefix + program;
    QIcon icon;
    const QString installed = QDir::cleanPath(QApplication::applicationDirPath() + "/../share/icons/hicolor");
    QStringList folders{installed};
#ifdef KIT_BUILD_ICON_DIR
    folders << QStringLiteral(KIT_BUILD_ICON_DIR);
#endif
    for (const QString& folder : folders) {
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            const QString file = QString("%1/%2x%2/apps/%3.png").arg(folder).arg(size).arg(name);
            if (QFileInfo::exists(file)) icon.addFile(file, QSize(size, size));
        }
        if (!icon.isNull()) return icon;
    }
    return QIcon::fromTheme(name);
}

}  // namespace

void prepareCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--") break;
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
    nameProgram(options.program);

    QCommandLineParser parser;
    parser.setApplicationDescription(options.summary);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions(options.options);
    if (options.takesFile) parser.addPositionalArgument("FILE", "the file to open (optional)", "[FILE]");
    parser.process(app);  // --help, --version and unknown options end the program here

    CommandLine line;
    if (options.takesFile && !parser.positionalArguments().isEmpty())
        line.file = QFileInfo(parser.positionalArguments().first()).absoluteFilePath();
    for (const QCommandLineOption& option : options.options) {
        const QString name = option.names().first();
        if (parser.isSet(name)) line.values.insert(name, option.valueName().isEmpty() ? QString() : parser.value(name));
    }

    try {
        const auto chosen = chooseWorkingFolder(std::filesystem::current_path(), currentExecutable(),
                                                processEnvironment(), defaultFiles(options.program.toStdString()));
        if (chosen.moved) std::filesystem::current_path(chosen.folder);
    } catch (const std::exception& e) {
        prompts.warning(QString::fromStdString(messageOf(e)));
    }
    return line;
}

}  // namespace kit::startup
