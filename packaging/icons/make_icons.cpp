// Draws the programs' desktop icons at build time: make_icons OUT_DIR ID_PREFIX SIZE...
// writes OUT_DIR/<size>x<size>/apps/<ID_PREFIX><program>.png for every program and size.
// Each icon is a rounded tile in the program's colour with a motif of its own, drawn from
// shapes in unit coordinates and smoothed by 4 x 4 samples per pixel.
#include <png.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Components run from 0 to 1 and colour is not multiplied by alpha. The default value, alpha 0,
// stands for "nothing here".
struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;
};

Rgba rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0, 1.0}; }

// What lies at unit point (x, y): the topmost shape that covers it, or nothing.
using Scene = std::function<Rgba(double x, double y)>;

// Clamping moves the point to the nearest spot of the rectangle shrunk by the radius, and the
// distance to that spot decides. For the tile (0.04 to 0.96, radius 0.16) the point (0.05, 0.05)
// clamps to (0.20, 0.20); 0.0225 + 0.0225 exceeds 0.0256, so it is outside. The radius must not
// exceed half of either side, or std::clamp gets its bounds reversed.
bool inRoundedRect(double x, double y, double x0, double y0, double x1, double y1, double radius) {
    if (x < x0 || x > x1 || y < y0 || y > y1) return false;
    const double cx = std::clamp(x, x0 + radius, x1 - radius);
    const double cy = std::clamp(y, y0 + radius, y1 - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

// The right and bottom edges are left out, so rectangles that touch do not share points.
bool inRect(double x, double y, double x0, double y0, double x1, double y1) {
    return x >= x0 && x < x1 && y >= y0 && y < y1;
}

bool inDiamond(double x, double y, double cx, double cy, double r) { return std::abs(x - cx) + std::abs(y - cy) <= r; }

// Distance from (x, y) to the segment a-b.
double segmentDistance(double x, double y, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    // t is where the point projects onto the line, 0 at a and 1 at b; clamping it gives the
    // segment round ends. The two ends must differ, or this divides by zero.
    const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    const double px = ax + t * dx - x, py = ay + t * dy - y;
    return std::sqrt(px * px + py * py);
}

// Seven-segment digit in the box (x0, y0)-(x0 + w, y0 + 2w), stroke s.
bool inDigit(double x, double y, int digit, double x0, double y0, double w, double s) {
    // Bit i switches on seg[i], so the table and the order of seg below must change together. The
    // digit is used directly as an index and must be 0 to 9.
    static constexpr std::array<unsigned, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const unsigned on = kSegments[static_cast<std::size_t>(digit)];
    const double h = 2 * w;
    // The upright strokes run half a stroke past the middle, so upper and lower ones join without
    // a gap.
    const bool seg[7] = {
        inRect(x, y, x0, y0, x0 + w, y0 + s),                              // a: top
        inRect(x, y, x0 + w - s, y0, x0 + w, y0 + h / 2 + s / 2),          // b: upper right
        inRect(x, y, x0 + w - s, y0 + h / 2 - s / 2, x0 + w, y0 + h),      // c: lower right
        inRect(x, y, x0, y0 + h - s, x0 + w, y0 + h),                      // d: bottom
        inRect(x, y, x0, y0 + h / 2 - s / 2, x0 + s, y0 + h),              // e: lower left
        inRect(x, y, x0, y0, x0 + s, y0 + h / 2 + s / 2),                  // f: upper left
        inRect(x, y, x0, y0 + h / 2 - s / 2, x0 + w, y0 + h / 2 + s / 2),  // g: middle
    };
    for (int i = 0; i < 7; ++i)
        if ((on >> i & 1U) && seg[i]) return true;
    return false;
}

// The rounded tile every icon stands on, with a darker rim.
Rgba base(double x, double y, Rgba fill) {
    // Alpha 0 outside the tile is what the scenes test for before they draw their motif, which
    // keeps the icon's corners transparent.
    if (!inRoundedRect(x, y, 0.04, 0.04, 0.96, 0.96, 0.16)) return {};
    // The rim is what lies in the outer rectangle but not in this smaller one, 0.04 wide along the
    // sides.
    if (!inRoundedRect(x, y, 0.08, 0.08, 0.92, 0.92, 0.13)) return {fill.r * 0.55, fill.g * 0.55, fill.b * 0.55, 1};
    return fill;
}

// animed: a small level of brick walls and diamonds with a running frame strip below.
Rgba animed(double x, double y) {
    const Rgba b = base(x, y, rgb(36, 52, 110));
    if (b.a == 0) return b;
    if (y >= 0.16 && y < 0.64 && x >= 0.16 && x < 0.84) {
        // Four columns of 0.17 and three rows of 0.16 fill the area; diamonds and bricks alternate
        // like a chessboard.
        const int col = static_cast<int>((x - 0.16) / 0.17);
        const int row = static_cast<int>((y - 0.16) / 0.16);
        const double cx = 0.16 + (col + 0.5) * 0.17, cy = 0.16 + (row + 0.5) * 0.16;
        if ((col + row) % 2 == 0) {
            if (inDiamond(x, y, cx, cy, 0.065)) return x < cx ? rgb(120, 230, 255) : rgb(40, 160, 220);
        } else if (inRect(x, y, cx - 0.075, cy - 0.07, cx + 0.075, cy + 0.07)) {
            // The brick is 0.14 high, so steps of 0.035 make four courses, with the top fifth of
            // each drawn as mortar.
            const bool mortar = std::fmod((y - cy + 0.07) / 0.035, 1.0) < 0.2;
            return mortar ? rgb(90, 50, 30) : rgb(200, 96, 50);
        }
    }
    if (inRect(x, y, 0.14, 0.70, 0.86, 0.86)) {
        if (inRect(x, y, 0.14, 0.70, 0.86, 0.725) || inRect(x, y, 0.14, 0.835, 0.86, 0.86)) return rgb(20, 20, 20);
        // The strip is 0.72 wide, which gives four frames of 0.18; the first tenth of each is the
        // dark divider.
        const double f = std::fmod((x - 0.14) / 0.18, 1.0);
        if (f < 0.1) return rgb(20, 20, 20);
        const int frame = static_cast<int>((x - 0.14) / 0.18);
        // Frames brighten from left to right: level goes from 0.2 to 0.8, and green with it from
        // 0.27 to 0.78.
        const double level = 0.2 + 0.2 * frame;
        return {1.0, 0.85 * level + 0.1, 0.2, 1};
    }
    return b;
}

// spriteedit: an 8 x 8 pixel grid being painted, and a pencil across it.
Rgba spriteedit(double x, double y) {
    const Rgba b = base(x, y, rgb(70, 110, 60));
    if (b.a == 0) return b;
    const double pen = segmentDistance(x, y, 0.50, 0.50, 0.86, 0.14);
    // The first shape that returns lies on top, so the tip is tested before the pencil body, whose
    // round end would otherwise cover it, and both before the grid.
    if (segmentDistance(x, y, 0.44, 0.56, 0.50, 0.50) < 0.04) return rgb(30, 30, 30);
    // The outer 0.02 of the body's radius forms its dark outline.
    if (pen < 0.065) return pen < 0.045 ? rgb(250, 200, 40) : rgb(120, 80, 10);
    if (x >= 0.16 && x < 0.72 && y >= 0.28 && y < 0.84) {
        // The square is 0.56 wide, eight cells of 0.07. fx and fy are the position within a cell,
        // and the grid lines take its left and top edges.
        const int col = static_cast<int>((x - 0.16) / 0.07), row = static_cast<int>((y - 0.28) / 0.07);
        const double fx = std::fmod((x - 0.16) / 0.07, 1.0), fy = std::fmod((y - 0.28) / 0.07, 1.0);
        if (fx < 0.08 || fy < 0.08) return rgb(40, 40, 40);
        static constexpr std::array<std::array<int, 3>, 4> kColours = {
            {{{240, 240, 240}}, {{220, 60, 60}}, {{60, 90, 220}}, {{250, 210, 60}}}};
        // A fixed pattern that looks irregular: column 1, row 2 gives 3 + 10 + 2 = 15, and 15 % 4
        // picks entry 3.
        const auto& c = kColours[static_cast<std::size_t>((col * 3 + row * 5 + col * row) % 4)];
        return rgb(c[0], c[1], c[2]);
    }
    return b;
}

// The importers: an Amiga disk with the generation's digit on its label.
Rgba importer(double x, double y, int digit, Rgba fill) {
    const Rgba b = base(x, y, fill);
    if (b.a == 0) return b;
    if (inRoundedRect(x, y, 0.18, 0.18, 0.82, 0.82, 0.04)) {
        // The metal shutter; its slot has the colour of the disk body, so it looks like an
        // opening.
        if (inRect(x, y, 0.34, 0.18, 0.66, 0.36))
            return inRect(x, y, 0.54, 0.21, 0.61, 0.33) ? rgb(40, 40, 50) : rgb(190, 190, 200);
        if (inRect(x, y, 0.26, 0.44, 0.74, 0.82)) {
            // The digit is 0.18 wide from 0.41, which centres it on the tile at 0.50.
            if (inDigit(x, y, digit, 0.41, 0.49, 0.18, 0.055)) return rgb(200, 30, 30);
            return rgb(245, 245, 235);
        }
        return rgb(40, 40, 50);
    }
    return b;
}

Rgba v4import(double x, double y) { return importer(x, y, 4, rgb(150, 70, 140)); }
Rgba v6import(double x, double y) { return importer(x, y, 6, rgb(200, 120, 30)); }

// kitplay: a diamond of the game, cut in facets, over dirt.
Rgba kitplay(double x, double y) {
    const Rgba b = base(x, y, rgb(150, 100, 50));
    if (b.a == 0) return b;
    const double dx = x - 0.5, dy = y - 0.5;
    // Lines of equal |dx| + |dy| are diamonds, so one number gives both the outline (0.26 to 0.30)
    // and the inside, where the signs of dx and dy choose the facet.
    const double d = std::fabs(dx) + std::fabs(dy);
    if (d < 0.30) {
        if (d > 0.26) return rgb(20, 60, 80);
        if (dy < 0) return dx < 0 ? rgb(200, 250, 255) : rgb(110, 220, 240);
        return dx < 0 ? rgb(60, 180, 210) : rgb(30, 130, 170);
    }
    return b;
}

// Returns size * size pixels of four bytes, red, green, blue, alpha, top row first and without
// padding, as writePng expects them.
std::vector<std::uint8_t> render(const Scene& scene, int size) {
    constexpr int kSamples = 4;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit in the middle of a 4 x 4 division of the pixel: at size 16 the
                    // first one is at 0.125 / 16 in both directions.
                    const Rgba c = scene((px + (sx + 0.5) / kSamples) / size, (py + (sy + 0.5) / kSamples) / size);
                    // Colours are weighted by alpha and divided by its sum below, so empty samples
                    // do not darken the edge. With 4 of 16 samples covered by one colour, the
                    // pixel keeps that colour and gets alpha 64.
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            std::uint8_t* p =
                &out[(static_cast<std::size_t>(py) * static_cast<std::size_t>(size) + static_cast<std::size_t>(px)) *
                     4];
            auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
            // Without coverage the division would be 0 / 0; the colour bytes then stay at the
            // zeros the vector was filled with.
            if (a > 0) {
                p[0] = byte(r / a);
                p[1] = byte(g / a);
                p[2] = byte(b / a);
            }
            p[3] = byte(a / (kSamples * kSamples));
        }
    return out;
}

// Writes an 8-bit RGBA image and returns true only if libpng and the closing of the file both
// succeed. A failed write may leave a partial file behind.
bool writePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgba, int size) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // ok, png, info and f are set before setjmp and not changed between it and a jump back, which
    // is why they still hold their values afterwards.
    bool ok = png && info;
    // libpng reports its errors only by a long jump back here.
    if (ok && setjmp(png_jmpbuf(png)) == 0) {  // NOLINT(cert-err52-cpp)
        png_init_io(png, f);
        png_set_IHDR(png, info, static_cast<png_uint_32>(size), static_cast<png_uint_32>(size), 8, PNG_COLOR_TYPE_RGBA,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < size; ++y)
            png_write_row(png, &rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) * 4]);
        png_write_end(png, nullptr);
    } else {
        ok = false;
    }
    // Runs after success and failure alike; null is passed for a structure that was not created.
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // fclose comes first so the file is closed even when ok is false. Its result counts because
    // buffered data may fail to reach the disk only at this point.
    return std::fclose(f) == 0 && ok;
}

}  // namespace

