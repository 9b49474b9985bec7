// Writes a sample V4 object file: 528 objects of our own pictures, drawn here and encoded into
// bitplanes. Usage: demo_v4 DEMO_FOLDER
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "common/core/file_io.h"
#include "v4import/core/interface_picture.h"
#include "v4import/core/name_lines.h"
#include "v4import/core/object_file.h"

namespace {

// A 16 x 16 picture of colour indices 0..15 (the object's own palette).
struct Tile {
    std::array<std::uint8_t, v4::kObjectPixels> px{};

    // Pixels outside the tile are dropped here, which lets the shapes below be placed partly over
    // the edge without checks of their own.
    void set(int x, int y, int c) {
        if (x >= 0 && y >= 0 && x < 16 && y < 16)
            px[static_cast<std::size_t>(16 * y + x)] = static_cast<std::uint8_t>(c);
    }
    // Unlike set, this does no range check, so x and y must both lie in 0..15.
    int get(int x, int y) const { return px[static_cast<std::size_t>(16 * y + x)]; }
    void fill(int x0, int y0, int w, int h, int c) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) set(x, y, c);
    }
    // A filled disc with a light upper-left and a dark lower-right rim.
    void ball(double cx, double cy, double r, int body, int light, int dark) {
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // Distances are taken from pixel centres, hence the 0.5. A centre of 8 then falls
                // between pixels 7 and 8, and the disc comes out symmetric in the 16 wide tile.
                const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::sqrt(dx * dx + dy * dy);
                if (d > r) continue;
                int c = body;
                if (d > r - 1.5 && dx + dy > 0) c = dark;
                // The highlight must also stay more than one pixel inside the rim, so small balls
                // have none: with r = 2 around 8, the first centre beyond -r / 3 is at -1.5, and d
                // is already 2.1.
                if (dx < -r / 3 && dy < -r / 3 && d < r - 1) c = light;
                set(x, y, c);
            }
    }
    // A diamond gem.
    void gem(double cx, double cy, double r, int body, int light, int dark) {
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                // The sum of the two distances, not their root, gives the slanted edges. Around 8
                // with r = 7 the middle rows are 14 pixels wide and the top and bottom ones 2.
                if (std::abs(dx) + std::abs(dy) > r) continue;
                set(x, y, dx < 0 && dy < 0 ? light : (dx > 0 && dy > 0 ? dark : body));
            }
    }
    // Moves the picture by (dx, dy), clearing what comes in.
    Tile shifted(int dx, int dy) const {
        // Drawing into a new, zeroed tile keeps pixels from being overwritten before they are
        // read. What leaves the tile is lost in set, so a move of 16 or more gives an empty
        // picture.
        Tile t;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) t.set(x + dx, y + dy, get(x, y));
        return t;
    }
};

// Colours of paletteA.
enum {
    // This is also the value of every pixel not yet drawn, so painting with Black is the same as
    // erasing.
    Black = 0,
    White = 1,
    Green = 2,
    DarkGreen = 3,
    Silver = 4,
    Brown = 5,
    Cream = 6,
    Gold = 7,
    Grey = 8,
    Leaf = 9,
    DarkGrey = 10,
    Red = 11,
    DarkRed = 12,
    Cyan = 13,
    Blue = 14,
    Navy = 15
};
// Colours of paletteB, used by the player's objects.
enum { BSkin = 15, BShirt = 2, BShirtDark = 3, BTrousers = 7, BLight = 10, BHair = 5, BEye = 0 };

// Scrambles the bits of v by shifts and wrapping unsigned multiplication. It holds no state, so
// the same input gives the same dirt in each run.
unsigned hash(unsigned v) {
    v ^= v >> 16;
    v *= 0x7feb352dU;
    v ^= v >> 15;
    v *= 0x846ca68bU;
    return v ^ (v >> 16);
}

