/*
 * Draws the editor image of each record into one tall strip of 32-pixel cells. The map overload
 * only gathers the image numbers and passes them on; the other draws all pictures first and then,
 * at tile size 16, enlarges each cell in place.
 */
#include "animed/animation/ui/object_strip.h"

#include <QPainter>
#include <algorithm>

#include "animed/library/ui/drawable_library.h"

namespace anim {

EditorImages editorImages(const AnimationMap& map) {
    EditorImages images{};
    for (std::size_t c = 0; c < images.size(); ++c) images[c] = map.records[c].imageSlots[kEditorSlot];
    return images;
}

QImage buildObjectStrip(const TDGCImageLib& library, const AnimationMap& map, int lastObjectCode, int tileSize) {
    return buildObjectStrip(library, editorImages(map), lastObjectCode, tileSize);
}

QImage buildObjectStrip(const TDGCImageLib& library, const EditorImages& editorImages, int lastObjectCode,
                        int tileSize) {
    // At least one cell, since a height of 0 would give a null image, and never an index past the
    // array.
    lastObjectCode = std::clamp(lastObjectCode, 1, kRecordCount - 1);
    QImage strip(32, 32 * lastObjectCode, QImage::Format_RGB32);
    strip.fill(Qt::black);
    {
        // The painter's scope ends before the pixels are accessed directly below.
        QPainter p(&strip);
        for (int c = 0; c < lastObjectCode; ++c)
            library.DrawImage(p, 0, 32 * c, editorImages[static_cast<std::size_t>(c)]);
    }
    if (tileSize == 16) {
        for (int c = 0; c < lastObjectCode; ++c) {
            // Bottom-up, right to left: each 2 x 2 block lands at or after its source pixel,
            // so no source is overwritten before it is read.
            for (int y = 15; y >= 0; --y) {
                const QRgb* src = reinterpret_cast<const QRgb*>(strip.constScanLine(32 * c + y));
                QRgb row[16];
                // For y = 0 the source line is also the first target line, so it is read from a
                // copy.
                std::copy(src, src + 16, row);
                QRgb* d0 = reinterpret_cast<QRgb*>(strip.scanLine(32 * c + 2 * y));
                QRgb* d1 = reinterpret_cast<QRgb*>(strip.scanLine(32 * c + 2 * y + 1));
                for (int x = 0; x < 16; ++x) {
                    d0[2 * x] = d0[2 * x + 1] = row[x];
                    d1[2 * x] = d1[2 * x + 1] = row[x];
                }
            }
        }
    }
    return strip;
}

}  // namespace anim
