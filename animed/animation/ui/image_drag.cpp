#include "animed/animation/ui/image_drag.h"

#include <QMimeData>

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

}  // namespace anim
