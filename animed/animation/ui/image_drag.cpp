/*
 * Carries an image number through Qt drag and drop as decimal text under a private mime type.
 * ImageDragger packs the number and hands it to its runner with the picture, and drop targets
 * unpack it with imageNumberOf.
 */
#include "animed/animation/ui/image_drag.h"

#include <QDrag>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

#include "animed/library/ui/drawable_library.h"

namespace anim {

QMimeData* imageNumberMime(int value) {
    auto* mime = new QMimeData;
    mime->setData(kImageNumberMime, QByteArray::number(value));
    return mime;
}

std::optional<int> imageNumberOf(const QMimeData* mime) {
    if (!mime || !mime->hasFormat(kImageNumberMime)) return std::nullopt;
    bool ok = false;
    const int v = mime->data(kImageNumberMime).toInt(&ok);
    if (!ok) return std::nullopt;
    return v;
}

ImageDragger::ImageDragger(const TDGCImageLib& library) : library_(library) {
    runner_ = [](QWidget* source, QMimeData* mime, const QImage& picture) {
        auto* drag = new QDrag(source);
        drag->setMimeData(mime);
        if (!picture.isNull()) drag->setPixmap(QPixmap::fromImage(picture));
        drag->exec(Qt::CopyAction);
    };
}

void ImageDragger::startDrag(QWidget* source, int value) {
    // Set before the runner is called, because the default runner blocks in exec until the drop is
    // over.
    draggedValue_ = value;
    if (runner_) runner_(source, imageNumberMime(value), library_.ImageAt(value));
}

}  // namespace anim