// Exit status 2 means bad arguments, 1 a file that could not be written. Sizes are handled one
// after another, so icons of earlier sizes are already written when a later one is refused.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: make_icons OUT_DIR ID_PREFIX SIZE...\n";
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    const std::string prefix = argv[2];
    const std::pair<const char*, Scene> programs[] = {{"animed", animed},
                                                      {"spriteedit", spriteedit},
                                                      {"v4import", v4import},
                                                      {"v6import", v6import},
                                                      {"kitplay", kitplay}};
    for (int i = 3; i < argc; ++i) {
        int size = 0;
        const std::string_view text = argv[i];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
        // The test of end refuses text after the number, such as "48px", which from_chars alone
        // would accept as 48.
        if (error != std::errc() || end != text.data() + text.size() || size < 16 || size > 1024) {
            std::cerr << "make_icons: size " << argv[i] << " is not between 16 and 1024\n";
            return 2;
        }
        const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path dir = outDir / sizeName / "apps";
        std::error_code ec;
        // The error is not looked at here: without the directory, writePng fails to open its file
        // and the message below names the path.
        std::filesystem::create_directories(dir, ec);
        for (const auto& [name, scene] : programs) {
            const auto file = dir / (prefix + name + ".png");
            if (!writePng(file, render(scene, size), size)) {
                std::cerr << "make_icons: cannot write " << file.string() << "\n";
                return 1;
            }
        }
    }
    return 0;
}
