#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "common/ui/prompts.h"

class QApplication;

namespace kit::install {

// Prompts that answer one "open a file" dialog with a file named on the command line and
// pass everything else on to the real ones. The programs open such a file through the same
// command their File menu or open button runs.
class CommandLinePrompts : public Prompts {
public:
    explicit CommandLinePrompts(Prompts& inner) : inner_(inner) {}

    // Runs `command` with its first open dialog answered by `file`.
    void openWith(const QString& file, const std::function<void()>& command);

    bool askYesNo(const QString& text) override { return inner_.askYesNo(text); }
    void information(const QString& text) override { inner_.information(text); }
    void warning(const QString& text) override { inner_.warning(text); }
    void error(const QString& text) override { inner_.error(text); }
    std::optional<QString> openFile(const FileRequest& request) override;
    QStringList openFiles(const FileRequest& request) override { return inner_.openFiles(request); }
    std::optional<QString> saveFile(const FileRequest& request) override { return inner_.saveFile(request); }
    std::optional<QColor> chooseColor(const QColor& initial) override { return inner_.chooseColor(initial); }
    SaveChoice askSaveChanges(const QString& text) override { return inner_.askSaveChanges(text); }
    RecoverChoice askRecover(const QString& text) override { return inner_.askRecover(text); }

private:
    Prompts& inner_;
    std::optional<QString> preset_;
};

struct StartOptions {
    QString program;         // animed, spriteedit, ...
    QString summary;         // one line for --help
    bool takesFile = false;  // a FILE argument is accepted
};

// Reads the command line (--help, --version, an optional FILE, made absolute against the
// folder the program started in) and moves to the folder the program works in; a failure
// there is shown through `prompts` and the program stays where it started.
std::optional<QString> startProgram(QApplication& app, const StartOptions& options, Prompts& prompts);

}  // namespace kit::install
