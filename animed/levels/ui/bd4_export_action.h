#pragma once
#include <QString>
#include <filesystem>
#include <optional>

#include "animed/levels/core/level_set.h"
#include "common/ui/launcher.h"
#include "common/ui/prompts.h"

// The level page's export of the current level to an installed BoulderDash 4 (BitBtn9):
// where the game lives is one setting, the BD4 folder, in animed's own settings file.
namespace levels {

constexpr const char* kAnimedSettingsName = "Animed.bdi";  // in the folder animed started in
constexpr const char* kBd4Section = "BD4";
constexpr const char* kBd4FolderKey = "Folder";
constexpr const char* kBd4FileKey = "File";
constexpr const char* kBd4FileFilter = "BoulderDash 4 levels|*.lev|All Files|*.*";
constexpr const char* kBd4FileTitle = "Where is BoulderDash 4's level file bd4.lev?";

// `name` in `folder`, matched exactly, else without regard to letter case (a game copied
// from another system may say BD4.LEV); nullopt when the folder holds no such file.
std::optional<std::filesystem::path> findInFolder(const std::filesystem::path& folder, const std::string& name);

// ExportBD4: a level larger than 64 x 32 gets its wall filling and the size message (an
// error). Otherwise the level file is the one last chosen (the File setting), else bd4.lev in
// the BD4 folder of the settings file, each taken only when it is a BD4 level file; when
// neither is, the file is asked for, and it and its folder become the settings unless it is
// refused as no BD4 level file; a cancelled dialog ends the export with nothing changed. Then the
// current level goes into the file's record 82 and BD4.exe is started from the BD4 folder
// without waiting; a start that fails is reported in a message box, the file stays written.
// Throws kit::Error at a failing step; run it through kit::runAction.
void ExportBD4(LevelSet& set, const std::filesystem::path& settingsFile, kit::Prompts& prompts,
               kit::Launcher& launcher);

}  // namespace levels
