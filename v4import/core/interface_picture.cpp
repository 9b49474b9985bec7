#include "v4import/core/interface_picture.h"

#include <array>
#include <string_view>

#include "v4import/core/palettes.h"
#include "v4import/core/pixel_font.h"

namespace v4 {

namespace {

// Sheet colour indices the picture is drawn with (see palettes.h).
constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kWhite = 1;
constexpr std::uint8_t kSilver = 4;
constexpr std::uint8_t kGold = 7;
constexpr std::uint8_t kGrey = 8;
constexpr std::uint8_t kDarkGrey = 10;
constexpr std::uint8_t kNavy = 15;
constexpr std::uint8_t kLightGrey = 16;
constexpr std::uint8_t kSkyBlue = 18;
constexpr std::uint8_t kRoyalBlue = 19;
constexpr std::uint8_t kYellow = 20;

constexpr int kAdvance = 6;

class Canvas {
public:
    Canvas(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), kBlack) {}

    void set(int x, int y, std::uint8_t c) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[static_cast<std::size_t>(y * width_ + x)] = c;
    }
    std::uint8_t get(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

    void fill(int x, int y, int w, int h, std::uint8_t c) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) set(i, j, c);
    }
    void hline(int x, int y, int w, std::uint8_t c) { fill(x, y, w, 1, c); }
    void vline(int x, int y, int h, std::uint8_t c) { fill(x, y, 1, h, c); }

    // A raised two-pixel frame: light top and left, dark bottom and right, around a face.
    void raised(int x, int y, int w, int h, std::uint8_t face) {
        fill(x, y, w, h, face);
        hline(x, y, w, kWhite);
        vline(x, y, h, kWhite);
        hline(x + 1, y + 1, w - 2, kLightGrey);
        vline(x + 1, y + 1, h - 2, kLightGrey);
        hline(x, y + h - 1, w, kDarkGrey);
        vline(x + w - 1, y, h, kDarkGrey);
        hline(x + 1, y + h - 2, w - 2, kGrey);
        vline(x + w - 2, y + 1, h - 2, kGrey);
    }

    // A sunken field as the game prints its numbers into.
    void field(int x, int y, int w, int h) {
        fill(x, y, w, h, kBlack);
        hline(x, y, w, kRoyalBlue);
        vline(x, y, h, kRoyalBlue);
        hline(x, y + h - 1, w, kSkyBlue);
        vline(x + w - 1, y, h, kSkyBlue);
    }

    void glyph(int x, int y, char ch, std::uint8_t c) {
        const Glyph* g = findGlyph(ch);
        if (!g) return;
        for (int row = 0; row < 9; ++row) {
            const std::string_view line = g->rows[static_cast<std::size_t>(row)];
            for (int col = 0; col < static_cast<int>(line.size()); ++col)
                if (line[static_cast<std::size_t>(col)] == '#') set(x + col, y + row, c);
        }
    }

    void text(int x, int y, std::string_view s, std::uint8_t c) {
        for (char ch : s) {
            glyph(x, y, ch, c);
            x += kAdvance;
        }
    }

    // Text centred across (x, w), its capitals' top at y.
    void centredText(int x, int w, int y, std::string_view s, std::uint8_t c) {
        const int tw = static_cast<int>(s.size()) * kAdvance - 1;
        text(x + (w - tw) / 2, y, s, c);
    }

    void copyFrom(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy) {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) set(dx + i, dy + j, src.get(sx + i, sy + j));
    }

    std::vector<std::uint8_t> take() { return std::move(pixels_); }

private:
    int width_, height_;
    std::vector<std::uint8_t> pixels_;
};

void drawButton(Canvas& c, int x, int y, int w, std::string_view label) {
    c.raised(x, y, w, 16, kSilver);
    c.centredText(x, w, y + 3, label, kNavy);
}

