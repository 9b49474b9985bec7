/*
 * Keeps the recently opened files in a section of an ini file, newest first, and offers them as a
 * menu. The settings file is the only place the list lives: entries loads it on each call, add
 * puts a file in front and saves, and the menu loads it again whenever it is about to show. Errors
 * thrown while loading or saving are swallowed, so a broken settings file costs the list but not
 * the command under way.
 */
#include "common/ui/recent_files.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <algorithm>
#include <exception>
#include <string>

#include "common/core/ini_file.h"

namespace kit {

namespace {

constexpr const char* kSection = "Recent";

// Slots count from 1 in the file: index 0 is "File1", and its kind is "Kind1".
std::string key(int i) { return "File" + std::to_string(i + 1); }
std::string kindKey(int i) { return "Kind" + std::to_string(i + 1); }

}  // namespace

QStringList RecentFiles::files() const {
    QStringList list;
    for (const Entry& e : entries()) list.push_back(e.file);
    return list;
}

std::vector<RecentFiles::Entry> RecentFiles::entries() const {
    std::vector<Entry> list;
    try {
        const IniFile ini = IniFile::load(settingsFile_);
        for (int i = 0; i < kMaxFiles; ++i) {
            const auto value = ini.get(kSection, key(i));
            // An empty slot is skipped and does not end the list, since add blanks the slots it
            // does not use.
            if (!value || value->empty()) continue;
            const QString file = QString::fromStdString(*value);
            // A file found twice keeps its first, newer place.
            if (std::any_of(list.begin(), list.end(), [&](const Entry& e) { return e.file == file; })) continue;
            list.push_back({file, QString::fromStdString(ini.get(kSection, kindKey(i), ""))});
        }
    } catch (const std::exception&) {
        // unreadable: no list
    }
    return list;
}

void RecentFiles::add(const QString& file, const QString& kind) {
    // A line end in the name could not be read back as one value.
    if (file.isEmpty() || file.contains('\n') || file.contains('\r')) return;
    if (kind.contains('\n') || kind.contains('\r')) return;
    std::vector<Entry> list = entries();
    // Adding b to a, b, c gives b, a, c. Names are compared exactly, so another spelling of the
    // same path is a second entry.
    std::erase_if(list, [&](const Entry& e) { return e.file == file; });
    list.insert(list.begin(), {file, kind});
    if (list.size() > static_cast<std::size_t>(kMaxFiles)) list.resize(kMaxFiles);
    try {
        IniFile ini = IniFile::load(settingsFile_);
        // Goes through all slots, not just the used ones, so that a shorter list leaves no old
        // names behind.
        for (int i = 0; i < kMaxFiles; ++i) {
            const bool listed = static_cast<std::size_t>(i) < list.size();
            ini.set(kSection, key(i), listed ? list[static_cast<std::size_t>(i)].file.toStdString() : std::string());
            // A program that opens files one way only writes no kinds.
            const QString entryKind = listed ? list[static_cast<std::size_t>(i)].kind : QString();
            // A kind key that already exists is overwritten even with an empty kind; otherwise the
            // old kind would stick to the file now in that slot.
            if (!entryKind.isEmpty() || ini.get(kSection, kindKey(i)))
                ini.set(kSection, kindKey(i), entryKind.toStdString());
        }
        ini.save(settingsFile_);
    } catch (const std::exception&) {
        // The list stays as it was; the file that was opened is open all the same.
    }
}

QMenu* RecentFiles::makeMenu(QWidget* parent, const std::function<void(const QString&)>& open) const {
    return makeMenu(parent, std::function<void(const Entry&)>([open](const Entry& e) { open(e.file); }));
}

QMenu* RecentFiles::makeMenu(QWidget* parent, const std::function<void(const Entry&)>& open) const {
    auto* menu = new QMenu("Open &Recent", parent);
    menu->setObjectName("OpenRecent");
    // The menu works on its own copy, so it can outlive this object.
    const RecentFiles copy = *this;
    auto fill = [menu, copy, open] {
        menu->clear();
        const std::vector<Entry> list = copy.entries();
        if (list.empty()) menu->addAction("No Recent Files")->setEnabled(false);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Entry& entry = list[i];
            // The number is the item's access key; an ampersand in the name is shown as one.
            const QString text =
                QString("&%1 %2").arg(i + 1 == 10 ? 0 : i + 1).arg(QString(entry.file).replace("&", "&&"));
            // The tenth item gets 0, because an access key is a single character. A first entry
            // "R&D.lev" becomes "&1 R&&D.lev".
            QAction* item = menu->addAction(text);
            item->setData(entry.file);
            // The entry is captured by value, since the list it comes from is gone once the menu
            // is filled.
            QObject::connect(item, &QAction::triggered, menu, [open, entry] { open(entry); });
        }
    };
    QObject::connect(menu, &QMenu::aboutToShow, menu, fill);
    // Filled at once too, so the menu has items before it is first shown.
    fill();
    return menu;
}

}  // namespace kit
