#pragma once
#include <QFileIconProvider>
#include <QMimeDatabase>

namespace kit {

// Icons and type names for the files a file dialog lists, chosen by the file's name alone.
// Qt's own provider reads the start of each file to guess its type, and a file that never
// answers a read (/proc/kmsg, a device) would hang the dialog for good.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    NameOnlyIconProvider() { setOptions(DontUseCustomDirectoryIcons); }
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

    // The one every dialog of the kit's programs uses.
    static NameOnlyIconProvider& shared();

private:
    QMimeDatabase mimes_;
};

}  // namespace kit
