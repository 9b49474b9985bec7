#pragma once
#include <QString>
#include <QWidget>
#include <filesystem>

#include "animed/levels/core/level_set.h"
#include "animed/levels/ui/game_command.h"
#include "common/ui/launcher.h"

// Trying the current level in the game runtime, and opening the kit's text files.
namespace levels {

constexpr const char* kTestFileName = "test.tmp";
constexpr const char* kRuntimeSettingsName = "Opt.bdi";

// The folder of the running program.
std::filesystem::path animedFolder();

// The test run: back to the start folder (a failure there is ignored), the current level
// into test.tmp, [Messages] Testing=1 and TestLevel=0 in Opt.bdi (every other line kept,
// the file made when missing), the game command (see gameCommand; `programFolder` is
// animed's own) started in the start folder and waited for, with `window` taking no input
// meanwhile but repainting under a note that says what runs, then Testing=0. Throws
// kit::Error at the failing step: a game that cannot be started leaves Testing at 1, and its
// message names the command, the system's reason and where the command is set.
void Testlevel(const std::filesystem::path& startFolder, const LevelSet& set, kit::Launcher& launcher, QWidget* window,
               const std::filesystem::path& programFolder = animedFolder());

// The request that opens a text file of the kit in an editor without waiting: notepad.exe
// where there is one, else the desktop's own way to open a file (xdg-open).
kit::Launcher::Request editorRequest(const QString& file);

// Starts that editor on `file`; throws kit::Error naming the program when it cannot start
// ("Cannot start xdg-open: File was not found").
void openTextFile(kit::Launcher& launcher, const QString& file);

}  // namespace levels
