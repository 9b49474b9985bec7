#pragma once
#include <optional>
// The image library of the editor window: the container and the component that loads it
// and draws its images.
#include <QImage>
#include <QList>
#include <QRgb>
#include <string>

#include "animed/library/core/library_container.h"

class QPainter;

class TDGCImageLib {
public:
    TDGCImageLib() = default;
    virtual ~TDGCImageLib() = default;

    TDGCImages& Images() { return images_; }
    const TDGCImages& Images() const { return images_; }

    // file name := empty; load; on success file name := name. Failures leave the
    // container empty and are thrown.
    void LoadFromFile(const std::string& name);
    const std::string& FileName() const { return fileName_; }

    int Count() const { return images_.Count(); }
    // Width of image 1 (the second image); 0 with fewer than two images.
    int TileWidth() const;

    // Draws image `index` with its top-left corner at (x, y), at its own size, every
    // pixel opaque, colour 0 black. An index outside the library draws nothing.
    void DrawImage(QPainter& canvas, int x, int y, int index) const;
    // The image as drawn by DrawImage; a null image for an index outside the library
    // or an empty image.
    QImage ImageAt(int index) const;

private:
    // Image `index` when it can be drawn: inside the library, not empty, its block whole.
    std::optional<TDGCImages::ImageEntry> drawableEntry(int index) const;
    // Colour 0 black, the others from the palette.
    QList<QRgb> colorTable() const;

    TDGCImages images_;
    std::string fileName_;
};

// Colour-table entries 1..255 from a library palette (entry 0 left as it is).
void paletteToColorTable(const imagelib::Palette& palette, QList<QRgb>& table);
// An indexed picture of width x height over a top-down block of rowStride(width) bytes a row.
// Throws kit::Error "CreateDIBitmap failed" when no picture of that size can be made.
QImage makeBitmap(const QList<QRgb>& table, const std::uint8_t* bits, int width, int height);
