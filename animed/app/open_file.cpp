/*
 * Decides from a file's suffix or its recorded kind which opener it goes to, and whether animed
 * must start with its pages open. openInAnimed picks one callback from AnimedOpeners and hands it
 * with the file to OpenPrompts::openWith, or warns and opens nothing. openedAs derives the kind
 * from a dialog's filter, and openInAnimed takes that kind back for a recent file.
 */
#include "animed/app/open_file.h"

#include <QFileInfo>
#include <exception>

#include "common/core/ini_file.h"
#include "common/ui/open_prompts.h"

namespace {

// The filters of the dialogs that open animed's documents, as their commands give them.
const QString kLevelsFilter =
    "Boulderdash levels (.map  .caves)|*.map , *.caves|ABD level file (.caves)|*.caves|Mirk Boulderdash (.map)|*.map|"
    "Supaplex (.dat)|*.dat|BoulderDash 4 (.lev ; .BD4)|*.lev;*.BD4|Hollin Rivirav|*.bdpc";
const QString kLoadImageLibraryFilter = "Image Library (.iml)|*.iml|All Files|*.*";
const QString kLibraryPageFilter = "Image Library|*.iml|All Files|*.*";

QString suffixOf(const QString& file) { return QFileInfo(file).suffix().toLower(); }

bool isLevelFile(const QString& file) {
    const QString suffix = suffixOf(file);
    return suffix == "map" || suffix == "caves" || suffix == "dat" || suffix == "lev" || suffix == "bd4" ||
           suffix == "bdpc";
}

}  // namespace

std::optional<QString> openedAs(const kit::Prompts::FileRequest& request) {
    // Whole filter texts are compared, and the two library filters differ only in their first
    // label, so a dialog must pass exactly the text held here or its file gets nullopt.
    if (request.filter == kLevelsFilter) return QString(opened_as::kLevels);
    if (request.filter == kLoadImageLibraryFilter) return QString(opened_as::kAnimation);
    if (request.filter == kLibraryPageFilter) return QString(opened_as::kLibrary);
    return std::nullopt;
}

bool needsAllPages(const QString& file) { return isLevelFile(file); }

bool opensAllPages(bool flag, const std::filesystem::path& settings, const std::optional<QString>& file) {
    if (flag || (file && needsAllPages(*file))) return true;
    try {
        // Only the value 1 counts; a missing key gives the default 0.
        return kit::IniFile::load(settings).getInt("Window", "AllPages", 0) == 1;
    } catch (const std::exception&) {
        return false;  // unreadable: as delivered
    }
}

void openInAnimed(const AnimedOpeners& openers, kit::OpenPrompts& prompts, const QString& file, const QString& kind) {
    const QFileInfo info(file);
    // The suffix decides only when no kind was recorded.
    if (kind == opened_as::kLevels || (kind.isEmpty() && isLevelFile(file))) {
        if (!openers.levelEditorOpen) {
            prompts.warning("Cannot open " + info.fileName() + ": the Level Editor is closed.");
            return;
        }
        prompts.openWith(file, openers.openLevels);
        return;
    }
    if (kind == opened_as::kLibrary) {
        if (!openers.levelEditorOpen) {
            prompts.warning("Cannot open " + info.fileName() + ": the ImageLib Editor is closed.");
            return;
        }
        prompts.openWith(file, openers.openLibraryPage);
        return;
    }
    QString library = file;
    // completeBaseName drops just the last suffix: maps/a.b.bam becomes maps/a.b.iml.
    if (suffixOf(file) == "bam") library = info.path() + "/" + info.completeBaseName() + ".iml";
    prompts.openWith(library, openers.openLibrary);
}