// Speckles depend on both pixel and seed; base passes the object number, so each dirt object gets
// its own grain.
Tile dirt(int seed) {
    Tile t;
    t.fill(0, 0, 16, 16, Brown);
    for (int i = 0; i < 256; ++i) {
        const unsigned h = hash(static_cast<unsigned>(i * 31 + seed * 977));
        // The first test wins for multiples of 77. About one pixel in 7 turns DarkRed and about
        // one in 13 Gold.
        if (h % 7 == 0) t.px[static_cast<std::size_t>(i)] = DarkRed;
        else if (h % 11 == 0) t.px[static_cast<std::size_t>(i)] = Gold;
    }
    return t;
}

// The Grey fill is the mortar: bricks of 7 x 3 in cells of 8 x 4 leave the top line and left
// column of each cell uncovered.
Tile wall(bool round) {
    Tile t;
    t.fill(0, 0, 16, 16, Grey);
    for (int row = 0; row < 4; ++row) {
        const int off = row % 2 ? 4 : 0;
        // Starting at b = -1 fills the left end of the shifted courses. There the brick begins at
        // 4 - 8 + 1 = -3 and set cuts it to columns 0..3; in the unshifted courses that brick
        // falls wholly outside.
        for (int b = -1; b < 2; ++b) t.fill(off + 8 * b + 1, 4 * row + 1, 7, 3, row % 2 ? DarkRed : Red);
    }
    if (round)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const double dx = x + 0.5 - 8, dy = y + 0.5 - 8;
                // Only the corners go. In the top row dy * dy is 56.25, so columns 4..11 stay,
                // while at the middle of each side the brickwork still reaches the edge.
                if (dx * dx + dy * dy > 72) t.set(x, y, Black);
            }
    return t;
}

Tile stone() {
    Tile t;
    t.ball(8, 8, 7, Grey, Silver, DarkGrey);
    return t;
}

// The phase drives two cycles, a bob of one pixel every 2 steps and a leg moving every 3, so the
// picture repeats after 6. base passes the object number as phase.
Tile creature(int body, int light, int dark, int eye, int phase) {
    Tile t;
    t.ball(8, 8 + (phase % 2), 6, body, light, dark);
    t.fill(5, 6 + (phase % 2), 2, 2, eye);
    t.fill(9, 6 + (phase % 2), 2, 2, eye);
    for (int leg = 0; leg < 3; ++leg) t.set(4 + 4 * leg + (phase % 3 == leg ? 1 : 0), 15, dark);
    return t;
}

Tile player(int phase, int facing) {  // facing 0 front, 1 back, 2 left, 3 right
    Tile t;
    t.ball(8, 4, 3.5, BSkin, BLight, BHair);
    // Hair is painted over the finished head, so the back view needs no head of its own.
    if (facing == 1) t.fill(5, 1, 6, 5, BHair);
    if (facing == 0) {
        t.set(7, 4, BEye);
        t.set(9, 4, BEye);
    }
    if (facing == 2) t.set(6, 4, BEye);
    if (facing == 3) t.set(10, 4, BEye);
    t.fill(5, 8, 6, 4, BShirt);
    t.fill(4, 8, 1, 3, BShirtDark);
    t.fill(11, 8, 1, 3, BShirtDark);
    // The legs go through four steps: 1 shortens the left one by a pixel, 3 the right one, and 0
    // and 2 leave both on the ground.
    const int step = phase % 4;
    t.fill(5, 12, 2, 4 - (step == 1), BTrousers);
    t.fill(9, 12, 2, 4 - (step == 3), BTrousers);
    return t;
}

Tile glyph(char c, int colour) {
    // Letters and digits in the interface picture's font, doubled.
    static const v4::InterfacePicture ui = v4::interfacePicture();
    Tile t;
    // The position in kFontGlyphs doubles as the glyph number for glyphRect. A character not in
    // that list gives an empty tile.
    const auto at = v4::kFontGlyphs.find(c);
    if (at == std::string_view::npos) return t;
    const v4::PictureRect r = v4::glyphRect(static_cast<int>(at));
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x)
            if (ui.at(r.x + 1 + x, r.y + 1 + y)) t.fill(3 + 2 * x, 1 + 2 * y, 2, 2, colour);
    return t;
}

