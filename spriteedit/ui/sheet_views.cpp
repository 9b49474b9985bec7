/*
 * Turns cells of palette indices into RGB32 pixels and shows such a picture in a widget that
 * passes on the mouse. Colours are looked up in a 256-entry table built from the sheet's palette,
 * either for a single cell or for the whole map. The map renderer compares each cell with the copy
 * it drew last and expands just those that differ, unless something that affects the whole picture
 * has changed. The picture box scales its image by whole factors when painting and sends its mouse
 * events out as signals, whose order its listeners may build on.
 */
#include "spriteedit/ui/sheet_views.h"

#include <QMouseEvent>
#include <QPainter>
#include <cstring>

namespace spriteedit {

QList<QRgb> sheetColours(const SpriteSheet& sheet) {
    QList<QRgb> t(256);
    for (int i = 0; i < 256; ++i) {
        const kit::Rgb& c = sheet.palette[static_cast<std::size_t>(i)];
        t[i] = qRgb(c.r, c.g, c.b);
    }
    return t;
}

// The caller must make sure that the square of cellSize pixels at (x0, y0) lies inside target, as
// nothing is clipped here.
void expandCell(QImage& target, int x0, int y0, const CellBuffer& cell, int cellSize, const QList<QRgb>& colours) {
    const QRgb* table = colours.constData();
    for (int y = 0; y < cellSize; ++y) {
        auto* line = reinterpret_cast<QRgb*>(target.scanLine(y0 + y)) + x0;
        // Rows in a cell's buffer lie kBufferSide apart whatever the cell size, so stepping by
        // cellSize would shear a cell smaller than the buffer.
        const std::uint8_t* src = cell.data() + y * kBufferSide;
        for (int x = 0; x < cellSize; ++x) line[x] = table[src[x]];
    }
}

QImage cellPicture(const CellBuffer& cell, int cellSize, const QList<QRgb>& colours) {
    QImage img(cellSize, cellSize, QImage::Format_RGB32);
    expandCell(img, 0, 0, cell, cellSize, colours);
    return img;
}

namespace {

// Stands in for every cell before a load, so the renderer needs no separate path for an empty
// sheet.
const CellBuffer kEmptyCell{};

const CellBuffer& cellOf(const SpriteSheet& sheet, int n) {
    return sheet.loaded ? sheet.cells[static_cast<std::size_t>(n)] : kEmptyCell;
}

// The sprite map's pixels, where the cells are expanded into.
struct MapBits {
    uchar* bits;
    std::size_t stride;
    int cellSize;

