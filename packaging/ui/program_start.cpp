/*
 * Carries a file from the command line to the command that opens it: startProgram returns its
 * path, and openWith later lets a command's first openFile call take it. The path waits in
 * preset_, which is empty again once openWith ends.
 */
#include "packaging/ui/program_start.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <exception>
#include <filesystem>

#include "common/core/error.h"
#include "packaging/core/install_location.h"

namespace kit::install {

void CommandLinePrompts::openWith(const QString& file, const std::function<void()>& command) {
    preset_ = file;
    // The destructor empties preset_ on every way out, also when command throws or asks for no
    // file, so a later dialog can't receive a stale answer.
    struct Clear {
        std::optional<QString>& p;
        ~Clear() { p.reset(); }
    } clear{preset_};
    command();
}

std::optional<QString> CommandLinePrompts::openFile(const FileRequest& request) {
    if (preset_) {
        // Moving from an optional leaves it engaged; without the reset the next call would not
        // reach inner_.
        std::optional<QString> file = std::move(preset_);
        preset_.reset();
        return file;
    }
    return inner_.openFile(request);
}

std::optional<QString> startProgram(QApplication& app, const StartOptions& options, Prompts& prompts) {
    QApplication::setApplicationName(options.program);
#ifdef KIT_VERSION
    QApplication::setApplicationVersion(KIT_VERSION);
#endif
    QCommandLineParser parser;
    parser.setApplicationDescription(options.summary);
    parser.addHelpOption();
    parser.addVersionOption();
    if (options.takesFile) parser.addPositionalArgument("FILE", "the file to open");
    parser.process(app);  // --help, --version and unknown options end the program here

    std::optional<QString> file;
    // Resolved before current_path changes below, or a relative name would point into the chosen
    // folder.
    if (options.takesFile && !parser.positionalArguments().isEmpty())
        file = QFileInfo(parser.positionalArguments().first()).absoluteFilePath();

    try {
        const auto chosen = chooseWorkingFolder(std::filesystem::current_path(), currentExecutable(),
                                                processEnvironment(), defaultFiles(options.program.toStdString()));
        if (chosen.moved) std::filesystem::current_path(chosen.folder);
    } catch (const std::exception& e) {
        prompts.warning(QString::fromStdString(messageOf(e)));
    }
    return file;
}

}  // namespace kit::install
