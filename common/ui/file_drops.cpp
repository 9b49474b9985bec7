/*
 * Watches a window through an event filter and hands the first local file of a drop to a callback.
 * Drags and drops go through the same URL test, so a drag shown as accepted is one whose drop
 * opens something. Events that fail the test go on to the window itself.
 */
#include "common/ui/file_drops.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace kit {

FileDrops::FileDrops(QWidget* window, std::function<void(const QString&)> open)
    : QObject(window), open_(std::move(open)) {}

FileDrops* FileDrops::install(QWidget* window, std::function<void(const QString&)> open) {
    // The window becomes the parent, so the filter lives as long as the window it watches.
    auto* drops = new FileDrops(window, std::move(open));
    window->setAcceptDrops(true);
    window->installEventFilter(drops);
    return drops;
}

QString FileDrops::fileOf(const QList<QUrl>& urls) {
    for (const QUrl& url : urls)
        if (url.isLocalFile() && !url.toLocalFile().isEmpty()) return url.toLocalFile();
    return {};
}

bool FileDrops::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (drag->mimeData()->hasUrls() && !fileOf(drag->mimeData()->urls()).isEmpty()) {
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
                return true;
            }
            break;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString file = drop->mimeData()->hasUrls() ? fileOf(drop->mimeData()->urls()) : QString();
            if (file.isEmpty()) break;
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            // The lambda keeps its own copy of the path, since the event's data is gone by then;
            // with this as context, the call is dropped if the window is destroyed first.
            QTimer::singleShot(0, this, [this, file] { open_(file); });
            return true;
        }
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kit
