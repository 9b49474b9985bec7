// kitplay: plays a level of the kit with the kit's own pictures and animations.
#include <QApplication>
#include <QCommandLineOption>
#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <iostream>

#include "common/startup/ui/program_start.h"
#include "common/ui/prompts.h"
#include "play/ui/play_window.h"

namespace {

// Returned for a bad level number and for a level that could not be opened; it is kept apart from
// the 0, 1 and 3 of a played game.
constexpr int kBadInput = 2;

// The exit status of a play that ended by itself with --exit, as kitconv play reports it.
int outcomeStatus(const play::Game* game) {
    // Without a game there is no outcome to report. Every way of losing shares status 1 through
    // the default case.
    if (!game) return kBadInput;
    switch (game->outcome()) {
        case play::Outcome::Won: return 0;
        case play::Outcome::Playing: return 3;
        default: return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // This comes before QApplication, which takes argc and argv by reference and removes the
    // options it knows itself.
    kit::startup::prepareCommandLine(argc, argv);
    QApplication app(argc, argv);
    kit::QtPrompts prompts;
    // Names on the command line are taken from the folder the program was started in.
    const QDir started = QDir::current();
    const QList<QCommandLineOption> own{
        {"library", "The image library to draw with (its .bam beside it); default Emerald.iml.", "FILE.iml"},
        {"record", "Write the moves played into FILE.", "FILE"},
        {"moves", "Play the moves of STRING, one letter a tick (L U R D move, l u r d grab, . wait, * dynamite).",
         "STRING"},
        {"fast", "Play the moves as fast as they can be played."},
        {"exit", "End once the moves are played or the game is over: status 0 won, 1 lost, 3 still playing."},
    };
    const auto line = kit::startup::startProgram(
        app,
        {"kitplay",
         "Player of the tile-game construction kit. Without LEVELS.map it plays test.tmp, the level a test run of "
         "animed writes; with it, level N (default 1) of that level map.",
         true,
         own,
         {{"N", "the level of LEVELS.map to play, 1 to 100 (default 1)", "[N]"}},
         {"LEVELS.map", "the level map to play a level of (without it: test.tmp)", "[LEVELS.map]"}},
        prompts);

    play::PlayOptions options;
    options.levelFile = line.file ? std::filesystem::path(line.file->toStdString()) : "test.tmp";
    options.library = "Emerald.iml";
    // A relative name is resolved against the starting folder saved above, whatever the current
    // folder is by now; an absolute name stays as it is.
    if (line.values.contains("library"))
        options.library = started.absoluteFilePath(line.values.value("library")).toStdString();
    if (line.values.contains("record"))
        options.recordFile = started.absoluteFilePath(line.values.value("record")).toStdString();
    if (line.values.contains("moves")) options.moves = line.values.value("moves").toStdString();
    options.fast = line.values.contains("fast");
    options.exitAtEnd = line.values.contains("exit");
    // Just one extra argument is accepted and it must be a whole number: "7" passes, while "x" or
    // "7 8" ends the program with the whole rest quoted in the message.
    if (!line.more.isEmpty()) {
        bool ok = false;
        options.levelNumber = line.more.first().toInt(&ok);
        if (!ok || line.more.size() > 1) {
            std::cerr << "kitplay: " << line.more.join(" ").toStdString()
                      << " is not a level number (kitplay LEVELS.map [N], N from 1 to 100)\n";
            return kBadInput;
        }
    }

    play::PlayWindow window;
    const bool opened = window.open(options);
    // With --exit a failed open ends the program at once. Otherwise the window is still shown, and
    // status 2 is returned once it closes.
    if (!opened) {
        std::cerr << "kitplay: " << window.failure()->toStdString() << "\n";
        if (options.exitAtEnd) return kBadInput;
    }
    // The connection is made before start() and is queued, because quit() has no effect until the
    // event loop runs: a game that finishes inside start() would otherwise leave the program open.
    if (options.exitAtEnd)
        QObject::connect(&window, &play::PlayWindow::finished, &app, &QApplication::quit, Qt::QueuedConnection);
    window.show();
    window.start();
    const int status = app.exec();
    if (!opened) return kBadInput;
    // With --exit the outcome decides the status even if the user closes the window early, which
    // gives 3 while the game is still being played.
    return options.exitAtEnd ? outcomeStatus(window.game()) : status;
}