    // Address of the cell's top left pixel. With 20 columns and 16-pixel cells, cell 23 is in row
    // 1, column 3: 16 strides down and 48 pixels right.
    uchar* corner(int n) const {
        return bits + static_cast<std::size_t>((n / kColumns) * cellSize) * stride +
               static_cast<std::size_t>((n % kColumns) * cellSize) * sizeof(QRgb);
    }
};

// The grid lines of a cell just drawn, along its top and left edge (while its rows are still
// in the cache).
void drawGridEdges(uchar* corner, std::size_t stride, int cs) {
    const QRgb red = qRgb(255, 0, 0);
    auto* top = reinterpret_cast<QRgb*>(corner);
    for (int x = 0; x < cs; ++x) top[x] = red;
    // Starts at row 1 because the top line has already coloured the corner pixel.
    for (int y = 1; y < cs; ++y) reinterpret_cast<QRgb*>(corner + static_cast<std::size_t>(y) * stride)[0] = red;
}

// Each listed cell through the table into the map, one lookup a pixel; what was drawn is
// remembered in drawn.
template <int CS>
void expandCells(const MapBits& map, const SpriteSheet& sheet, const std::vector<int>& which, const QRgb* table,
                 bool grid, std::vector<CellBuffer>& drawn) {
    for (const int n : which) {
        const CellBuffer& cell = cellOf(sheet, n);
        uchar* corner = map.corner(n);
        for (int y = 0; y < CS; ++y) {
            auto* out = reinterpret_cast<QRgb*>(corner + static_cast<std::size_t>(y) * map.stride);
            const std::uint8_t* src = cell.data() + y * kBufferSide;
            for (int x = 0; x < CS; ++x) out[x] = table[src[x]];
        }
        if (grid) drawGridEdges(corner, map.stride, CS);
        drawn[static_cast<std::size_t>(n)] = cell;
    }
}

}  // namespace

void renderSpriteMap(QImage& target, const SpriteSheet& sheet, bool grid) {
    // A new renderer holds nothing valid, so this draws every cell.
    SpriteMapRenderer r;
    r.render(target, sheet, grid);
}

void SpriteMapRenderer::render(QImage& target, const SpriteSheet& sheet, bool grid) {
    const int cs = sheet.cellSize;
    const QSize size(kColumns * cs, kRows * cs);
    if (target.size() != size || target.format() != QImage::Format_RGB32) {
        // The new image has undefined pixels, so no cell may be skipped as already drawn.
        target = QImage(size, QImage::Format_RGB32);
        valid_ = false;
    }
    // Each of these alters pixels without altering a cell's indices, so the cell comparison below
    // would miss it. Turning the grid off, for example, needs every cell redrawn to remove the red
    // lines.
    if (cs != cellSize_ || sheet.loaded != loaded_ || grid != grid_ || sheet.palette != palette_) valid_ = false;
    QRgb table[256];
    for (int i = 0; i < 256; ++i) {
        const kit::Rgb& c = sheet.palette[static_cast<std::size_t>(i)];
        table[i] = sheet.loaded ? qRgb(c.r, c.g, c.b) : qRgb(0, 0, 0);
    }
    // Must have its full size before the expansion, which stores each drawn cell at its own index.
    if (drawn_.size() != static_cast<std::size_t>(kCellCount)) drawn_.assign(kCellCount, CellBuffer{});
    changed_.clear();
    for (int n = 0; n < kCellCount; ++n)
        if (!valid_ || cellOf(sheet, n) != drawn_[static_cast<std::size_t>(n)]) changed_.push_back(n);

    // bits() detaches the image if its data is shared, so the pointer is taken once, after any
    // replacement of target, and holds for this render.
    const MapBits map{target.bits(), static_cast<std::size_t>(target.bytesPerLine()), cs};
    // The size is a template argument, giving the inner loops constant bounds. Any size other than
    // 32 is drawn as 16, so a further cell size would need its own branch.
    if (cs == 32) expandCells<32>(map, sheet, changed_, table, grid, drawn_);
    else expandCells<16>(map, sheet, changed_, table, grid, drawn_);
    cellSize_ = cs;
    loaded_ = sheet.loaded;
    grid_ = grid;
    palette_ = sheet.palette;
    valid_ = true;
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends moves only while a button is down, and hovering would go
    // unreported.
    setMouseTracking(true);
    // Qt then skips erasing the background, which obliges paintEvent to cover the whole widget;
    // its black fill does so.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(QImage picture) {
    picture_ = std::move(picture);
    update();
}

void PictureBox::updatePictureRect(const QRect& r) {
    if (picture_.isNull()) return;
    const int fx = width() / std::max(1, picture_.width()), fy = height() / std::max(1, picture_.height());
    // Scales from picture to widget pixels: a 16-pixel picture in a 160-pixel box has a factor of
    // 10, so the pixel at (3, 2) repaints the square from (30, 20), 10 wide and high.
    update(QRect(r.x() * fx, r.y() * fy, r.width() * fx, r.height() * fy));
}

void PictureBox::setPixelGrid(bool on) {
    grid_ = on;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0));
    if (picture_.isNull()) return;
    // Whole multiples of the picture, so a pixel is a square of f screen pixels.
    const int fx = std::max(1, width() / picture_.width()), fy = std::max(1, height() / picture_.height());
    p.drawImage(QRect(0, 0, picture_.width() * fx, picture_.height() * fy), picture_);
    if (!grid_ || fx < kGridScale || fy < kGridScale) return;
    // A grey line along the top and the left of every pixel, seen on dark and light colours alike.
    p.setPen(QColor(128, 128, 128));
    for (int x = 0; x <= picture_.width(); ++x) p.drawLine(x * fx, 0, x * fx, picture_.height() * fy);
    for (int y = 0; y <= picture_.height(); ++y) p.drawLine(0, y * fy, picture_.width() * fx, y * fy);
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    pressedHere_ = true;
    emit pressed(e->position().toPoint(), e->button());
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) { emit moved(e->position().toPoint()); }

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    // Goes out before clicked, so a listener can settle a drag on release and then ignore the
    // click that follows.
    emit released(pos, e->button());
    if (pressedHere_ && rect().contains(pos)) emit clicked(pos);
    pressedHere_ = false;
}

}  // namespace spriteedit
