/*
 * Shows patterns 1 to 4 of the current level's header and lets a click change a cell. A click
 * draws the object at once and pushes a one-byte header change on the document; the document's
 * headerChanged signal leads back to a redraw of the cells concerned, while showYam redraws them
 * all. Each box draws into its own backing image, and painting just copies from that.
 */
#include "animed/levels/ui/yam_editor.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <utility>

#include "animed/levels/ui/level_commands.h"
#include "animed/levels/ui/level_document.h"

// The strip is kept by reference, so the image must outlive the box.
YamBox::YamBox(const QImage& objectStrip, int pattern, QWidget* parent)
    : QWidget(parent), strip_(objectStrip), pattern_(pattern), backing_(kSide, kSide, QImage::Format_RGB32) {
    setObjectName(QString("PaintBox%1").arg(pattern + 1));
    setFixedSize(kSide, kSide);
    // Tells Qt not to clear the background first, which is sound because paintEvent covers the
    // whole exposed area from the backing image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    backing_.fill(qRgb(0, 0, 0));
}

void YamBox::drawCell(int c, int r, int v) {
    scaled_.prepare(strip_, kCell);
    // The indices count from 1 and are used as they are, which leaves the margin: cell (1, 1)
    // starts at (16, 16), and cell (3, 3) ends at pixel 63 of 72. They are not checked here, and
    // the copy below writes straight into the image's memory.
    const int x0 = kCell * c, y0 = kCell * r;
    if (v >= 0 && v < scaled_.cellCount()) {
        const QRgb* src = scaled_.cell(v);
        for (int y = 0; y < kCell; ++y)
            std::memcpy(reinterpret_cast<QRgb*>(backing_.scanLine(y0 + y)) + x0, src + y * kCell, kCell * sizeof(QRgb));
    } else {
        for (int y = 0; y < kCell; ++y) {
            auto* dst = reinterpret_cast<QRgb*>(backing_.scanLine(y0 + y)) + x0;
            std::fill(dst, dst + kCell, qRgb(0, 0, 0));
        }
    }
    update(x0, y0, kCell, kCell);
}

void YamBox::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.drawImage(e->rect(), backing_, e->rect());
}

void YamBox::mousePressEvent(QMouseEvent* e) {
    if (onMousePress) onMousePress(this, e);
}

YamEditor::YamEditor(LevelDocument& document, const QImage& objectStrip, std::function<int()> selectedObject,
                     QBoxLayout* layout, QWidget* parent)
    : QObject(parent), document_(document), selectedObject_(std::move(selectedObject)) {
    for (int p = 1; p <= 4; ++p) {
        auto* box = new YamBox(objectStrip, p, parent);
        box->onMousePress = [this](YamBox* b, QMouseEvent* e) { clickBox(b, e->button(), e->position().toPoint()); };
        boxes_[static_cast<std::size_t>(p - 1)] = box;
        layout->addWidget(box);
    }
    connect(&document_, &LevelDocument::headerChanged, this, &YamEditor::headerChanged);
}

void YamEditor::showYam() {
    const levels::LevelHeader& h = document_.currentHeader();
    for (int p = 1; p <= 4; ++p)
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c) box(p)->drawCell(c, r, h.yam(p, c, r));
}

void YamEditor::clickBox(YamBox* box, Qt::MouseButton button, QPoint at) {
    // A press at (40, 20) gives column 2, row 1. The margin gives index 0 and pixels from 64 on
    // give 4 or more, both refused below.
    const int c = at.x() / YamBox::kCell, r = at.y() / YamBox::kCell;
    if (c > 3 || r > 3 || c < 1 || r < 1 || at.x() < 0 || at.y() < 0) return;
    if (button != Qt::LeftButton || document_.applying()) return;
    const int object = selectedObject_();
    // Drawn before the comparison, so a click that changes nothing still repaints the cell but
    // adds no step.
    box->drawCell(c, r, object);
    const std::uint8_t before = document_.currentHeader().yam(box->pattern(), c, r);
    const auto after = static_cast<std::uint8_t>(object);
    if (after == before) return;
    levels::LevelChange change;
    change.level = document_.currentLevel();
    change.header.push_back(
        {static_cast<std::uint16_t>(levels::LevelHeader::yamOffset(box->pattern(), c, r)), before, after});
    document_.push(new levels::YamCellCommand(document_, std::move(change)));
}

void YamEditor::headerChanged(int level, const QList<int>& offsets) {
    // The boxes show the current level only, so changes to another level's header need no drawing.
    if (level != document_.currentLevel()) return;
    const levels::LevelHeader& h = document_.currentHeader();
    for (int offset : offsets) {
        const int i = offset - levels::field::yamContents;
        if (i < 0 || i >= 4 * 9) continue;  // the boxes show patterns 1 to 4
        // A pattern takes nine bytes, column by column with the row running fastest: i = 14 gives
        // pattern 2, column 2, row 3.
        const int p = 1 + i / 9, c = 1 + (i % 9) / 3, r = 1 + i % 3;
        box(p)->drawCell(c, r, h.yam(p, c, r));
    }
}
