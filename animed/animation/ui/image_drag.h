#pragma once
#include <QImage>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

class QMimeData;
class QWidget;
class TDGCImageLib;

// The image number carried by a drag between the image strip and the slot pictures.
namespace anim {

inline const QString kImageNumberMime = QStringLiteral("application/x-tilekit-image-number");

// New mime data holding the number (the caller hands it to a QDrag, which owns it).
QMimeData* imageNumberMime(int value);
// The number a drag carries; nullopt for a drag of anything else.
std::optional<int> imageNumberOf(const QMimeData* mime);

// Starts the drags of image numbers from the image strip and the slot pictures, with the
// image's picture under the pointer.
class ImageDragger {
public:
    // Runs a drag that has begun. The default is Qt's own drag (QDrag::exec); tests put a
    // runner here that delivers the drop themselves. It takes the mime data.
    using Runner = std::function<void(QWidget* source, QMimeData* mime, const QImage& picture)>;

    explicit ImageDragger(const TDGCImageLib& library);
    void setRunner(Runner runner) { runner_ = std::move(runner); }
    void startDrag(QWidget* source, int value);
    // The number the last drag carried.
    int draggedValue() const { return draggedValue_; }

private:
    const TDGCImageLib& library_;
    Runner runner_;
    int draggedValue_ = 0;
};

}  // namespace anim
