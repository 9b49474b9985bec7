/*
 * Holds a loaded image library for display: a load keeps the file's name beside the images, and a
 * drawing request turns one entry into a 256-colour QImage through the library palette before
 * painting it. The colour table and image are built afresh for each request.
 */
#include "animed/library/DGCILib.h"

#include <QPainter>

#include "common/core/error.h"
#include "common/ui/indexed_image.h"

void TDGCImageLib::LoadFromFile(const std::string& name) {
    // Cleared first, so a load that throws leaves no name behind.
    fileName_.clear();
    images_.LoadFromFile(name);
    fileName_ = name;
}

int TDGCImageLib::TileWidth() const {
    // The width comes from entry 1, the second image, so fewer than two images give 0.
    if (Count() < 2) return 0;
    return images_.GetImageEntry(1).width();
}

void PaletteToColorTable(const imagelib::Palette& palette, QList<QRgb>& table) {
    if (table.size() < 256) table.resize(256, qRgb(0, 0, 0));
    for (int i = 1; i < 256; ++i) {
        const auto& e = palette[static_cast<std::size_t>(i)];
        table[i] = qRgb(e.red, e.green, e.blue);
    }
}

QImage MakeBitmap(const QList<QRgb>& table, const std::uint8_t* bits, int width, int height) {
    // The stride must match the padded rows in bits: a width of 5 takes 8 bytes.
    QImage img = kit::indexedImage(bits, width, height, imagelib::rowStride(width), table);
    if (img.isNull()) throw kit::Error("CreateDIBitmap failed");
    return img;
}

QImage TDGCImageLib::ImageAt(int index) const {
    if (index < 0 || index >= Count()) return {};
    const auto entry = images_.GetImageEntry(index);
    if (entry.width() <= 0 || entry.height() <= 0) return {};
    // The reader guarantees the block; an entry made otherwise must hold it too.
    if (static_cast<std::uint64_t>(entry.bits->size()) <
        static_cast<std::uint64_t>(imagelib::rowStride(entry.width())) * static_cast<std::uint64_t>(entry.height()))
        return {};
    QList<QRgb> table(256, qRgb(0, 0, 0));  // entry 0 stays black
    PaletteToColorTable(images_.Palette(), table);
    return MakeBitmap(table, entry.bits->data(), entry.width(), entry.height());
}

void TDGCImageLib::DrawImage(QPainter& canvas, int x, int y, int index) const {
    const QImage img = ImageAt(index);
    if (img.isNull()) return;
    canvas.drawImage(x, y, img);
}
