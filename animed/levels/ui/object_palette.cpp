#include "animed/levels/ui/object_palette.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include "animed/library/ui/drawable_library.h"

namespace {

class PaletteDelegate : public QStyledItemDelegate {
public:
    explicit PaletteDelegate(ObjectPalette* palette) : QStyledItemDelegate(palette), palette_(palette) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        painter->save();
        palette_->drawItem(*painter, index.row(), option.rect);
        if (option.state & QStyle::State_Selected) {
            // The chosen entry gets a frame, so the list shows what Image2 shows.
            painter->setPen(QPen(option.palette.highlight().color(), 2));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        }
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {32, ObjectPalette::kItemHeight};
    }

private:
    ObjectPalette* palette_;
};

}  // namespace

ObjectPalette::ObjectPalette(const TDGCImageLib& library, const QImage& objectStrip, QWidget* parent)
    : QListWidget(parent), library_(library), strip_(objectStrip) {
    setObjectName("ListBox1");
    setItemDelegate(new PaletteDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void ObjectPalette::fill(int count) {
    const QSignalBlocker block(this);
    const int keep = currentRow();
    clear();
    for (int i = 0; i < count; ++i) addItem(QString::number(i));
    if (keep >= 0 && keep < count) setCurrentRow(keep);
}

void ObjectPalette::drawItem(QPainter& painter, int i, const QRect& rect) const {
    const int image = editorImage_ ? editorImage_(i) : -1;
    if (image >= 0) {
        library_.DrawImage(painter, 0, rect.top(), image);
        return;
    }
    if (!strip_.isNull() && 32 * i + 32 <= strip_.height())
        painter.drawImage(QPoint(0, rect.top()), strip_, QRect(0, 32 * i, 32, 32));
}
