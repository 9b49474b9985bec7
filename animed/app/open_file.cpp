#include "animed/app/open_file.h"

#include <QFileInfo>
#include <exception>

#include "common/core/ini_file.h"
#include "common/ui/open_prompts.h"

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

void openInAnimed(const AnimedOpeners& openers, kit::OpenPrompts& prompts, const QString& file) {
    const QFileInfo info(file);
    const QString suffix = suffixOf(file);
    if (suffix == "map") {
        if (!openers.levelEditorOpen) {
            prompts.warning("Cannot open " + info.fileName() + ": the Level Editor is closed.");
            return;
        }
        prompts.openWith(file, openers.openLevels);
        return;
    }
    QString library = file;
    if (suffix == "bam") library = info.path() + "/" + info.completeBaseName() + ".iml";
    prompts.openWith(library, openers.openLibrary);
}
