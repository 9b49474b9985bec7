#pragma once
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <vector>

class QMenu;
class QWidget;

namespace kit {

// The last files a program opened, most recent first, kept as File1..File10 in section
// [Recent] of the program's settings file, each with the way it was opened as Kind1..Kind10
// when the program opens files in more than one way. The file is read each time the list is wanted
// and written at once on a change, keeping its other lines; a file that cannot be read or
// written gives an empty list or keeps the old one, since the list is only a convenience.
class RecentFiles {
public:
    static constexpr int kMaxFiles = 10;

    struct Entry {
        QString file;
        QString kind;  // how it was opened; empty: the program's one way
    };

    explicit RecentFiles(std::filesystem::path settingsFile) : settingsFile_(std::move(settingsFile)) {}

    QStringList files() const;
    std::vector<Entry> entries() const;
    // Puts file at the top; the eleventh drops off.
    void add(const QString& file, const QString& kind = {});
    const std::filesystem::path& settingsFile() const { return settingsFile_; }

    // "Open Recent": one item per file, built afresh each time the menu opens; choosing one
    // calls open with its path.
    QMenu* makeMenu(QWidget* parent, const std::function<void(const QString&)>& open) const;
    QMenu* makeMenu(QWidget* parent, const std::function<void(const Entry&)>& open) const;

private:
    std::filesystem::path settingsFile_;
};

}  // namespace kit
