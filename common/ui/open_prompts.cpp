/*
 * Stands between a program's commands and the real prompts, to answer an open dialog in advance
 * and to list an opened file only after its open went well. openFile notes the file as pending,
 * error drops it, and commitOpened moves it to the recent list, from a zero timer or when the next
 * file to list is opened.
 */
#include "common/ui/open_prompts.h"

#include <QFileInfo>
#include <QTimer>

#include "common/ui/recent_files.h"

namespace kit {

void OpenPrompts::openWith(const QString& file, const std::function<void()>& command) {
    preset_ = file;
    // Clears the preset even if the command throws or never asks for a file, so that it cannot
    // answer a later dialog.
    struct Clear {
        std::optional<QString>& p;
        ~Clear() { p.reset(); }
    } clear{preset_};
    command();
}

void OpenPrompts::recordOpens(RecentFiles* recent, std::function<bool(const QString&)> accepts) {
    recent_ = recent;
    kindOf_ = nullptr;
    if (accepts)
        kindOf_ = [accepts = std::move(accepts)](const QString& file, const FileRequest&) -> std::optional<QString> {
            if (!accepts(file)) return std::nullopt;
            return QString();
        };
}

void OpenPrompts::recordOpensAs(RecentFiles* recent, OpenKind kindOf) {
    recent_ = recent;
    kindOf_ = std::move(kindOf);
}

std::optional<QString> OpenPrompts::openFile(const FileRequest& request) {
    std::optional<QString> file;
    if (preset_) {
        file = std::move(preset_);
        preset_.reset();
    } else {
        file = inner_.openFile(request);
    }
    if (!file || !recent_) return file;
    // An empty kind still lists the file; only nullopt keeps it off.
    const std::optional<QString> kind = kindOf_ ? kindOf_(*file, request) : QString();
    if (kind) {
        commitOpened();  // the open before this one went without an error
        opened_ = Opened{QFileInfo(*file).absoluteFilePath(), *kind};
        QTimer::singleShot(0, &context_, [this] { commitOpened(); });
    }
    return file;
}

void OpenPrompts::error(const QString& text) {
    // The open under way failed: its file is not listed.
    opened_.reset();
    inner_.error(text);
}

void OpenPrompts::commitOpened() {
    if (!opened_ || !recent_) return;
    recent_->add(opened_->file, opened_->kind);
    opened_.reset();
}

}  // namespace kit
