#pragma once
#include <QString>
#include <QWidget>
#include <filesystem>

#include "common/ui/launcher.h"

// The game the test button starts: a command line of the user's in Animed.bdi, [Game]
// Command, or else the kit's own player.
namespace levels {

constexpr const char* kGameSection = "Game";
constexpr const char* kGameCommandKey = "Command";
constexpr const char* kRuntimeName = "Rivirav.exe";  // the original game runtime
constexpr const char* kPlayerName = "kitplay";
constexpr const char* kGameCommandHint = "Set the game command in Animed.bdi, [Game] Command, or install kitplay.";

// The command line to start, in this order: [Game] Command of `settings` when it holds one;
// Rivirav.exe where a program of that name is in the start folder or on the search path, so an
// author who has the original runtime keeps it; kitplay in `programFolder` (the folder of
// animed itself); else kitplay by its bare name, for the search path.
QString gameCommand(const std::filesystem::path& startFolder, const std::filesystem::path& settings,
                    const std::filesystem::path& programFolder);

// The command line as the launcher starts it: split at blanks outside double quotes, and a
// program named without a folder taken from the start folder when it is there.
kit::Launcher::Request gameRequest(const QString& command, const std::filesystem::path& startFolder);

// A small note over `window` for as long as it lives: "Playing level N. Close the player to
// return." It cannot be closed by the user.
class PlayingNote : public QWidget {
    Q_OBJECT
public:
    PlayingNote(QWidget* window, int level);
    ~PlayingNote() override;
    PlayingNote(const PlayingNote&) = delete;
    PlayingNote& operator=(const PlayingNote&) = delete;
    static QString text(int level);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool ending_ = false;
};

}  // namespace levels
