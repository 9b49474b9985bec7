#pragma once
#include <QImage>
#include <QListWidget>
#include <functional>

class TDGCImageLib;

// The object palette (ListBox1): one 40-pixel entry per object code 0..last-1, each drawn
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
