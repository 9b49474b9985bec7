#pragma once
#include <QImage>
#include <QListWidget>
#include <functional>

class TDGCImageLib;

// The object palette: one 40-pixel entry per object code 0..last-1, each drawn
// as the library image that the object's animation record names as its editor image, at
// its own size, at the left edge of the entry. The entry's background is not filled.
class ObjectPalette : public QListWidget {
    Q_OBJECT
public:
    static constexpr int kItemHeight = 40;

    // editorImage(code): the library image to draw, or -1 when no animation map is known;
    // the object strip's cell is drawn then.
    ObjectPalette(const TDGCImageLib& library, const QImage& objectStrip, QWidget* parent = nullptr);
    void setEditorImage(std::function<int(int)> editorImage) { editorImage_ = std::move(editorImage); }

    // Entries 0..count-1.
    void fill(int count);
    // ListBox1DrawItem: draws entry i with its rectangle's top at y.
    void drawItem(QPainter& painter, int i, const QRect& rect) const;

private:
    const TDGCImageLib& library_;
    const QImage& strip_;
    std::function<int(int)> editorImage_;
};

class QLabel;

// The object to paint: the palette's current entry and its picture, the object's
// home image from the library or else its strip cell.
class ObjectPicker : public QObject {
    Q_OBJECT
public:
    ObjectPicker(const TDGCImageLib& library, const QImage& objectStrip, int lastObjectCode, QWidget* parent);

    ObjectPalette* palette() const { return palette_; }
    QLabel* picture() const { return picture_; }
    int selectedObject() const { return selected_; }
    // The object `code` (0..255) becomes the selected one, in the palette too.
    void selectObject(int code);
    // The palette lists codes 0..254 again (the object strip is about to be rebuilt).
    void refill();
    // The picture drawn again (the strip or the animation map changed).
    void showSelectedObject();
    // The library image an object shows in the palette (its editor image) and in the picture
    // (its home image), from the animation map; without these the strip cell is drawn.
    void setImageLookup(std::function<int(int code)> editorImage, std::function<int(int code)> homeImage);

private:
    const TDGCImageLib& library_;
    const QImage& strip_;
    int lastObjectCode_;
    ObjectPalette* palette_;
    QLabel* picture_;
    QImage pictureImage_;
    std::function<int(int)> homeImage_;
    int selected_ = 1;
};