// Pieces from which the game frames a button of any width.
void drawButtonPieces(Canvas& c, int y) {
    Canvas button(72, 16);
    button.raised(0, 0, 72, 16, kSilver);
    // Left end: the first four columns; right end: the last four; middle: top and bottom edges.
    c.copyFrom(button, 0, 0, 4, 16, 180, y);
    c.copyFrom(button, 68, 0, 4, 16, 184, y);
    c.copyFrom(button, 4, 0, 64, 16, 188, y);
}

void drawSplitPieces(Canvas& c, int y) {
    // Top cap of a divider: a bar with a raised top edge.
    c.fill(288, y, 16, 8, kSilver);
    c.hline(288, y, 16, kWhite);
    c.hline(288, y + 1, 16, kLightGrey);
    c.hline(288, y + 7, 16, kDarkGrey);
    c.vline(288, y, 8, kWhite);
    c.vline(303, y, 8, kDarkGrey);
    // Divider tile: light left half, dark right half, with a groove down the middle.
    c.raised(304, y, 16, 16, kSilver);
    c.vline(311, y + 2, 12, kDarkGrey);
    c.vline(312, y + 2, 12, kWhite);
}

struct PanelItem {
    int labelX;
    std::string_view label;
    int fieldX, fieldWidth;
};

void drawPanel(Canvas& c, int x, int y, int w, std::initializer_list<PanelItem> items) {
    c.fill(x, y, w, 16, kNavy);
    c.hline(x, y, w, kSkyBlue);
    c.vline(x, y, 16, kSkyBlue);
    c.hline(x, y + 15, w, kRoyalBlue);
    c.vline(x + w - 1, y, 16, kRoyalBlue);
    for (const PanelItem& item : items) {
        c.text(x + item.labelX, y + 4, item.label, kYellow);
        c.field(x + item.fieldX, y + 2, item.fieldWidth, 12);
        // A run of zeros where the game prints its number, so the field reads as one.
        const int digits = (item.fieldWidth - 4) / kAdvance;
        for (int d = 0; d < digits; ++d) c.glyph(x + item.fieldX + 3 + d * kAdvance, y + 4, '0', kGold);
    }
}

void drawFont(Canvas& c) {
    for (int g = 0; g < static_cast<int>(kFontGlyphs.size()); ++g) {
        const PictureRect r = glyphRect(g);
        c.glyph(r.x + 1, r.y + 1, kFontGlyphs[static_cast<std::size_t>(g)], kWhite);
    }
}

void drawObjectsHelp(Canvas& c) {
    c.raised(128, 65, 128, 32, kNavy);
    c.hline(132, 69, 120, kSkyBlue);
    c.hline(132, 92, 120, kSkyBlue);
    c.centredText(128, 128, 77, "Objects Help", kYellow);
}

}  // namespace

InterfacePicture interfacePicture() {
    Canvas c(kInterfaceWidth, kInterfaceHeight);
    drawButton(c, 0, 1, 120, "Load Spriteset");
    drawButton(c, 120, 1, 60, "Exit");
    drawButtonPieces(c, 1);
    drawSplitPieces(c, 1);

    drawPanel(c, 0, 17, 320, {{6, "SCORE", 38, 52}, {100, "NEEDED", 139, 28}, {178, "TIME", 205, 28}});

    // The long panel is drawn whole and stored as its two halves, one above the other.
    Canvas score(640, 16);
    drawPanel(score, 0, 0, 640,
              {{8, "SCORE", 40, 52},
               {140, "MOVES", 172, 40},
               {328, "TIME", 356, 34},
               {420, "NEEDED", 459, 28},
               {500, "COLLECTED", 556, 28}});
    c.copyFrom(score, 0, 0, 320, 16, 0, 33);
    c.copyFrom(score, 320, 0, 320, 16, 0, 49);

    drawFont(c);
    drawObjectsHelp(c);

    InterfacePicture picture;
    picture.pixels = c.take();
    const kit::Palette256& sheet = sheetPalette();
    picture.colours.assign(sheet.begin(), sheet.begin() + kSheetColourCount);
    return picture;
}

}  // namespace v4
