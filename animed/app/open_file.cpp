#include "animed/app/open_file.h"

#include <QFileInfo>
#include <QTabWidget>
#include <exception>

#include "animed/animation/ui/animation_file_commands.h"
#include "animed/animation/ui/animation_page.h"
#include "animed/app/main_window.h"
#include "animed/levels/ui/level_page.h"
#include "common/core/ini_file.h"
#include "common/ui/open_prompts.h"
#include "common/ui/run_action.h"

namespace {

QString suffixOf(const QString& file) { return QFileInfo(file).suffix().toLower(); }

}  // namespace

bool isAnimedFile(const QString& file) {
    const QString suffix = suffixOf(file);
    return suffix == "iml" || suffix == "bam" || suffix == "map";
}

bool needsAllPages(const QString& file) { return suffixOf(file) == "map"; }

bool opensAllPages(bool flag, const std::filesystem::path& settings, const std::optional<QString>& file) {
    if (flag || (file && needsAllPages(*file))) return true;
    try {
        return kit::IniFile::load(settings).getInt("Window", "AllPages", 0) == 1;
    } catch (const std::exception&) {
        return false;  // unreadable: as delivered
    }
}

void openInAnimed(MainWindow& window, kit::OpenPrompts& prompts, const QString& file) {
    const QFileInfo info(file);
    const QString suffix = suffixOf(file);
    if (suffix == "map") {
        if (!window.allPagesOpen()) {
            prompts.warning("Cannot open " + info.fileName() + ": the Level Editor is closed.");
            return;
        }
        window.pages()->setCurrentIndex(1);
        prompts.openWith(file, [&] { window.levelPage()->LevelEdit(); });
        return;
    }
    QString library = file;
    if (suffix == "bam") library = info.path() + "/" + info.completeBaseName() + ".iml";
    window.pages()->setCurrentWidget(window.animationPage());
    prompts.openWith(library, [&] { kit::runAction(prompts, [&] { window.animationPage()->files().openLibrary(); }); });
}
