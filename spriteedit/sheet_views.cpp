#include "spriteedit/sheet_views.h"

#include <QMouseEvent>
#include <QPainter>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace spriteedit {

QList<QRgb> sheetColours(const SpriteSheet& sheet) {
    QList<QRgb> t(256);
    for (int i = 0; i < 256; ++i) {
        const kit::Rgb& c = sheet.palette[static_cast<std::size_t>(i)];
        t[i] = qRgb(c.r, c.g, c.b);
    }
    return t;
}

// Nothing is clipped: the whole cell must fit into target at (x0, y0).
void expandCell(QImage& target, int x0, int y0, const CellBuffer& cell, int cellSize, const QList<QRgb>& colours) {
    const QRgb* table = colours.constData();
    for (int y = 0; y < cellSize; ++y) {
        auto* line = reinterpret_cast<QRgb*>(target.scanLine(y0 + y)) + x0;
        // Rows lie kBufferSide apart whatever the cell size, so a smaller cell uses the top left
        // corner of its buffer.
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

const CellBuffer kEmptyCell{};

// Returned by reference to spare a copy of the buffer; before a load every n gives the same empty
// cell.
const CellBuffer& cellOf(const SpriteSheet& sheet, int n) {
    return sheet.loaded ? sheet.cells[static_cast<std::size_t>(n)] : kEmptyCell;
}

// The sprite map's pixels, where the cells are expanded into.
struct MapBits {
    uchar* bits;
    std::size_t stride;
    int cellSize;

    // Address of the cell's top left pixel. For 16-pixel cells, cell 45 is column 5 of row 2: 32
    // lines down and 80 pixels, or 320 bytes, in.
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
    // Starts at 1 because the top line has already coloured the corner.
    for (int y = 1; y < cs; ++y) reinterpret_cast<QRgb*>(corner + static_cast<std::size_t>(y) * stride)[0] = red;
}

// Each listed cell through the table into the map, one lookup a pixel; what was drawn is
// remembered in drawn.
template <int CS>
void expandPortable(const MapBits& map, const SpriteSheet& sheet, const std::vector<int>& which, const QRgb* table,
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

#if defined(__x86_64__) && defined(__GNUC__)
#define SPRITEEDIT_VECTOR_CODE 1

#define SPRITEEDIT_VECTOR_TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi")))

// A byte of the 256 colours (blue, green or red), 64 entries a register.
struct Plane {
    __m512i t0, t1, t2, t3;
};

// The 256 colours as planes, with what putPixels needs besides.
struct VectorTable {
    Plane blue, green, red;
    __m512i alpha, order;
};

SPRITEEDIT_VECTOR_TARGET __attribute__((always_inline)) inline Plane loadPlane(const std::uint8_t* bytes) {
    return {_mm512_load_si512(bytes), _mm512_load_si512(bytes + 64), _mm512_load_si512(bytes + 128),
            _mm512_load_si512(bytes + 192)};
}

// One channel of 64 pixels. A two-register byte permute looks up 128 entries, so one serves
// indices 0..127 and one 128..255, and the top bit of each index (high) picks between them.
SPRITEEDIT_VECTOR_TARGET __attribute__((always_inline)) inline __m512i channel(const Plane& p, __m512i idx,
                                                                               __mmask64 high) {
    return _mm512_mask_blend_epi8(high, _mm512_permutex2var_epi8(p.t0, idx, p.t1),
                                  _mm512_permutex2var_epi8(p.t2, idx, p.t3));
}

// The 64 pixels of the indices raw, as four 16-pixel rows at row0..row3. Unpacking blue with
// green and red with the alpha byte, then the two results word by word, builds the pixels;
// the unpacks stay inside 128-bit lanes, so the indices are first reordered (a 4 x 4
// transpose of 4-byte groups) for the j-th result to hold the pixels of indices 16j..16j+15
// in order.
SPRITEEDIT_VECTOR_TARGET __attribute__((always_inline)) inline void putPixels(const VectorTable& t, __m512i raw,
                                                                              uchar* row0, uchar* row1, uchar* row2,
                                                                              uchar* row3) {
    const __m512i idx = _mm512_maskz_permutexvar_epi32(0xFFFF, t.order, raw);
    const __mmask64 high = _mm512_movepi8_mask(idx);
    const __m512i b = channel(t.blue, idx, high), g = channel(t.green, idx, high), r = channel(t.red, idx, high);
    const __m512i bgLow = _mm512_unpacklo_epi8(b, g), bgHigh = _mm512_unpackhi_epi8(b, g);
    const __m512i raLow = _mm512_unpacklo_epi8(r, t.alpha), raHigh = _mm512_unpackhi_epi8(r, t.alpha);
    _mm512_storeu_si512(row0, _mm512_unpacklo_epi16(bgLow, raLow));
    _mm512_storeu_si512(row1, _mm512_unpackhi_epi16(bgLow, raLow));
    _mm512_storeu_si512(row2, _mm512_unpacklo_epi16(bgHigh, raHigh));
    _mm512_storeu_si512(row3, _mm512_unpackhi_epi16(bgHigh, raHigh));
}

SPRITEEDIT_VECTOR_TARGET __attribute__((always_inline)) inline __m128i cellRow(const std::uint8_t* cell, int y) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(cell + y * kBufferSide));
}

// expandPortable with 64 palette indices at once: two rows of a 32-pixel cell, or four of a
// 16-pixel one. Every colour of the table is opaque (alpha 255).
SPRITEEDIT_VECTOR_TARGET void expandVector(const MapBits& map, const SpriteSheet& sheet, const std::vector<int>& which,
                                           const QRgb* table, bool grid, std::vector<CellBuffer>& drawn) {
    alignas(64) std::uint8_t bytes[3][256];
    for (int i = 0; i < 256; ++i) {
        bytes[0][i] = static_cast<std::uint8_t>(qBlue(table[i]));
        bytes[1][i] = static_cast<std::uint8_t>(qGreen(table[i]));
        bytes[2][i] = static_cast<std::uint8_t>(qRed(table[i]));
    }
    const VectorTable t{loadPlane(bytes[0]), loadPlane(bytes[1]), loadPlane(bytes[2]),
                        _mm512_set1_epi8(static_cast<char>(0xFF)),
                        _mm512_setr_epi32(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15)};
    const std::size_t stride = map.stride;
    const int cs = map.cellSize;
    for (const int n : which) {
        const std::uint8_t* src = cellOf(sheet, n).data();
        std::uint8_t* seen = drawn[static_cast<std::size_t>(n)].data();
        uchar* corner = map.corner(n);
        if (cs == 32) {
            for (int y = 0; y < 32; y += 2) {
                const __m512i raw = _mm512_loadu_si512(src + y * kBufferSide);
                _mm512_storeu_si512(seen + y * kBufferSide, raw);
                uchar* row = corner + static_cast<std::size_t>(y) * stride;
                putPixels(t, raw, row, row + 64, row + stride, row + stride + 64);
            }
        } else {
            for (int y = 0; y < 16; y += 4) {
                __m512i raw = _mm512_zextsi128_si512(cellRow(src, y));
                raw = _mm512_inserti32x4(raw, cellRow(src, y + 1), 1);
                raw = _mm512_inserti32x4(raw, cellRow(src, y + 2), 2);
                raw = _mm512_inserti32x4(raw, cellRow(src, y + 3), 3);
                uchar* row = corner + static_cast<std::size_t>(y) * stride;
                putPixels(t, raw, row, row + stride, row + 2 * stride, row + 3 * stride);
            }
            std::memcpy(seen, src, sizeof(CellBuffer));
        }
        if (grid) drawGridEdges(corner, stride, cs);
    }
}
#endif

}  // namespace

