/*
 * Shows the objects that can be painted as a list and keeps track of the chosen one. A choice
 * comes from a click in the list or from a call to selectObject; both end in showSelectedObject,
 * which redraws the picture and moves the list's row to match. Signals are blocked while code
 * changes the list, so those changes do not come back as choices. Pictures come from the library
 * when a lookup gives an image number of 0 or more, otherwise from the 32-pixel cells of the
 * strip.
 */
#include "animed/levels/ui/object_palette.h"

#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <utility>

#include "animed/library/ui/drawable_library.h"

namespace {

class PaletteDelegate : public QStyledItemDelegate {
public:
    explicit PaletteDelegate(ObjectPalette* palette) : QStyledItemDelegate(palette), palette_(palette) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        painter->save();
        // The base class's paint is not called, so the item's number, kept as its text, is not
        // drawn.
        palette_->drawItem(*painter, index.row(), option.rect);
        if (option.state & QStyle::State_Selected) {
            // The chosen entry gets a frame, so the list shows what the picture of the selected object shows.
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
    // Clearing and adding items moves the current row, which would reach ObjectPicker as a new
    // selection. The old row is read before the clear and set again if it still exists: row 200 is
    // dropped when count is 100.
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
    // Cell i covers rows 32 * i to 32 * i + 31, so cell 2 needs a strip at least 96 high; a
    // shorter strip leaves the entry undrawn.
    if (!strip_.isNull() && 32 * i + 32 <= strip_.height())
        painter.drawImage(QPoint(0, rect.top()), strip_, QRect(0, 32 * i, 32, 32));
}

ObjectPicker::ObjectPicker(const TDGCImageLib& library, const QImage& objectStrip, int lastObjectCode, QWidget* parent)
    : QObject(parent), library_(library), strip_(objectStrip), lastObjectCode_(lastObjectCode) {
    pictureImage_ = QImage(32, 32, QImage::Format_RGB32);
    pictureImage_.fill(Qt::black);
    picture_ = new QLabel(parent);
    picture_->setObjectName("Image2");
    picture_->setFixedSize(32, 32);
    picture_->setPixmap(QPixmap::fromImage(pictureImage_));
    palette_ = new ObjectPalette(library, objectStrip, parent);
    connect(palette_, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list has no current entry; the selected object then stays as it
        // is.
        if (row >= 0) selectObject(row);
    });
}

void ObjectPicker::selectObject(int code) {
    // The range is that of a byte, not of the list: a code past the last entry is still selected,
    // but the list's row does not move.
    if (code < 0 || code > 255) return;
    selected_ = code;
    showSelectedObject();
}

void ObjectPicker::refill() {
    palette_->fill(std::max(lastObjectCode_, 0));
    showSelectedObject();
}

void ObjectPicker::showSelectedObject() {
    pictureImage_.fill(Qt::black);
    {
        // The inner block ends the painter before the image is turned into a pixmap.
        QPainter p(&pictureImage_);
        const int image = homeImage_ ? homeImage_(selected_) : -1;
        if (image >= 0) library_.DrawImage(p, 0, 0, image);
        else if (32 * selected_ + 32 <= strip_.height())
            p.drawImage(QPoint(0, 0), strip_, QRect(0, 32 * selected_, 32, 32));
    }
    picture_->setPixmap(QPixmap::fromImage(pictureImage_));
    if (palette_->currentRow() != selected_ && selected_ < palette_->count()) {
        // Without the blocker the row change would call selectObject, and through it this method,
        // a second time.
        const QSignalBlocker block(palette_);
        palette_->setCurrentRow(selected_);
    }
}

void ObjectPicker::setImageLookup(std::function<int(int)> editorImage, std::function<int(int)> homeImage) {
    palette_->setEditorImage(std::move(editorImage));
    homeImage_ = std::move(homeImage);
    // Entries ask for their image while being painted, so a new lookup shows up only after a
    // repaint.
    palette_->viewport()->update();
    showSelectedObject();
}
