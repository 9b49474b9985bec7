#include "animed/library/ui/drawable_library.h"

#include <QPainter>
#include <cstdint>

#include "common/core/error.h"
#include "common/ui/indexed_image.h"

void TDGCImageLib::LoadFromFile(const std::string& name) {
    fileName_.clear();
    images_.LoadFromFile(name);
    fileName_ = name;
}

int TDGCImageLib::TileWidth() const {
    if (Count() < 2) return 0;
    return images_.GetImageEntry(1).width();
}

void paletteToColorTable(const imagelib::Palette& palette, QList<QRgb>& table) {
    if (table.size() < 256) table.resize(256, qRgb(0, 0, 0));
    for (int i = 1; i < 256; ++i) {
        const auto& e = palette[static_cast<std::size_t>(i)];
        table[i] = qRgb(e.red, e.green, e.blue);
    }
}

QImage makeBitmap(const QList<QRgb>& table, const std::uint8_t* bits, int width, int height) {
    QImage img = kit::indexedImage(bits, width, height, imagelib::rowStride(width), table);
    if (img.isNull()) throw kit::Error("CreateDIBitmap failed");
    return img;
}

std::optional<TDGCImages::ImageEntry> TDGCImageLib::drawableEntry(int index) const {
    if (index < 0 || index >= Count()) return std::nullopt;
    auto entry = images_.GetImageEntry(index);
    if (entry.width() <= 0 || entry.height() <= 0) return std::nullopt;
    // The reader guarantees the block; an entry made otherwise must hold it too.
    if (static_cast<std::uint64_t>(entry.bits->size()) <
        static_cast<std::uint64_t>(imagelib::rowStride(entry.width())) * static_cast<std::uint64_t>(entry.height()))
        return std::nullopt;
    return entry;
}

QList<QRgb> TDGCImageLib::colorTable() const {
    QList<QRgb> table(256, qRgb(0, 0, 0));  // entry 0 stays black
    paletteToColorTable(images_.Palette(), table);
    return table;
}

QImage TDGCImageLib::ImageAt(int index) const {
    const auto entry = drawableEntry(index);
    if (!entry) return {};
    return makeBitmap(colorTable(), entry->bits->data(), entry->width(), entry->height());
}

void TDGCImageLib::DrawImage(QPainter& canvas, int x, int y, int index) const {
    // The colours are looked up here, into a picture the canvas copies as it is: the strip,
    // the slots and the palette draw hundreds of images, and an indexed picture would be
    // converted again by every draw. The pixels are those of ImageAt.
    const auto entry = drawableEntry(index);
    if (!entry) return;
    const int width = entry->width(), height = entry->height();
    const auto stride = static_cast<std::size_t>(imagelib::rowStride(width));
    const QList<QRgb> table = colorTable();
    QImage img(width, height, QImage::Format_RGB32);
    if (img.isNull()) throw kit::Error("CreateDIBitmap failed");
    const std::uint8_t* bits = entry->bits->data();
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* from = bits + static_cast<std::size_t>(row) * stride;
        auto* to = reinterpret_cast<QRgb*>(img.scanLine(row));
        for (int col = 0; col < width; ++col) to[col] = table[from[col]];
    }
    canvas.drawImage(x, y, img);
}
