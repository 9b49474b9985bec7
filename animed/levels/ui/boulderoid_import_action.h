#pragma once
#include <QAction>
#include <QMenu>
#include <functional>

#include "animed/levels/core/level_set.h"
#include "common/ui/prompts.h"

// The level page's import of Boulderoid single-level files into consecutive levels.
namespace levels {

constexpr const char* kBoulderoidFilter = "Boulderoid Level|*.map";
constexpr const char* kImportItemText = "Import Boulderoid levels...";
constexpr const char* kImportItemName = "Import1";

// Asks for Boulderoid files (several at once); each chosen file goes into the current level and
// on, in the dialog's order, until level 100 is filled (one message names the files left
// over). Afterwards, also after a cancel, `goBack` (a step back to the level before). A file that
// fails is reported and ends the import; then `showLevel` shows the level it failed in.
// `beforeImport` runs once files were chosen, before the first of them is read.
void importBoulderoidFiles(LevelSet& set, kit::Prompts& prompts, const std::function<void()>& goBack,
                           const std::function<void(int level)>& showLevel,
                           const std::function<void()>& beforeImport = {});

// The menu item "Import Boulderoid levels..." that runs `handler`.
QAction* addImportItem(QMenu* menu, const std::function<void()>& handler);

}  // namespace levels