bool SpriteMapRenderer::vectorCodeAvailable() {
#ifdef SPRITEEDIT_VECTOR_CODE
    static const bool available = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vbmi");
    }();
    return available;
#else
    return false;
#endif
}

void renderSpriteMap(QImage& target, const SpriteSheet& sheet, bool grid) {
    // A new renderer has nothing valid to build on, so this draws every cell.
    SpriteMapRenderer r;
    r.render(target, sheet, grid);
}

void SpriteMapRenderer::render(QImage& target, const SpriteSheet& sheet, bool grid) {
    const int cs = sheet.cellSize;
    const QSize size(kColumns * cs, kRows * cs);
    if (target.size() != size || target.format() != QImage::Format_RGB32) {
        target = QImage(size, QImage::Format_RGB32);
        valid_ = false;
    }
    if (cs != cellSize_ || sheet.loaded != loaded_ || grid != grid_ || sheet.palette != palette_) valid_ = false;
    QRgb table[256];
    for (int i = 0; i < 256; ++i) {
        const kit::Rgb& c = sheet.palette[static_cast<std::size_t>(i)];
        table[i] = sheet.loaded ? qRgb(c.r, c.g, c.b) : qRgb(0, 0, 0);
    }
    if (drawn_.size() != static_cast<std::size_t>(kCellCount)) drawn_.assign(kCellCount, CellBuffer{});
    changed_.clear();
    for (int n = 0; n < kCellCount; ++n)
        if (!valid_ || cellOf(sheet, n) != drawn_[static_cast<std::size_t>(n)]) changed_.push_back(n);

    const MapBits map{target.bits(), static_cast<std::size_t>(target.bytesPerLine()), cs};
#ifdef SPRITEEDIT_VECTOR_CODE
    if (vector_) {
        expandVector(map, sheet, changed_, table, grid, drawn_);
    } else
#endif
    {
        if (cs == 32) expandPortable<32>(map, sheet, changed_, table, grid, drawn_);
        else expandPortable<16>(map, sheet, changed_, table, grid, drawn_);
    }
    cellSize_ = cs;
    loaded_ = sheet.loaded;
    grid_ = grid;
    palette_ = sheet.palette;
    valid_ = true;
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // Without tracking Qt sends moves only while a button is held, and hovering would go
    // unreported.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(QImage picture) {
    picture_ = std::move(picture);
    update();
}

