#include "common/ui/recent_files.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <exception>
#include <string>

#include "common/core/ini_file.h"

namespace kit {

namespace {

constexpr const char* kSection = "Recent";

std::string key(int i) { return "File" + std::to_string(i + 1); }

}  // namespace

QStringList RecentFiles::files() const {
    QStringList list;
    try {
        const IniFile ini = IniFile::load(settingsFile_);
        for (int i = 0; i < kMaxFiles; ++i) {
            const auto value = ini.get(kSection, key(i));
            if (value && !value->empty()) list.push_back(QString::fromStdString(*value));
        }
    } catch (const std::exception&) {
        // unreadable: no list
    }
    list.removeDuplicates();
    return list;
}

void RecentFiles::add(const QString& file) {
    // A line end in the name could not be read back as one value.
    if (file.isEmpty() || file.contains('\n') || file.contains('\r')) return;
    QStringList list = files();
    list.removeAll(file);
    list.prepend(file);
    while (list.size() > kMaxFiles) list.removeLast();
    try {
        IniFile ini = IniFile::load(settingsFile_);
        for (int i = 0; i < kMaxFiles; ++i)
            ini.set(kSection, key(i), i < list.size() ? list[i].toStdString() : std::string());
        ini.save(settingsFile_);
    } catch (const std::exception&) {
        // The list stays as it was; the file that was opened is open all the same.
    }
}

QMenu* RecentFiles::makeMenu(QWidget* parent, const std::function<void(const QString&)>& open) const {
    auto* menu = new QMenu("Open &Recent", parent);
    menu->setObjectName("OpenRecent");
    const RecentFiles copy = *this;
    auto fill = [menu, copy, open] {
        menu->clear();
        const QStringList list = copy.files();
        if (list.isEmpty()) menu->addAction("No Recent Files")->setEnabled(false);
        for (int i = 0; i < list.size(); ++i) {
            const QString& file = list[i];
            // The number is the item's access key; an ampersand in the name is shown as one.
            QString text = QString("&%1 %2").arg(i + 1 == 10 ? 0 : i + 1).arg(QString(file).replace("&", "&&"));
            QAction* item = menu->addAction(text);
            item->setData(file);
            QObject::connect(item, &QAction::triggered, menu, [open, file] { open(file); });
        }
    };
    QObject::connect(menu, &QMenu::aboutToShow, menu, fill);
    fill();
    return menu;
}

}  // namespace kit
