/*
 * Links the file dialog, the Boulderoid importer and the page, which it reaches through callbacks.
 * A cancel and a finished import both end in goBack, while a failed import ends in showLevel
 * instead.
 */
#include "animed/levels/ui/boulderoid_import_action.h"

#include <QFile>
#include <filesystem>
#include <vector>

#include "animed/importers/boulderoid_import.h"
#include "common/ui/run_action.h"

namespace levels {

void importBoulderoidFiles(LevelSet& set, kit::Prompts& prompts, const std::function<void()>& goBack,
                           const std::function<void(int level)>& showLevel, const std::function<void()>& beforeImport) {
    kit::Prompts::FileRequest request;
    request.filter = kBoulderoidFilter;
    const QStringList chosen = prompts.openFiles(request);
    // Stays empty after a cancel, so no message about files left over follows.
    importers::BoulderoidImport result;
    if (!chosen.isEmpty()) {
        // beforeImport may be empty, and calling an empty std::function throws; goBack and
        // showLevel are called unchecked and must be set.
        if (beforeImport) beforeImport();
        std::vector<std::filesystem::path> files;
        for (const QString& name : chosen) files.emplace_back(QFile::encodeName(name).toStdString());
        if (!kit::runAction(prompts, [&] { result = importers::importBoulderoidFiles(files, set); })) {
            showLevel(set.currentLevel());
            return;
        }
    }
    goBack();
    if (!result.left.empty()) prompts.information(QString::fromStdString(importers::leftFilesMessage(result.left)));
}

QAction* addImportItem(QMenu* menu, const std::function<void()>& handler) {
    QAction* item = menu->addAction(kImportItemText);
    item->setObjectName(kImportItemName);
    // The lambda copies the handler, since the reference may not outlive this call; the menu as
    // context ends the connection with it.
    QObject::connect(item, &QAction::triggered, menu, [handler] { handler(); });
    return item;
}

}  // namespace levels
