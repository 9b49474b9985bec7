/*
 * Lays out the painting tools in a narrow column and keeps the current colour as an index into the
 * sheet's 256-entry palette. That index is set by pressing an entry in the palette view or by
 * picking a pixel of the cell, and both ways refresh the two swatches. Pick mode is a flag
 * mirrored by the checkable button; a successful pick ends it. Clearing and reverting go straight
 * to the document, which is held by reference and must outlive the panel.
 */
#include "spriteedit/ui/paint_panel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <optional>

#include "spriteedit/ui/cell_view.h"
#include "spriteedit/ui/sheet_document.h"

namespace spriteedit {

namespace {

// The palette view's entries: 8 columns of 32, 12 x 8 pixels each, down the first column first.
constexpr int kEntryWidth = 12, kEntryHeight = 8, kEntriesDown = 32;

// Entries run down the columns: (13, 9) lies in column 1, row 1, which is entry 1 * 32 + 1 = 33.
// The bounds are tested before dividing because integer division rounds toward zero, so x = -5
// would otherwise pass as column 0. The view is 99 pixels wide but the entries cover 96, so x from
// 96 up gives nothing.
std::optional<int> entryAt(QPoint pos) {
    if (pos.x() < 0 || pos.y() < 0 || pos.x() >= 8 * kEntryWidth || pos.y() >= kEntriesDown * kEntryHeight)
        return std::nullopt;
    return (pos.x() / kEntryWidth) * kEntriesDown + pos.y() / kEntryHeight;
}

}  // namespace

PaintPanel::PaintPanel(SheetDocument& document, CellView& view, QWidget* parent)
    : QWidget(parent), document_(document) {
    setFixedWidth(105);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 4, 3, 4);
    layout->addWidget(new QLabel("Zoom", this));
    auto* zoom = new QSlider(Qt::Horizontal, this);
    zoom->setObjectName("TrackBar1");
    zoom->setRange(0, CellView::kMaxZoom);
    zoom->setSingleStep(1);
    zoom->setPageStep(1);
    layout->addWidget(zoom);
    // Slider and view drive each other. The echo dies out because QSlider emits valueChanged only
    // when its value really changes.
    connect(zoom, &QSlider::valueChanged, &view, &CellView::setZoom);
    connect(&view, &CellView::zoomChanged, zoom, &QSlider::setValue);
    zoom->setValue(view.zoom());

    auto* row = new QHBoxLayout;
    for (auto [swatch, name] : {std::pair{&shape1_, "Shape1"}, std::pair{&shape2_, "Shape2"}}) {
        *swatch = new QLabel(this);
        (*swatch)->setObjectName(name);
        (*swatch)->setFixedSize(40, 24);
        (*swatch)->setFrameStyle(QFrame::Box);
        (*swatch)->setAlignment(Qt::AlignCenter);
        (*swatch)->setAutoFillBackground(true);
        row->addWidget(*swatch);
    }
    layout->addLayout(row);
    auto* clear = new QPushButton("Clear", this);
    clear->setObjectName("ClearBtn");
    auto* revert = new QPushButton("Revert", this);
    revert->setObjectName("Revert");
    pickButton_ = new QPushButton("Pick Color", this);
    pickButton_->setObjectName("Button4");
    pickButton_->setCheckable(true);
    for (QPushButton* b : {clear, revert, pickButton_}) layout->addWidget(b);
    layout->addStretch();
    paletteView_ = new PictureBox(this);
    paletteView_->setObjectName("Image1");
    paletteView_->setFixedSize(99, 256);
    layout->addWidget(paletteView_);

    connect(clear, &QPushButton::clicked, &document_, &SheetDocument::clearCell);
    connect(revert, &QPushButton::clicked, &document_, &SheetDocument::revertCell);
    connect(pickButton_, &QPushButton::clicked, this, [this] { togglePicking(); });
    connect(paletteView_, &PictureBox::pressed, this, [this](QPoint p, Qt::MouseButton) { chooseEntryAt(p); });
    connect(paletteView_, &PictureBox::moved, this, [this](QPoint p) { previewEntryAt(p); });
    connect(&document_, &SheetDocument::sheetReplaced, this, [this] { drawPalette(); });
    for (QLabel* s : {shape1_, shape2_}) setSwatch(s, 0);
    drawPalette();
}

// On a click Qt has already flipped the checkable button, so setChecked() changes nothing; on a
// direct call it brings the button into line. It emits no clicked(), so this is not entered again.
void PaintPanel::togglePicking() {
    picking_ = !picking_;
    pickButton_->setChecked(picking_);
}

void PaintPanel::pickAt(kit::grid::Point pixel) {
    const int cs = document_.sheet().cellSize;
    // A pixel outside the cell leaves pick mode on, so the user can try again.
    if (!kit::grid::Size{cs, cs}.contains(pixel)) return;
    currentColour_ = at(document_.sheet().working, pixel.x, pixel.y);
    setSwatch(shape1_, currentColour_);
    setSwatch(shape2_, currentColour_);
    picking_ = false;
    pickButton_->setChecked(false);
}

void PaintPanel::chooseEntryAt(QPoint pos) {
    // Any button: there is one current colour.
    const std::optional<int> entry = entryAt(pos);
    if (!entry) return;
    currentColour_ = *entry;
    setSwatch(shape1_, currentColour_);
    setSwatch(shape2_, currentColour_);
}

// Changes the first swatch alone: the second goes on showing the chosen entry, and currentColour_
// is untouched.
void PaintPanel::previewEntryAt(QPoint pos) {
    if (const std::optional<int> entry = entryAt(pos)) setSwatch(shape1_, *entry);
}

void PaintPanel::drawPalette() {
    QImage img(99, 256, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the 3 columns right of the entries are never
    // painted over, so they need the background here.
    img.fill(paletteView_->palette().color(QPalette::Window).rgb());
    QPainter p(&img);
    for (int i = 0; i < 256; ++i) {
        const kit::Rgb& c = document_.sheet().palette[static_cast<std::size_t>(i)];
        // The reverse of entryAt(): entry 33 is drawn at (12, 8). Both must change together, or a
        // press would choose a different entry from the one under the pointer.
        p.fillRect((i / kEntriesDown) * kEntryWidth, (i % kEntriesDown) * kEntryHeight, kEntryWidth, kEntryHeight,
                   QColor(c.r, c.g, c.b));
    }
    // The painter must let go of the image before it is moved away.
    p.end();
    paletteView_->setPicture(std::move(img));
}

// The entry is not checked, so callers must pass an index within the palette, 0 to 255.
void PaintPanel::setSwatch(QLabel* swatch, int entry) {
    const kit::Rgb& c = document_.sheet().palette[static_cast<std::size_t>(entry)];
    QPalette pal = swatch->palette();
    pal.setColor(QPalette::Window, QColor(c.r, c.g, c.b));
    // The number in black on light colours, in white on dark ones.
    const int light = (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
    // The weights add up to 1000, so light stays within 0 to 255. Pure green gives 149 and a black
    // number, pure red 76 and a white one.
    pal.setColor(QPalette::WindowText, light >= 128 ? Qt::black : Qt::white);
    swatch->setPalette(pal);
    swatch->setText(QString::number(entry));
}

}  // namespace spriteedit
