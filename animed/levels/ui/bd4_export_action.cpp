/*
 * Carries the current level into a BD4 level file and then starts the game that lies beside it.
 * The target is settled in up to three steps, each tried when the one before gave nothing: the
 * remembered file, the standard file name in the remembered folder, and a dialog whose answer goes
 * back into the settings. findInFolder looks up both the level file and the program. Exceptions
 * are not caught here, while a launch failure comes back as a text and is shown through the
 * prompts.
 */
#include "animed/levels/ui/bd4_export_action.h"

#include <QFile>
#include <algorithm>
#include <cctype>
#include <system_error>

#include "animed/importers/bd4_export.h"
#include "common/core/error.h"
#include "common/core/file_io.h"
#include "common/core/ini_file.h"

namespace levels {

namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, and a plain char
               // above 127 can be negative, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::filesystem::path toPath(const QString& name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}
QString toQString(const std::filesystem::path& p) { return QFile::decodeName(QByteArray::fromStdString(p.string())); }

}  // namespace

// The exact name wins when names differing in case lie side by side; otherwise the first match in
// directory order is taken, and that order is unspecified. File system errors go into ec, so a
// folder that cannot be opened gives nullopt rather than an exception.
std::optional<std::filesystem::path> findInFolder(const std::filesystem::path& folder, const std::string& name) {
    std::error_code ec;
    const std::filesystem::path exact = folder / name;
    if (std::filesystem::is_regular_file(exact, ec)) return exact;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (sameIgnoringCase(it->path().filename().string(), name) && it->is_regular_file(ec)) return it->path();
    }
    return std::nullopt;
}

void ExportBD4(LevelSet& set, const std::filesystem::path& settingsFile, kit::Prompts& prompts,
               kit::Launcher& launcher) {
    const int n = set.currentLevel();
    Level& level = set.level(n);
    if (!importers::fitsBd4(level.header)) {
        // The filling of the dimension that fits happens all the same; no file is asked for.
        importers::fillBd4Walls(level);
        throw kit::Error(importers::kBd4SizeMessage);
    }

    kit::IniFile settings = kit::IniFile::load(settingsFile);
    const std::optional<std::string> folderSetting = settings.get(kBd4Section, kBd4FolderKey);
    const std::optional<std::string> fileSetting = settings.get(kBd4Section, kBd4FileKey);
    // A remembered file that is no BD4 level file (any more) is passed over: the file is asked for.
    const auto levelFileAt = [](const std::optional<std::filesystem::path>& p) {
        // An empty p stops the test before the read, so a search that found nothing passes through
        // as nullopt.
        return p && importers::isBd4LevelFile(kit::readFile(*p)) ? p : std::nullopt;
    };
    std::optional<std::filesystem::path> target;
    std::error_code ec;
    if (fileSetting && !fileSetting->empty() && std::filesystem::is_regular_file(*fileSetting, ec))
        target = levelFileAt(std::filesystem::path(*fileSetting));
    if (!target && folderSetting && !folderSetting->empty())
        target = levelFileAt(findInFolder(*folderSetting, importers::kBd4LevelFileName));
    if (!target) {
        kit::Prompts::FileRequest request;
        request.title = kBd4FileTitle;
        request.filter = kBd4FileFilter;
        if (folderSetting) request.startFolder = QString::fromStdString(*folderSetting);
        request.fileName = importers::kBd4LevelFileName;
        const std::optional<QString> chosen = prompts.openFile(request);
        if (!chosen) return;
        // Made absolute so that the remembered path does not depend on the folder a later run
        // starts in.
        std::filesystem::path file = std::filesystem::absolute(toPath(*chosen), ec);
        if (ec) file = toPath(*chosen);
        // A file of another kind is refused before it is remembered.
        (void)importers::readBd4Target(file);
        // Both are kept: the next export tries File first, and Folder is the fallback once that
        // file has gone.
        settings.set(kBd4Section, kBd4FolderKey, file.parent_path().string());
        settings.set(kBd4Section, kBd4FileKey, file.string());
        settings.save(settingsFile);
        target = file;
    }

    // The write precedes the launch, so the game starts with the level already in its file.
    importers::ExportBD4(set, n, *target);

    const std::filesystem::path folder = target->parent_path();
    kit::Launcher::Request request;
    // When the search finds no program, the standard path is handed over all the same and the
    // launcher reports the failure.
    request.program =
        toQString(findInFolder(folder, importers::kBd4ProgramName).value_or(folder / importers::kBd4ProgramName));
    request.folder = toQString(folder);
    request.wait = false;
    if (const std::optional<QString> failure = launcher.start(request)) prompts.plain(*failure);
}

}  // namespace levels
