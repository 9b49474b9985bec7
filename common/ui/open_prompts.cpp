/*
 * Answers an open dialog from the waiting preset, or else asks the inner prompts. An accepted
 * answer is held in opened_ until the event loop turns. An error() before then drops it, so failed
 * opens stay off the list.
 */
#include "common/ui/open_prompts.h"

#include <QFileInfo>
#include <QTimer>

#include "common/ui/recent_files.h"

namespace kit {

void OpenPrompts::openWith(const QString& file, const std::function<void()>& command) {
    preset_ = file;
    // Empties the preset even if the command throws or opens no dialog, so it cannot answer a
    // later one.
    struct Clear {
        std::optional<QString>& p;
        ~Clear() { p.reset(); }
    } clear{preset_};
    command();
}

void OpenPrompts::recordOpens(RecentFiles* recent, std::function<bool(const QString&)> accepts) {
    recent_ = recent;
    accepts_ = std::move(accepts);
}

std::optional<QString> OpenPrompts::openFile(const FileRequest& request) {
    std::optional<QString> file;
    if (preset_) {
        file = std::move(preset_);
        // A moved-from optional still holds a value, so it has to be reset.
        preset_.reset();
    } else {
        file = inner_.openFile(request);
    }
    if (file && recent_ && (!accepts_ || accepts_(*file))) {
        commitOpened();  // the open before this one went without an error
        opened_ = QFileInfo(*file).absoluteFilePath();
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
    recent_->add(*opened_);
    opened_.reset();
}

}  // namespace kit
