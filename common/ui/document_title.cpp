#include "common/ui/document_title.h"

#include <QFileInfo>
#include <QWidget>

#include "common/ui/document_state.h"

namespace kit {

namespace {

// "[*]" in a title is the modified mark; one that is part of a file name is doubled, which the
// title shows as it stands.
QString shownName(const QString& fileName) { return QFileInfo(fileName).fileName().replace("[*]", "[*][*]"); }

}  // namespace

QString documentTitle(const QString& fileName, const QString& caption) {
    const QString name = fileName.isEmpty() ? QString("Untitled") : shownName(fileName);
    return name + "[*] - " + caption;
}

QString sourceTitle(const QString& fileName, const QString& caption) {
    if (fileName.isEmpty()) return caption;
    return shownName(fileName) + " - " + caption;
}

DocumentTitle::DocumentTitle(QWidget* window, QString caption)
    : QObject(window), window_(window), caption_(std::move(caption)) {
    update();
}

void DocumentTitle::follow(const DocumentState* document) {
    if (document == document_ && document) return;
    disconnect(watch_);
    document_ = document;
    if (document) watch_ = connect(document, &DocumentState::fileNameChanged, this, [this] { update(); });
    update();
}

void DocumentTitle::update() {
    window_->setWindowTitle(document_ ? documentTitle(document_->fileName(), caption_) : caption_ + "[*]");
}

}  // namespace kit
