/*
 * Picks icons and type names from a file's extension alone, trying the MIME type's own theme icon,
 * then its generic one, then Qt's plain file icon.
 */
#include "common/ui/file_icons.h"

#include <QFileInfo>
#include <QIcon>

namespace kit {

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
    // Only a file's content is read to guess its type: folders and devices keep Qt's icons.
    if (!info.isFile()) return QFileIconProvider::icon(info);
    const QMimeType mime = mimes_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    QIcon themed = QIcon::fromTheme(mime.iconName());
    if (themed.isNull()) themed = QIcon::fromTheme(mime.genericIconName());
    return themed.isNull() ? QFileIconProvider::icon(File) : themed;
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
    if (!info.isFile()) return QFileIconProvider::type(info);
    const QMimeType mime = mimes_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    // A MIME type without a description is shown by its name instead, so the text is not left
    // blank.
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}

NameOnlyIconProvider& NameOnlyIconProvider::shared() {
    // Built at the first call and kept until the program ends.
    static NameOnlyIconProvider provider;
    return provider;
}

}  // namespace kit
