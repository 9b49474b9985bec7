/*
 * Joins the sheet's fixed file name to a folder that exists.
 */
#include "v6import/ui/save_path.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace v6import {

QString sheetSavePath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Qt can name a desktop folder that is not there, hence the isDir test.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    return QDir(folder).filePath(kSheetFileName);
}

}  // namespace v6import