Tile ring(int radius, int colour) {
    Tile t;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const double dx = x + 0.5 - 8, dy = y + 0.5 - 8, d = std::sqrt(dx * dx + dy * dy);
            // The band is two pixels wide. With radius 1 the inner limit is negative, so the
            // smallest ring is a filled spot.
            if (d <= radius + 0.5 && d >= radius - 1.5) t.set(x, y, colour);
        }
    return t;
}

Tile key(int colour, bool door) {
    Tile t;
    if (door) {
        t.fill(1, 1, 14, 15, colour);
        t.fill(3, 3, 10, 11, DarkGrey);
        t.fill(10, 8, 2, 2, Gold);
    } else {
        t.ball(5, 8, 3.5, colour, White, colour);
        // Drawn after the ball, since painting Black punches the hole into the key's head.
        t.fill(4, 7, 2, 2, Black);
        t.fill(8, 7, 7, 2, colour);
        t.fill(12, 9, 1, 3, colour);
        t.fill(14, 9, 1, 2, colour);
    }
    return t;
}

Tile sparkle(int phase, int colour) {
    Tile t;
    const int r = 1 + phase;
    for (int i = -r; i <= r; ++i) {
        t.set(8 + i, 8, colour);
        t.set(8, 8 + i, colour);
    }
    // Both arms cross the centre, so the white point has to be set last.
    t.set(8, 8, White);
    return t;
}

Tile acid(int phase) {
    Tile t;
    for (int x = 0; x < 16; ++x) {
        // The surface swings between rows 4 and 8, and each phase moves the wave two columns to
        // the left: column 0 at phase 1 has the height of column 2 at phase 0, row 8.
        const int top = 6 + static_cast<int>(std::lround(2 * std::sin((x + 2 * phase) * 0.8)));
        for (int y = top; y < 16; ++y) t.set(x, y, y == top ? Cyan : Leaf);
    }
    return t;
}

// Finds text anywhere in the name, so a short word also matches longer names that contain it. The
// order of the tests in base relies on this.
bool named(int n, const char* text) { return v4::nameLine(n).find(text) != std::string::npos; }

// The number after the last blank of object n's name ("stone down 5" -> 5), or 0.
int frameNumber(int n) {
    const std::string line = v4::nameLine(n);
    const auto blank = line.find_last_of(' ');
    if (blank == std::string::npos) return 0;
    int frame = 0;
    // When no number follows the blank, from_chars leaves frame untouched and the result is 0.
    std::from_chars(line.data() + blank + 1, line.data() + line.size(), frame);
    return frame;
}

