#pragma once
#include <QCommandLineOption>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/ui/prompts.h"

class QApplication;

namespace kit::startup {

// The desktop entries and icons are installed under this prefix and the program's name.
inline constexpr const char* kAppPrefix = "org.tilekit.";

struct StartOptions {
    QString program;                    // animed, spriteedit, ...
    QString summary;                    // one line for --help
    bool takesFile = false;             // a FILE argument is accepted
    QList<QCommandLineOption> options;  // the program's own options
    // Further optional arguments after FILE, shown in --help as they are named here.
    struct Argument {
        QString name, description, syntax;
    };
    QList<Argument> moreArguments{};
    // How --help names and describes the FILE argument.
    Argument file{"FILE", "the file to open (optional)", "[FILE]"};
};

struct CommandLine {
    std::optional<QString> file;    // absolute
    QMap<QString, QString> values;  // the program's own options that were given: name -> value
                                    // (empty for a flag)
    QStringList more;               // the arguments after FILE, as given
};

// Called before the application is made: --help and --version print and end without a
// window, so they need no display (a terminal, help2man); they get the offscreen platform.
void prepareCommandLine(int argc, char** argv);

// Names the program to the desktop: application name and version, the desktop file name of its
// installed entry (org.tilekit.PROGRAM) and its window icon.
void nameProgram(const QString& program);

// Names the program to the desktop (nameProgram), reads the
// command line (--help, --version, an optional FILE made absolute against the folder the
// program started in, the program's options) and moves to the folder the program works in; a
// failure there is shown through `prompts` and the program stays where it started.
CommandLine startProgram(QApplication& app, const StartOptions& options, Prompts& prompts);

}  // namespace kit::startup
