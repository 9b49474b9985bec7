#pragma once
#include <QString>
#include <optional>

class QMimeData;

// The image number carried by a drag between the image strip and the slot pictures.
namespace anim {

inline const QString kImageNumberMime = QStringLiteral("application/x-tilekit-image-number");

// New mime data holding the number (the caller hands it to a QDrag, which owns it).
QMimeData* imageNumberMime(int value);
// The number a drag carries; nullopt for a drag of anything else.
std::optional<int> imageNumberOf(const QMimeData* mime);

}  // namespace anim