// Picks the picture by words in the object's name; the first match wins, so put narrower words
// before wider ones when adding a test.
Tile base(int n) {
    if (named(n, "rockford")) {
        const int facing = named(n, "back") ? 1 : named(n, "left") ? 2 : named(n, "right") ? 3 : 0;
        return player(frameNumber(n), facing);
    }
    // Letters and digits are taken from the object number, not the name, so they must be
    // consecutive: 325 is A, 350 is Z and 351 is 0.
    if (named(n, "letter ")) return glyph(static_cast<char>('A' + (n - 325)), Gold);
    if (named(n, "digit ")) return glyph(static_cast<char>('0' + (n - 351)), Cream);
    // The two blanks keep this from catching "double dot", which is tested further down.
    if (named(n, "  dot")) return glyph('.', Cream);
    if (named(n, "exclamation")) return glyph('!', Cream);
    if (named(n, "double dot")) return glyph(':', Cream);
    if (named(n, "questionmark")) return glyph('?', White);
    // The ring grows by one pixel per frame from radius 1, Red on even frames and Gold on odd
    // ones.
    if (named(n, "explosion") || named(n, "dyna explode"))
        return ring(frameNumber(n) + 1, frameNumber(n) % 2 ? Gold : Red);
    // Has to precede the gem tests below, or a sparkling sapphire or emerald would be drawn as the
    // plain gem.
    if (named(n, "sparkle")) return sparkle(frameNumber(n) % 4, named(n, "sapphire") ? Cyan : Green);
    if (named(n, "acid") || named(n, "ameuba")) return acid(n);
    const int colour = named(n, "red")      ? Red
                       : named(n, "yellow") ? Gold
                       : named(n, "blue")   ? Blue
                       : named(n, "green")  ? Green
                                            : Grey;
    if (named(n, "key ")) return key(colour, false);
    if (named(n, "door")) return key(colour, true);
    // Names with "eat dirt" are left for the chain below, which slides the dirt right by 4 pixels
    // per frame; at frame 2 the left 8 columns are empty.
    if (named(n, "dirt") && !named(n, "eat dirt")) return dirt(n);
    // Comes before the plain wall test, which would match these names too.
    if (named(n, "wall round")) return wall(true);
    if (named(n, "wall") || named(n, "massive")) return wall(false);
    Tile t;
    if (named(n, "sapphire")) t.gem(8, 8, 7, Blue, Cyan, Navy);
    else if (named(n, "emerald")) t.gem(8, 8, 7, Green, Cream, DarkGreen);
    else if (named(n, "stone")) t = stone();
    else if (named(n, "bom") || named(n, "dynamite")) {
        t.ball(8, 9, 6, DarkGrey, Silver, Black);
        // The fuse ends in row 3, the top row of the ball, so the two join.
        t.fill(8, 1, 1, 3, Gold);
    } else if (named(n, "nut")) t.ball(8, 8, 6, Brown, Gold, DarkRed);
    else if (named(n, "alien")) t = creature(Leaf, Green, DarkGreen, Red, n);
    else if (named(n, "tank")) t = creature(Silver, White, DarkGrey, Blue, n);
    else if (named(n, "butterfly")) t = creature(Cyan, White, Blue, Black, n);
    else if (named(n, "yamyam")) t = creature(Red, Gold, DarkRed, White, n);
    else if (named(n, "exit")) t = wall(false).shifted(0, 0), t.fill(4, 4, 8, 12, Black);
    else if (named(n, "eat dirt")) t = dirt(n).shifted(frameNumber(n) * 4, 0);
    else if (named(n, "wonderwall")) t = wall(false), t.fill(frameNumber(n), 0, 2, 16, Cyan);
    else if (named(n, "drop")) t.ball(8, 8, 2 + frameNumber(n) % 5, Cyan, White, Blue);
    else if (named(n, "arrow")) {
        t.fill(2, 7, 10, 2, White);
        for (int i = 0; i < 5; ++i) t.fill(11 - i, 3 + i, 1, 10 - 2 * i, White);
    } else if (named(n, "copyright")) t = ring(6, White), t.fill(6, 6, 4, 4, White);
    else if (n != 0) t = ring(5, Silver);
    // An object that no test recognised carries the silver ring by now, except object 0, which
    // stays empty.
    return t;
}

// Falling and sliding frames move the picture a little more each step.
Tile object(int n) {
    Tile t = base(n);
    const int k = frameNumber(n);
    // The blanks demand a whole word in mid-name. "stone down 5" moves the stone from rows 1..14
    // to 6..19, of which 6..15 remain visible.
    if (named(n, " down ") && !named(n, "eat dirt")) return t.shifted(0, k);
    // The player is excluded because its frame number already selects a walking pose.
    if (named(n, " right ") && !named(n, "rockford")) return t.shifted(2 * k, 0);
    if (named(n, " left ") && !named(n, "rockford")) return t.shifted(-k, 0);
    if (named(n, " up ")) return t.shifted(0, -k);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: demo_v4 DEMO_FOLDER\n";
        return 2;
    }
    try {
        // Object n occupies the kObjectBytes bytes from n * kObjectBytes on, so the loop order and
        // the file layout agree.
        kit::Bytes data(static_cast<std::size_t>(v4::kNamedObjects) * v4::kObjectBytes, 0);
        for (int n = 0; n < v4::kNamedObjects; ++n) {
            const Tile t = object(n);
            v4::encodeObject(t.px, std::span<std::uint8_t, v4::kObjectBytes>(
                                       data.data() + static_cast<std::size_t>(n) * v4::kObjectBytes, v4::kObjectBytes));
        }
        // Saving comes after all objects are encoded, so an exception in the loop leaves an
        // existing file as it was.
        kit::saveFileAtomic(std::filesystem::path(argv[1]) / "obj", data);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