void PictureBox::updatePictureRect(const QRect& r) {
    if (picture_.isNull()) return;
    // A 16-pixel picture in a 64-pixel widget gives a factor of 4, so pixel (3, 2) repaints the
    // square at (12, 8), 4 by 4.
    const int fx = width() / std::max(1, picture_.width()), fy = height() / std::max(1, picture_.height());
    update(QRect(r.x() * fx, r.y() * fy, r.width() * fx, r.height() * fy));
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0));
    if (picture_.isNull()) return;
    // Whole multiples of the picture, so a pixel is a square of f screen pixels.
    const int fx = std::max(1, width() / picture_.width()), fy = std::max(1, height() / picture_.height());
    // What the whole factor leaves over stays black: 70 pixels for a 16-pixel picture give a
    // factor of 4, 64 drawn and 6 black.
    p.drawImage(QRect(0, 0, picture_.width() * fx, picture_.height() * fy), picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    pressedHere_ = true;
    emit pressed(e->position().toPoint(), e->button());
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) { emit moved(e->position().toPoint()); }

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    // released goes out before clicked, and receivers may rely on it: the sprite map marks a
    // finished drag in the first to ignore the second.
    emit released(pos, e->button());
    // Qt sends the release to the widget that was pressed even when the pointer has left it, hence
    // the test of the position.
    if (pressedHere_ && rect().contains(pos)) emit clicked(pos);
    pressedHere_ = false;
}

}  // namespace spriteedit
