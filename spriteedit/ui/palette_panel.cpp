/*
 * Turns pointer positions over the palette picture, and pixels picked from the sheet's working
 * copy, into one current colour number from 0 to 255. A press in the picture or a successful pick
 * sets that number and both swatches, while a plain move changes the left swatch alone. Colours
 * are read from the document's sheet at each drawing, and the picture is drawn again when the
 * document reports a replaced sheet.
 */
#include "spriteedit/ui/palette_panel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <optional>

#include "spriteedit/ui/sheet_document.h"

namespace spriteedit {

namespace {

// The palette view's entries: 8 columns of 32, 12 x 8 pixels each, down the first column first.
constexpr int kEntryWidth = 12, kEntryHeight = 8, kEntriesDown = 32;

std::optional<int> entryAt(QPoint pos) {
    if (pos.x() < 0 || pos.y() < 0 || pos.x() >= 8 * kEntryWidth || pos.y() >= kEntriesDown * kEntryHeight)
        return std::nullopt;
    // Position (17, 19) gives 17 / 12 = column 1 and 19 / 8 = row 2, so entry 1 * 32 + 2 = 34.
    return (pos.x() / kEntryWidth) * kEntriesDown + pos.y() / kEntryHeight;
}

}  // namespace

PalettePanel::PalettePanel(SheetDocument& document, QWidget* parent)
    : QObject(parent), document_(document), swatches_(new QWidget(parent)) {
    auto* row = new QHBoxLayout(swatches_);
    row->setContentsMargins(0, 0, 0, 0);
    for (auto [swatch, name] : {std::pair{&shape1_, "Shape1"}, std::pair{&shape2_, "Shape2"}}) {
        *swatch = new QFrame(swatches_);
        (*swatch)->setObjectName(name);
        (*swatch)->setFixedSize(40, 24);
        (*swatch)->setFrameStyle(QFrame::Box);
        (*swatch)->setAutoFillBackground(true);
        row->addWidget(*swatch);
    }
    paletteView_ = new PictureBox(parent);
    paletteView_->setObjectName("Image1");
    // The eight columns take 96 of the 99 pixels; the 3 on the right belong to no entry, and
    // entryAt() returns nothing there.
    paletteView_->setFixedSize(99, 256);
    pickButton_ = new QPushButton("Pick Color", parent);
    pickButton_->setObjectName("Button4");
    pickButton_->setCheckable(true);

    connect(pickButton_, &QPushButton::clicked, this, [this] { togglePicking(); });
    connect(paletteView_, &PictureBox::pressed, this, [this](QPoint p, Qt::MouseButton) { chooseEntryAt(p); });
    connect(paletteView_, &PictureBox::moved, this, [this](QPoint p) { previewEntryAt(p); });
    connect(&document_, &SheetDocument::sheetReplaced, this, [this] { drawPalette(); });
    for (QFrame* s : {shape1_, shape2_}) setSwatch(s, 0);
    drawPalette();
}

void PalettePanel::togglePicking() {
    picking_ = !picking_;
    // Needed when the call comes from elsewhere than the button. setChecked() does not emit
    // clicked(), so the mode is not toggled back.
    pickButton_->setChecked(picking_);
}

void PalettePanel::pickAt(kit::grid::Point pixel) {
    const int cs = document_.sheet().cellSize;
    // The limit is the cell's size, not the buffer's: with 16-pixel cells x = 16 is refused, and
    // pick mode stays on.
    if (!kit::grid::Size{cs, cs}.contains(pixel)) return;
    currentColour_ = at(document_.sheet().working, pixel.x, pixel.y);
    setSwatch(shape1_, currentColour_);
    setSwatch(shape2_, currentColour_);
    picking_ = false;
    pickButton_->setChecked(false);
}

void PalettePanel::chooseEntryAt(QPoint pos) {
    // Any button: there is one current colour.
    const std::optional<int> entry = entryAt(pos);
    if (!entry) return;
    currentColour_ = *entry;
    setSwatch(shape1_, currentColour_);
    setSwatch(shape2_, currentColour_);
}

void PalettePanel::previewEntryAt(QPoint pos) {
    if (const std::optional<int> entry = entryAt(pos)) setSwatch(shape1_, *entry);
}

void PalettePanel::drawPalette() {
    QImage img(99, 256, QImage::Format_RGB32);
    img.fill(paletteView_->palette().color(QPalette::Window).rgb());
    QPainter p(&img);
    for (int i = 0; i < 256; ++i) {
        const kit::Rgb& c = document_.sheet().palette[static_cast<std::size_t>(i)];
        p.fillRect((i / kEntriesDown) * kEntryWidth, (i % kEntriesDown) * kEntryHeight, kEntryWidth, kEntryHeight,
                   QColor(c.r, c.g, c.b));
    }
    // The painter must let go of the image before the image is moved away.
    p.end();
    paletteView_->setPicture(std::move(img));
}

void PalettePanel::setSwatch(QFrame* swatch, int entry) {
    const kit::Rgb& c = document_.sheet().palette[static_cast<std::size_t>(entry)];
    QPalette pal = swatch->palette();
    pal.setColor(QPalette::Window, QColor(c.r, c.g, c.b));
    swatch->setPalette(pal);
}

}  // namespace spriteedit
