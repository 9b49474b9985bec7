#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "common/ui/prompts.h"

namespace kit {

class RecentFiles;

// The prompts a program's window is given. They pass everything on to the real ones, and:
// - answer one "open a file" dialog with a given file, so that a file named on the command
//   line, dropped onto the window or chosen under "Open Recent" opens through the same
//   command the File menu or the open button runs;
// - put every file that an open dialog answered on the recent list, once the action under
//   way has ended without an error message.
class OpenPrompts : public Prompts {
public:
    explicit OpenPrompts(Prompts& inner) : inner_(inner) {}

    // Runs `command` with its first open dialog answered by `file`.
    void openWith(const QString& file, const std::function<void()>& command);
    // Where opened files are listed; accepts picks the files that belong there (all when empty).
    void recordOpens(RecentFiles* recent, std::function<bool(const QString&)> accepts = {});
    // The same for a program that opens files in several ways: kindOf tells, from the dialog
    // that asked, how the file is being opened, or nullopt for a file not to list.
    using OpenKind = std::function<std::optional<QString>(const QString& file, const FileRequest& request)>;
    void recordOpensAs(RecentFiles* recent, OpenKind kindOf);
    // Lists the file opened last if no error has been reported since; runs by itself once the
    // action ends (the next turn of the event loop).
    void commitOpened();

    // Every question goes on to the inner prompts; a default body here would answer for them.
    bool askYesNo(const QString& text) override { return inner_.askYesNo(text); }
    bool askYesNoInformation(const QString& text) override { return inner_.askYesNoInformation(text); }
    void plain(const QString& text) override { inner_.plain(text); }
    std::optional<int> askNumber(const QString& text, int minimum, int maximum, int initial) override {
        return inner_.askNumber(text, minimum, maximum, initial);
    }
    SaveChoice askSaveChanges(const QString& text) override { return inner_.askSaveChanges(text); }
    RecoverChoice askRecover(const QString& text) override { return inner_.askRecover(text); }
    RecoverChoice askDamagedCopy(const QString& text) override { return inner_.askDamagedCopy(text); }
    void information(const QString& text) override { inner_.information(text); }
    void warning(const QString& text) override { inner_.warning(text); }
    void error(const QString& text) override;
    std::optional<QString> openFile(const FileRequest& request) override;
    QStringList openFiles(const FileRequest& request) override { return inner_.openFiles(request); }
    std::optional<QString> saveFile(const FileRequest& request) override { return inner_.saveFile(request); }
    std::optional<QColor> chooseColor(const QColor& initial) override { return inner_.chooseColor(initial); }

private:
    Prompts& inner_;
    std::optional<QString> preset_;
    RecentFiles* recent_ = nullptr;
    OpenKind kindOf_;
    struct Opened {
        QString file;
        QString kind;
    };
    std::optional<Opened> opened_;
    QObject context_;  // the deferred commit dies with the prompts
};

}  // namespace kit
