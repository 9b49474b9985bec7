/*
 * Draws the demo tiles in code, as small pictures of palette indexes in which 0 means unpainted.
 * Canvas supplies the shapes, one function per kind of object combines them, and drawObject picks
 * the function for an object code. Pictures are built back to front, so the order of the drawing
 * calls matters: a later shape covers an earlier one. Creatures are drawn facing left and turned
 * by facing, which keeps their four views consistent.
 */
#include "tile_art.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "v4import/core/pixel_font.h"

namespace demo {

namespace {

// Entry k is the colour of palette index White + k, so the rows must stand in the same order as
// the colour names. A swapped pair compiles but recolours every tile that uses it.
const kit::Rgb kArt[] = {
    {255, 255, 255}, {192, 192, 192}, {128, 128, 128}, {72, 72, 72},   {150, 90, 40},   {96, 56, 24},
    {210, 170, 110}, {220, 30, 30},   {130, 10, 10},   {250, 140, 20}, {250, 230, 30},  {255, 250, 170},
    {40, 190, 40},   {10, 100, 20},   {150, 240, 130}, {60, 230, 240}, {20, 130, 150},  {40, 80, 230},
    {20, 30, 120},   {140, 190, 255}, {150, 60, 200},  {230, 40, 200}, {255, 160, 200}, {240, 190, 150},
    {110, 130, 150}, {24, 24, 24},    {200, 170, 80},  {16, 24, 64},
};
// Compares the counts only: a missing row would let a reader of the palette range run past the
// table.
static_assert(sizeof kArt / sizeof kArt[0] == kArtColourEnd - White);

// 3 x 5 digits for the small number tiles and badges.
const char* kSmallDigits[10][5] = {
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"}, {"###", "..#", "###", "#..", "###"},
    {"###", "..#", "###", "..#", "###"}, {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", ".#.", ".#.", ".#."}, {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"},
};

enum class Dir { Left, Up, Right, Down };

// Adds drawing to Tile but no data of its own, so a Canvas can be returned as a Tile without
// losing anything.
struct Canvas : Tile {
    void fill(int c) { px.fill(static_cast<std::uint8_t>(c)); }
    // The far edges are exclusive: rect(14, 4, 1, 9) paints column 14, rows 4 to 12. A width or
    // height of 0 paints nothing.
    void rect(int x, int y, int w, int h, int c) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) set(i, j, c);
    }
    // Takes an outer size like rect, so frame(4, 4, 8, 8) runs along rows and columns 4 and 11.
    // The inside is left as it was.
    void frame(int x, int y, int w, int h, int c) {
        for (int i = x; i < x + w; ++i) set(i, y, c), set(i, y + h - 1, c);
        for (int j = y; j < y + h; ++j) set(x, j, c), set(x + w - 1, j, c);
    }
    // Disc centred between pixels when the doubled centre is odd.
    void disc(double cx, double cy, double r, int c) {
        // Small radii give exact shapes: around a whole-numbered centre, radius 1 paints a plus of
        // five pixels and 0.8 a single one, while radius 1.5 around (7.5, 7.5) paints a two by two
        // block.
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) set(x, y, c);
    }
    void ring(double cx, double cy, double r, int c) {
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x) {
                const double d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
                // Keeps a band a little over one pixel thick: radius 4 takes distances above 2.8
                // and up to 4.
                if (d <= r && d > r - 1.2) set(x, y, c);
            }
    }
    // The radius bounds the sum of both distances. Centre 7.5 with radius 7.5 paints columns 7 and
    // 8 in row 1, widening to columns 1 to 14 in row 7, and leaves row 0 bare.
    void rhombus(double cx, double cy, double r, int c) {
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x)
                if (std::abs(x - cx) + std::abs(y - cy) <= r) set(x, y, c);
    }
    // Steps from one end to the other in whole pixels, with err tracking the drift from the true
    // line. Both ends are painted, and equal ends give one pixel.
    void line(int x0, int y0, int x1, int y1, int c) {
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            set(x0, y0, c);
            if (x0 == x1 && y0 == y1) break;
            // Both tests below must use the same doubled error, taken before either changes err.
            // From (4, 7) to (7, 4) err starts at 0 and both tests pass on each step, so the line
            // moves diagonally through four pixels.
            const int e2 = 2 * err;
            if (e2 >= dy) err += dy, x0 += sx;
            if (e2 <= dx) err += dx, y0 += sy;
        }
    }
    void glyph(int x, int y, char ch, int c) {
        // A character the font lacks paints nothing.
        if (const v4::Glyph* g = v4::findGlyph(ch))
            for (int j = 0; j < 7; ++j)
                for (int i = 0; i < 5; ++i)
                    if (g->rows[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] == '#') set(x + i, y + j, c);
    }
    // The digit indexes the table unchecked, so d must be 0 to 9; larger numbers have to be split
    // by the caller, as badge does.
    void smallDigit(int x, int y, int d, int c) {
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 3; ++i)
                if (kSmallDigits[d][j][i] == '#') set(x + i, y + j, c);
    }
    // A number 1..99 in small digits at the bottom-right corner on a dark badge.
    void badge(int n, int c = White) {
        // On a 16-pixel tile, 11 gets a dark box over columns 7 to 15 with its digits at columns 8
        // and 12, and 3 a box over columns 11 to 15 with its digit at 12. From 100 on, n / 10
        // would leave the digit table.
        const int w = n >= 10 ? 8 : 4;
        rect(kTile - w - 1, 9, w + 1, 7, NearBlack);
        if (n >= 10) smallDigit(kTile - 8, 10, n / 10, c);
        smallDigit(kTile - 4, 10, n % 10, c);
    }
    // An arrow head pointing d, in the given corner area.
    void arrow(int cx, int cy, Dir d, int c) {
        // k counts back from the tip and row k is 2k + 1 pixels wide, so a head has 1, 3 and 5
        // pixels. Pointing left at (2, 8), the tip is at column 1 and the base at column 3, rows 6
        // to 10.
        for (int k = 0; k < 3; ++k)
            for (int s = -k; s <= k; ++s) {
                switch (d) {
                    case Dir::Left: set(cx - 1 + k, cy + s, c); break;
                    case Dir::Right: set(cx + 1 - k, cy + s, c); break;
                    case Dir::Up: set(cx + s, cy - 1 + k, c); break;
                    case Dir::Down: set(cx + s, cy + 1 - k, c); break;
                }
            }
    }
};

// A picture drawn facing left, turned to face d.
Canvas facing(const Canvas& left, Dir d) {
    // Works backwards, asking for each target pixel which source pixel lands there, so the result
    // has no holes and none is written twice.
    Canvas out;
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            int sx = x, sy = y;
            switch (d) {
                case Dir::Left: break;
                // A mirror image, not a half turn, so what is on top stays on top.
                case Dir::Right: sx = kTile - 1 - x; break;
                case Dir::Up:
                    // The left edge becomes the top edge: target (7, 0) reads source (0, 8).
                    sx = y;
                    sy = kTile - 1 - x;
                    break;  // turned a quarter clockwise
                case Dir::Down:
                    // The left edge becomes the bottom edge: target (8, 15) reads source (0, 8).
                    sx = kTile - 1 - y;
                    sy = x;
                    break;  // a quarter anticlockwise
            }
            out.set(x, y, left.get(sx, sy));
        }
    return out;
}

// Gives a fixed scatter: the same pixel and seed yield the same number on every run, so textures
// do not change between builds of the sheets.
unsigned hash(int x, int y, int seed) {
    // The products are formed as int before the cast and must not overflow. x may go up to 29 and
    // seed up to 25; the callers stay within a tile and use seeds 1 and 7.
    unsigned h = static_cast<unsigned>(x * 73856093) ^ static_cast<unsigned>(y * 19349663) ^
                 static_cast<unsigned>(seed * 83492791);
    h ^= h >> 13;
    // Unsigned arithmetic, so wrapping round here is well defined and part of the mixing.
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

Canvas dirt(int shade = Brown) {
    Canvas c;
    c.fill(shade);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            // Nine possible remainders, two of them used: roughly one pixel in nine turns dark,
            // one in nine turns light, and the rest keep the shade.
            const unsigned h = hash(x, y, 1) % 9;
            if (h == 0) c.set(x, y, DarkBrown);
            if (h == 1) c.set(x, y, Tan);
        }
    return c;
}

Canvas bricks(int face, int mortar) {
    Canvas c;
    c.fill(face);
    // Mortar lies on rows 3, 7, 11 and 15, so a tile placed below carries on the same spacing.
    for (int y = 3; y < kTile; y += 4) c.rect(0, y, kTile, 1, mortar);
    // Odd courses shift by half a brick: joints at columns 0 and 8, then at 4 and 12. They are
    // three pixels high because the fourth row of a course is already mortar.
    for (int row = 0; row < 4; ++row)
        for (int x = (row % 2) * 4; x < kTile; x += 8) c.rect(x, row * 4, 1, 3, mortar);
    return c;
}

Canvas steel() {
    Canvas c;
    c.fill(Steel);
    c.frame(0, 0, kTile, kTile, LightGray);
    // The dark bottom and right edges go over the light frame and start at 1, so the top and left
    // stay light and the plate looks raised.
    c.rect(1, kTile - 1, kTile - 1, 1, DarkGray);
    c.rect(kTile - 1, 1, 1, kTile - 1, DarkGray);
    for (int p : {3, 12}) c.set(p, 3, White), c.set(p, 12, White);
    return c;
}

// Draws one pose of the walk. The pose depends on frame % 4 at most, so frames 4 to 7 repeat
// frames 0 to 3.
Canvas player(int frame, Dir d) {
    Canvas c;
    c.disc(7.5, 3.5, 2.8, Skin);
    c.set(5, 3, NearBlack);                  // eye on the facing side (left)
    c.rect(5, 1, 6, 1, DarkBrown);           // hair
    c.rect(5, 7, 6, 4, Blue);                // shirt
    c.rect(3 + (frame % 2), 8, 2, 1, Skin);  // arm swinging
    c.rect(11 - (frame % 2), 8, 2, 1, Skin);
    const int step = frame % 4;  // legs: apart, together, apart, together
    // The feet are widest in frame 0, half as wide in frame 2 and together in frames 1 and 3,
    // which therefore come out identical.
    const int spread = step == 0 ? 2 : step == 2 ? 1 : 0;
    c.rect(6 - spread, 11, 2, 4, DarkBlue);
    c.rect(8 + spread, 11, 2, 4, DarkBlue);
    c.rect(5 - spread, 15, 3, 1, NearBlack);  // shoes point left
    c.rect(7 + spread, 15, 3, 1, NearBlack);
    // Only left and right exist for the player; Up or Down would return the left-facing picture.
    return d == Dir::Right ? facing(c, Dir::Right) : c;
}

Canvas rock() {
    Canvas c;
    c.disc(7.5, 8, 7, Gray);
    // The dark disc sits low and to the right, and the next gray one covers most of it, leaving a
    // shaded crescent.
    c.disc(9, 10, 4.5, DarkGray);
    c.disc(7.5, 8.5, 5, Gray);
    c.disc(5, 5, 2, LightGray);
    return c;
}

// A negative sparkle draws the plain gem. Otherwise it indexes the eight positions, which run
// clockwise from the top, and must be at most 7.
Canvas diamond(int sparkle = -1) {
    Canvas c;
    c.rhombus(7.5, 7.5, 7.5, DarkCyan);
    c.rhombus(7.5, 7.5, 6, Cyan);
    c.line(4, 7, 7, 4, White);
    if (sparkle >= 0) {
        static const int pos[8][2] = {{7, 2}, {11, 5}, {12, 8}, {10, 11}, {7, 13}, {4, 10}, {3, 7}, {5, 4}};
        const int x = pos[sparkle][0], y = pos[sparkle][1];
        c.set(x, y, White);
        c.set(x - 1, y, LightYellow), c.set(x + 1, y, LightYellow);
        c.set(x, y - 1, LightYellow), c.set(x, y + 1, LightYellow);
    }
    return c;
}

Canvas emerald() {
    Canvas c;
    c.rhombus(7.5, 7.5, 9, DarkGreen);
    // Cuts the oversized rhombus back to rows and columns 2 to 13, which turns its points into
    // flat sides and leaves an octagon.
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
            if (std::abs(x - 7.5) > 6 || std::abs(y - 7.5) > 6) c.set(x, y, 0);
    c.rhombus(7.5, 7.5, 7.5, Green);
    // The green rhombus reaches past that cut, so whatever lies outside rows and columns 3 to 12
    // is recoloured as rim. Testing for Green leaves unpainted pixels alone.
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
            if ((std::abs(x - 7.5) > 5 || std::abs(y - 7.5) > 5) && c.get(x, y) == Green) c.set(x, y, DarkGreen);
    c.line(5, 5, 8, 5, LightGreen);
    return c;
}

Canvas bug(Dir d) {
    Canvas c;
    c.disc(8.5, 8, 5, Orange);
    c.disc(8.5, 8, 3, Red);
    c.disc(3.5, 8, 2.5, Orange);  // head on the left
    c.set(2, 7, NearBlack);
    for (int x : {6, 9, 12}) c.line(x, 2, x + 1, 4, DarkBrown), c.line(x, 14, x + 1, 12, DarkBrown);
    c.line(2, 5, 0, 3, DarkBrown), c.line(2, 11, 0, 13, DarkBrown);  // feelers
    return facing(c, d);
}

// The panel starts below the top of the frame and runs to the last row, covering the frame's
// bottom edge, so only the lintel and the posts remain.
Canvas door(int colour, bool open) {
    Canvas c;
    c.frame(1, 0, 14, 16, DarkGray);
    if (open) {
        c.rect(2, 1, 12, 15, NearBlack);
        // Column 4 is darkened next, so two columns of colour remain; they are all that tells open
        // doors of different colours apart.
        c.rect(2, 1, 3, 15, colour);  // the door stands open against the frame
        c.rect(4, 1, 1, 15, DarkGray);
    } else {
        c.rect(2, 1, 12, 15, colour);
        c.frame(4, 3, 8, 5, DarkGray);
        c.frame(4, 9, 8, 5, DarkGray);
        c.disc(11, 8, 1, Yellow);
    }
    return c;
}

// The disc comes last, over the panels of a closed gray door, and its colour is the only
// difference between these doors.
Canvas grayDoor(int colour) {
    Canvas c = door(Gray, false);
    c.disc(7.5, 7.5, 2.5, colour);
    return c;
}

Canvas key(int colour) {
    Canvas c;
    c.ring(5, 7.5, 4, colour);
    c.rect(8, 7, 7, 2, colour);
    c.rect(12, 9, 1, 3, colour);
    c.rect(14, 9, 1, 2, colour);
    return c;
}

// Each flag opens one side. An arm is 8 pixels wide with a 6-pixel inside, and reaches past the
// middle so that arms overlap. With only r set, the wall covers columns 5 to 15 and the inside
// columns 6 to 15, leaving one column of wall as the closed end.
Canvas tube(bool l, bool r, bool u, bool d) {
    Canvas c;
    const int wall = LightGray, inside = DarkCyan;
    if (l || r) {
        c.rect(l ? 0 : 5, 4, (l ? 5 : 0) + (r ? 11 : 6), 8, wall);
        c.rect(l ? 0 : 6, 5, (l ? 6 : 0) + (r ? 10 : 4), 6, inside);
    }
    if (u || d) {
        c.rect(4, u ? 0 : 5, 8, (u ? 5 : 0) + (d ? 11 : 6), wall);
        c.rect(5, u ? 0 : 6, 6, (u ? 6 : 0) + (d ? 10 : 4), inside);
    }
    // The upright arm's walls were painted across the inside of the level one; refilling the
    // middle joins the two passages.
    if ((l || r) && (u || d)) c.rect(5, 5, 6, 6, inside);
    return c;
}

// A tube open on one side only: a cap with an arrow into the open end.
Canvas tubeEnd(Dir d) {
    Canvas c = tube(d == Dir::Left, d == Dir::Right, d == Dir::Up, d == Dir::Down);
    // Closes the box on all four sides, the open one included, so the arrow stands in a cap rather
    // than in a passage.
    c.frame(4, 4, 8, 8, LightGray);
    c.arrow(7 + (d == Dir::Right) - (d == Dir::Left) * 0, 7 + (d == Dir::Down), d, White);
    return c;
}

Canvas acid() {
    Canvas c;
    c.rect(0, 5, kTile, 11, Green);
    // Every fourth pixel of the surface dips one row. The pattern repeats within the tile width,
    // so neighbouring acid tiles join without a seam.
    for (int x = 0; x < kTile; ++x) c.set(x, 5 + (x % 4 == 0 ? 1 : 0), LightGreen);
    c.disc(4, 10, 1.2, LightGreen), c.disc(10, 12, 1, LightGreen), c.disc(12, 8, 0.8, LightGreen);
    return c;
}

// The walls of an acid pool: a wall strip beside the pool, with a floor strip for the bottom pieces.
Canvas acidBox(bool left, bool bottom) {
    Canvas c;
    // The piece left of the pool has its wall on the tile's right side, columns 11 to 15, next to
    // the acid; the right piece mirrors this. Upper pieces start at row 4, bottom pieces fill the
    // height.
    const int x = left ? 11 : 0;
    c.rect(x, bottom ? 0 : 4, 5, bottom ? kTile : kTile - 4, Steel);
    c.frame(x, bottom ? 0 : 4, 5, bottom ? kTile : kTile - 4, LightGray);
    if (bottom) {
        c.rect(0, 11, kTile, 5, Steel);
        c.frame(0, 11, kTile, 5, LightGray);
        // Wall and floor frames cross in this corner, and plain steel over a four by four block
        // hides the lines between them.
        c.rect(left ? 11 : 0, 11, 4, 4, Steel);
    }
    return c;
}

Canvas ship(Dir d) {
    Canvas c;
    for (int x = 1; x < 15; ++x) {
        // Whole-number division widens the hull in steps of three columns: one pixel high at
        // columns 1 to 3, nine pixels high at columns 13 and 14, matching the tail drawn below.
        const int half = (x - 1) / 3;
        for (int y = 8 - half; y <= 8 + half; ++y) c.set(x, y, LightGray);
    }
    c.line(1, 8, 14, 4, Steel), c.line(1, 8, 14, 12, Steel);
    c.rect(14, 4, 1, 9, Steel);
    c.rect(15, 6, 1, 5, Orange);   // flame behind
    c.disc(6, 8, 1.2, LightBlue);  // cockpit towards the nose
    return facing(c, d);
}

Canvas electron(Dir d) {
    Canvas c;
    c.line(8, 1, 8, 14, LightBlue), c.line(1, 8, 14, 8, LightBlue);
    c.line(3, 3, 13, 13, Blue), c.line(13, 3, 3, 13, Blue);
    c.disc(8, 8, 2, White);
    // The star looks much the same from every side, so this arrow is what shows the direction.
    c.arrow(2, 8, Dir::Left, Yellow);
    return facing(c, d);
}

Canvas yam(Dir d) {
    Canvas c;
    c.disc(9, 8, 6.5, Purple);
    // Erases a wedge from the body: rows 4 to 12 at column 0, narrowing to row 8 alone at column
    // 8.
    for (int x = 0; x < 9; ++x)  // mouth opening to the left
        for (int y = 8 - (9 - x) / 2; y <= 8 + (9 - x) / 2; ++y) c.set(x, y, 0);
    // The teeth sit on the lips by repeating the wedge formula, at columns 3, 5 and 7. Change both
    // together, or the teeth will float.
    for (int x = 3; x < 9; x += 2) c.set(x, 8 - (9 - x) / 2, White), c.set(x, 8 + (9 - x) / 2, White);
    c.disc(10, 4, 1.3, Yellow);
    return facing(c, d);
}

Canvas snikSnak(Dir d) {
    Canvas c;
    c.line(1, 4, 12, 9, LightGray), c.line(1, 12, 12, 7, LightGray);
    c.line(1, 5, 12, 10, Gray), c.line(1, 11, 12, 6, Gray);
    c.ring(13, 5, 2.5, Red), c.ring(13, 11, 2.5, Red);
    return facing(c, d);
}

Canvas mole(Dir d) {
    Canvas c;
    c.disc(9, 9, 6, DarkBrown);
    c.disc(3, 9, 2.5, Brown);
    c.set(1, 9, Pink), c.set(2, 9, Pink);
    c.set(5, 6, White);
    c.line(3, 14, 5, 12, Pink), c.line(7, 15, 8, 13, Pink);
    return facing(c, d);
}

Canvas letterTile(char ch) {
    Canvas c;
    c.fill(Navy);
    c.frame(0, 0, kTile, kTile, DarkBlue);
    c.glyph(5, 4, ch, Yellow);
    return c;
}

// One crack per count, plus the number as a badge. Crack k starts at column 1 + 3k, so five cracks
// fit; a sixth would start at column 16, off the tile.
Canvas crumbleWall(int n) {
    Canvas c = bricks(Tan, DarkBrown);
    for (int k = 0; k < n; ++k) c.line(1 + 3 * k, 0, 3 + 3 * k, 8 + k, NearBlack);
    c.badge(n);
    return c;
}

// n must be 1 to 11, as it picks the colour pair unchecked. The pattern repeats every four numbers
// while the pair changes: 6 is purple and navy in diagonal stripes, 2 the same stripes in red.
Canvas patternWall(int n) {
    static const int colours[][2] = {{Gray, DarkGray}, {Red, DarkRed},     {Blue, DarkBlue}, {Green, DarkGreen},
                                     {Orange, Brown},  {Purple, Navy},     {Cyan, DarkCyan}, {Yellow, Brown},
                                     {Pink, Magenta},  {LightGray, Steel}, {Tan, DarkBrown}};
    const int a = colours[n - 1][0], b = colours[n - 1][1];
    Canvas c;
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            bool on = false;
            switch (n % 4) {
                case 1: on = (x / 4 + y / 4) % 2 == 0; break;
                case 2: on = (x + y) % 4 < 2; break;
                case 3: on = y % 4 < 2; break;
                default: on = x % 4 < 2; break;
            }
            c.set(x, y, on ? a : b);
        }
    c.badge(n);
    return c;
}

Canvas conveyor(int colour, int part) {  // part 0 left, 1 middle, 2 right, 3 switch
    Canvas c;
    if (part == 3) {
        c.rect(3, 10, 10, 5, DarkGray);
        c.line(8, 10, 11, 3, colour), c.line(9, 10, 12, 3, colour);
        c.disc(12, 3, 1.5, colour);
        return c;
    }
    c.rect(0, 5, kTile, 6, colour);
    // Studs four pixels apart, at columns 1, 5, 9 and 13, keep their spacing across the edge
    // between two belt tiles.
    for (int x = 1; x < kTile; x += 4) c.rect(x, 7, 2, 2, NearBlack);
    c.rect(0, 4, kTile, 1, DarkGray), c.rect(0, 11, kTile, 1, DarkGray);
    if (part == 0) c.disc(2, 8, 3.5, DarkGray), c.disc(2, 8, 1.5, colour);
    if (part == 2) c.disc(13, 8, 3.5, DarkGray), c.disc(13, 8, 1.5, colour);
    return c;
}

Canvas gemWall(const Canvas& gem) {
    Canvas c = bricks(DarkGray, NearBlack);
    // Only the gem's middle, rows and columns 3 to 12, is set into the wall, and its unpainted
    // pixels let the bricks show through.
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
            if (gem.get(x, y) != 0 && std::abs(x - 7.5) < 5 && std::abs(y - 7.5) < 5) c.set(x, y, gem.get(x, y));
    return c;
}

Canvas faint(const Canvas& from) {  // an invisible thing: only every other pixel of its outline colour
    Canvas c;
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
            if (from.get(x, y) != 0 && (x + y) % 3 == 0) c.set(x, y, from.get(x, y));
    return c;
}

// Maps an object code to its picture. Codes with a look of their own are cases in the switch, some
// building on another code's picture by calling back into this function; runs of numbers and
// letters are computed after it. An unlisted code yields the bare canvas.
Canvas drawObject(int code) {
    Canvas c;
    switch (code) {
        case 1: return dirt();
        case 2: return player(0, Dir::Left);
        case 3: return rock();
        case 4: return diamond();
        case 5: return bug(Dir::Left);
        case 6: return steel();
        case 7:
        case 8: {
            c = door(code == 7 ? DarkRed : Green, code == 8);
            c.rect(2, 1, 12, 3, code == 7 ? Red : LightGreen);
            c.glyph(3, 1, 'E', White);
            return c;
        }
        case 9:
            c.disc(7, 9, 5.5, NearBlack);
            c.disc(5, 7, 1.3, Gray);
            c.line(10, 4, 13, 1, Tan);
            c.set(14, 0, Yellow), c.set(13, 0, Orange);
            return c;
        case 10:
            for (int k = 0; k < 8; ++k) {
                const double a = k * 3.14159265 / 4;
                // The rays are 45 degrees apart with ends rounded to whole pixels: the first ends
                // at (15, 8), the next at (13, 13), because 7 times 0.707 is 4.95.
                c.line(8, 8, 8 + static_cast<int>(std::lround(7 * std::cos(a))),
                       8 + static_cast<int>(std::lround(7 * std::sin(a))), Orange);
            }
            c.disc(8, 8, 3.5, Yellow);
            c.disc(8, 8, 1.5, White);
            return c;
        case 11:
            c.disc(6, 7, 5, Green), c.disc(10, 10, 4.5, Green), c.disc(11, 5, 3, Green);
            c.disc(5, 6, 1.5, LightGreen), c.disc(10, 10, 1.5, DarkGreen);
            return c;
        case 12:
            c.disc(7.5, 7.5, 6.5, Tan);
            c.disc(7.5, 7.5, 5, Brown);
            c.line(4, 7, 11, 7, DarkBrown), c.line(4, 9, 11, 9, DarkBrown);
            c.set(5, 5, Tan);
            return c;
        case 13: return emerald();
        case 14:
            c = yam(Dir::Left);
            c.glyph(10, 8, '?', White);
            return c;
        case 15:
            c.disc(7.5, 8, 7, Green);
            c.disc(5, 6, 2, White), c.disc(10, 6, 2, White);
            c.set(5, 6, NearBlack), c.set(10, 6, NearBlack);
            c.rect(4, 11, 8, 2, DarkRed);
            c.rect(2, 0, 2, 3, Green), c.rect(12, 0, 2, 3, Green);
            return c;
        case 16:
        case 18:
            c = bricks(Purple, Navy);
            c.set(4, 5, White), c.set(11, 9, White), c.set(7, 13, LightBlue), c.set(12, 2, LightBlue);
            if (code == 18) c.disc(7.5, 8, 3.5, Gray), c.disc(6.5, 7, 1, LightGray);
            return c;
        case 17: return crumbleWall(1);
        case 19:
            c.rect(1, 1, 14, 11, DarkGray);
            c.rect(2, 2, 12, 8, NearBlack);
            c.rect(3, 3, 6, 1, LightGreen), c.rect(3, 5, 8, 1, LightGreen), c.rect(3, 7, 4, 1, LightGreen);
            c.rect(4, 12, 8, 3, Gray);
            return c;
        case 31:
        case 32:
        case 33:
        // Continues the count begun by code 17, which has one crack: 31 gets two and 34 five.
        case 34: return crumbleWall(code - 29);
        case 35: return tubeEnd(Dir::Left);
        case 36: return tubeEnd(Dir::Right);
        case 37: return tubeEnd(Dir::Up);
        case 38: return tubeEnd(Dir::Down);
        case 39:
        case 159:
            c = tube(false, false, true, true);
            // Codes 158 to 160 reuse the plain tubes and add orange, without which they would
            // equal codes 41, 39 and 40.
            if (code == 159) c.frame(3, 0, 10, 16, Orange);
            return c;
        case 40:
        case 160:
            c = tube(true, true, false, false);
            if (code == 160) c.frame(0, 3, 16, 10, Orange);
            return c;
        case 41:
        case 158:
            c = tube(true, true, true, true);
            if (code == 158) c.disc(8, 8, 2, Orange);
            return c;
        case 42:
            c.rect(1, 7, 3, 2, Gray), c.rect(5, 7, 3, 2, Gray), c.rect(9, 7, 3, 2, Gray), c.rect(13, 7, 3, 2, Gray);
            return c;
        case 43:
        case 44:
        case 45:
        case 46: {
            // The order is left, right, up, down, as for codes 35 to 38, and not the order used
            // for the arrow tiles further down.
            static const Dir dirs[] = {Dir::Left, Dir::Right, Dir::Up, Dir::Down};
            c = tubeEnd(dirs[code - 43]);
            // A dark patch one pixel larger than the letter on each side keeps it readable over
            // the tube.
            c.rect(0, 0, 7, 9, NearBlack);
            c.glyph(1, 1, 'G', Magenta);
            return c;
        }
        case 47: return door(Green, true);
        case 48: return door(Blue, true);
        case 49: return door(Yellow, true);
        case 50: return door(Red, true);
        case 51: return door(Gray, true);
        case 52: return door(Green, false);
        case 53: return door(Blue, false);
        case 54: return door(Yellow, false);
        case 55: return door(Red, false);
        case 56: return grayDoor(Green);
        case 57: return key(Green);
        case 58: return key(Blue);
        case 59: return key(Yellow);
        case 60: return key(Red);
        case 61:
            c.rect(3, 4, 10, 9, Gray);
            c.frame(3, 4, 10, 9, LightGray);
            c.rect(5, 6, 2, 2, Red), c.rect(9, 6, 2, 2, Red);
            c.rect(5, 10, 6, 1, NearBlack);
            c.rect(7, 1, 2, 3, LightGray), c.set(7, 0, Red), c.set(8, 0, Red);
            c.rect(4, 13, 3, 3, DarkGray), c.rect(9, 13, 3, 3, DarkGray);
            return c;
        case 62: return acid();
        case 63: return acidBox(true, false);
        case 64: return acidBox(false, false);
        case 65: return acidBox(true, true);
        case 66: return acidBox(false, true);
        case 67:
            c = acid();
            c.rect(0, 0, kTile, 5, 0);
            // The floor takes the same rows and colours as the bottom pieces of acidBox, so the
            // three line up side by side.
            c.rect(0, 11, kTile, 5, Steel);
            c.frame(0, 11, kTile, 5, LightGray);
            return c;
        case 68: return faint(steel());
        case 69:
        case 77:
            c.fill(Sand);
            for (int y = 0; y < kTile; ++y)
                for (int x = 0; x < kTile; ++x)
                    if (hash(x, y, 7) % 5 == 0) c.set(x, y, Tan);
            // Both codes share the same speckles, as the scatter depends only on position and
            // seed; the rock is the sole difference.
            if (code == 69) c.disc(7.5, 7, 4.5, Gray), c.disc(6, 5.5, 1.2, LightGray);
            return c;
        case 70: return ship(Dir::Left);
        case 71:
        case 73:
            c.rect(4, 5, 8, 10, Red);
            c.rect(4, 7, 8, 1, DarkRed), c.rect(4, 12, 8, 1, DarkRed);
            c.line(8, 4, 11, 1, Tan);
            if (code == 73) c.disc(12, 1, 1.5, Yellow), c.set(12, 1, White), c.rect(6, 9, 4, 2, Yellow);
            return c;
        case 72:
        case 186:
            c.ring(7.5, 7.5, 7, code == 72 ? Brown : Blue);
            c.line(2, 2, 13, 13, code == 72 ? Tan : LightBlue), c.line(13, 2, 2, 13, code == 72 ? Tan : LightBlue);
            c.line(7, 1, 7, 14, code == 72 ? Tan : LightBlue), c.line(1, 7, 14, 7, code == 72 ? Tan : LightBlue);
            c.disc(7.5, 7.5, 1.5, Gray);
            return c;
        case 74:
            c.disc(7.5, 10, 4.5, Green);
            c.line(7, 1, 5, 7, Green), c.line(8, 1, 10, 7, Green);
            c.rect(7, 2, 2, 5, Green);
            return c;
        case 75:
            c = drawObject(11);
            c.frame(0, 0, kTile, kTile, DarkGreen);
            return c;
        case 76:
            c = acid();
            c.rect(0, 3, kTile, 2, Steel);
            return c;
        case 78:
            for (int y = 0; y < kTile; ++y)
                for (int x = 0; x < kTile; ++x)
                    if (rock().get(x, y) != 0 && (x / 2 + y / 2) % 2 == 0) c.set(x, y, Gray);
            c.glyph(6, 4, '?', White);
            return c;
        case 79: return grayDoor(Blue);
        case 80: return grayDoor(Yellow);
        case 81: return grayDoor(Red);
        case 82: return bug(Dir::Up);
        case 83: return bug(Dir::Right);
        case 84: return bug(Dir::Down);
        case 85: return ship(Dir::Up);
        case 86: return ship(Dir::Right);
        case 87: return ship(Dir::Down);
        case 88: return yam(Dir::Left);
        case 89: return yam(Dir::Up);
        case 90: return yam(Dir::Right);
        case 91: return yam(Dir::Down);
        case 92:
            c.rect(2, 2, 12, 12, DarkBlue);
            c.rect(4, 2, 7, 4, LightGray), c.rect(8, 3, 2, 2, DarkBlue);
            c.rect(4, 8, 8, 6, White);
            c.rect(5, 10, 6, 1, Red);
            return c;
        case 93: return electron(Dir::Left);
        case 94: return electron(Dir::Up);
        case 95: return electron(Dir::Right);
        case 96: return electron(Dir::Down);
        case 97:
        case 98:
            c.rect(1, 12, 14, 4, DarkGray);
            for (int x = 1; x < 15; x += 3) {
                // The blades rise from row 12 to row 2 for code 98 and to row 9 for code 97.
                const int h = code == 98 ? 10 : 3;
                c.line(x, 12, x + 1, 12 - h, code == 98 ? White : Gray);
            }
            return c;
        case 99:
            c.disc(7, 9, 5.5, DarkRed);
            c.line(10, 4, 13, 1, Tan);
            c.set(14, 0, Yellow);
            c.glyph(5, 6, 'S', White);
            return c;
        case 136:
            // Passes character 0 to get the backdrop without a letter, since the mark is drawn
            // separately.
            c = letterTile(0);
            c.glyph(5, 4, '.', Yellow);
            return c;
        case 137:
            c = letterTile(0);
            c.glyph(5, 4, ',', Yellow);
            return c;
        case 138: return letterTile('?');
        case 139: return letterTile('!');
        case 140: return letterTile('/');
        case 141:
        case 142:
        case 143:
        case 144: {
            static const Dir dirs[] = {Dir::Left, Dir::Up, Dir::Right, Dir::Down};
            c = letterTile(0);
            const Dir d = dirs[code - 141];
            if (d == Dir::Left || d == Dir::Right) c.rect(4, 7, 8, 2, Yellow);
            else c.rect(7, 4, 2, 8, Yellow);
            // The shaft is two pixels thick but a head has a single middle line. It is drawn
            // twice, one pixel apart, to sit evenly on the shaft: for left, at rows 7 and 8.
            c.arrow(d == Dir::Left    ? 3
                    : d == Dir::Right ? 12
                                      : 7,
                    d == Dir::Up     ? 3
                    : d == Dir::Down ? 12
                                     : 7,
                    d, Yellow);
            if (d == Dir::Up || d == Dir::Down) c.arrow(8, d == Dir::Up ? 3 : 12, d, Yellow);
            else c.arrow(d == Dir::Left ? 3 : 12, 8, d, Yellow);
            return c;
        }
        case 145:
            c = letterTile('C');
            c.ring(7.5, 7.5, 7, Yellow);
            return c;
        case 146:
        case 147:
        case 148:
        case 149: return c;  // no name, no picture
        case 150: return snikSnak(Dir::Left);
        case 151: return snikSnak(Dir::Up);
        case 152: return snikSnak(Dir::Right);
        case 153: return snikSnak(Dir::Down);
        case 154:
        case 155:
        case 156:
            c = bricks(Gray, DarkGray);
            // Code 155 gets just the sideways arrows, 156 just the upright ones, and 154 passes
            // both tests and gets all four.
            if (code != 156) c.arrow(1, 8, Dir::Left, Yellow), c.arrow(14, 8, Dir::Right, Yellow);
            if (code != 155) c.arrow(8, 1, Dir::Up, Yellow), c.arrow(8, 14, Dir::Down, Yellow);
            return c;
        case 157:
            c.disc(7.5, 9, 6, LightYellow);
            c.disc(4, 4, 2.5, LightYellow);
            c.disc(12, 5, 2, LightYellow);
            c.disc(9, 9, 2, Yellow);
            return c;
        // Codes 161 to 164 each leave one side closed, in the order left, up, right, down. Codes
        // 165 to 168 are the bends.
        case 161: return tube(false, true, true, true);
        case 162: return tube(true, true, false, true);
        case 163: return tube(true, false, true, true);
        case 164: return tube(true, true, true, false);
        case 165: return tube(false, true, false, true);
        case 166: return tube(true, false, false, true);
        case 167: return tube(false, true, true, false);
        case 168: return tube(true, false, true, false);
        case 169:
            c = player(0, Dir::Left);
            c.disc(12, 12, 3.5, LightYellow);
            c.disc(3, 13, 2.5, LightYellow);
            return c;
        case 170:
            c.disc(7.5, 7.5, 6, LightGray);
            c.disc(7, 7, 4.5, White);
            c.disc(5, 5, 1.5, Pink);
            return c;
        case 171:
            c.rhombus(7.5, 7.5, 7, Blue);
            c.rhombus(7.5, 7.5, 5, LightBlue);
            c.line(5, 7, 7, 5, White);
            return c;
        case 172: return gemWall(diamond());
        case 173: return gemWall(emerald());
        case 174: return gemWall(drawObject(170));
        case 175: return gemWall(drawObject(171));
        case 176: return door(White, false);
        case 177: return door(White, true);
        case 178: return grayDoor(White);
        case 179: return key(White);
        case 180:
            for (int y = 0; y < kTile; ++y)
                for (int x = 0; x < kTile; ++x)
                    c.set(x, y, (x + y / 2) % 4 == 0 ? LightBlue : (x + y / 2) % 4 == 2 ? Blue : 0);
            return c;
        case 181:
            c.disc(7.5, 8.5, 6.5, White);
            c.ring(7.5, 8.5, 6.5, Red);
            c.line(7, 9, 7, 4, NearBlack), c.line(7, 9, 10, 9, NearBlack);
            c.rect(6, 0, 4, 2, Red);
            return c;
        case 182:
        case 183:
        case 220: {
            // Only code 183 has bars. Code 220 is the open gate again in blue, and its barred
            // partner is code 185.
            const bool open = code != 183;
            const int col = code == 220 ? Blue : Orange;
            c.rect(0, 0, 3, kTile, col), c.rect(13, 0, 3, kTile, col);
            if (!open)
                for (int x = 4; x < 13; x += 3) c.rect(x, 0, 1, kTile, Gray);
            if (open) c.rect(3, 0, 10, 2, col);
            return c;
        }
        case 184:
            c.rect(3, 11, 10, 4, DarkGray);
            c.line(6, 11, 11, 4, Orange);
            c.disc(11, 4, 2, Orange);
            return c;
        case 185:
            c.rect(0, 0, 3, kTile, Blue), c.rect(13, 0, 3, kTile, Blue);
            for (int x = 4; x < 13; x += 3) c.rect(x, 0, 1, kTile, LightBlue);
            return c;
        case 187: return conveyor(Green, 0);
        case 188: return conveyor(Green, 1);
        case 189: return conveyor(Green, 2);
        case 190: return conveyor(Green, 3);
        case 191: return conveyor(Red, 0);
        case 192: return conveyor(Red, 1);
        case 193: return conveyor(Red, 2);
        case 194: return conveyor(Red, 3);
        case 195: return conveyor(Blue, 0);
        case 196: return conveyor(Blue, 1);
        case 197: return conveyor(Blue, 2);
        case 198: return conveyor(Blue, 3);
        case 199:
            c.disc(7.5, 7.5, 4.5, DarkGray);
            for (int k = 0; k < 8; ++k) {
                const double a = k * 3.14159265 / 4;
                // lround rounds halves away from zero, so 6.5 becomes 7 and -6.5 becomes -7,
                // placing the outer studs evenly at columns 15 and 1 around column 8.
                c.set(8 + static_cast<int>(std::lround(6.5 * std::cos(a))),
                      8 + static_cast<int>(std::lround(6.5 * std::sin(a))), Gray);
            }
            c.set(7, 7, Red);
            return c;
        case 200:
            c.disc(5, 12, 2.5, NearBlack), c.rect(7, 2, 1, 10, NearBlack), c.line(8, 2, 12, 5, NearBlack);
            c.rect(0, 0, kTile, kTile, 0);
            c.disc(5, 12, 2.5, White), c.rect(7, 2, 1, 10, White), c.line(8, 2, 12, 5, White),
                c.line(8, 3, 12, 6, White);
            return c;
        case 201:
            c.rect(4, 2, 8, 12, LightGray);
            c.frame(4, 2, 8, 12, Gray);
            c.rect(7, 4, 2, 4, Yellow);
            c.rect(7, 8, 2, 4, DarkGray);
            return c;
        case 212:
        case 213:
        case 214:
        case 215:
        case 216:
        case 217:
        case 218:
        case 219:
            c.rect(7, 8, 2, 8, Brown);
            c.rect(2, 1, 12, 8, Tan);
            c.frame(2, 1, 12, 8, DarkBrown);
            // Codes 212 to 219 show the digits 1 to 8.
            c.smallDigit(7, 3, code - 211, NearBlack);
            return c;
        case 221: return mole(Dir::Left);
        case 222: return mole(Dir::Up);
        case 223: return mole(Dir::Right);
        case 224: return mole(Dir::Down);
        case 225:
            c = steel();
            for (int y = 0; y < kTile; ++y)
                for (int x = 0; x < kTile; ++x)
                    if (x + y < 15) c.set(x, y, 0);
            c.line(0, 15, 15, 0, LightGray);
            return c;
        case 226: return faint(dirt());
        case 227: {
            Canvas s;
            s.frame(0, 0, kTile, kTile, Steel);
            s.frame(1, 1, 14, 14, Steel);
            return s;
        }
        case 228:
            c.disc(7.5, 7.5, 7, DarkGray);
            c.disc(7.5, 7.5, 5.5, Steel);
            c.rect(2, 7, 12, 2, LightGray), c.rect(7, 2, 2, 12, LightGray);
            c.disc(7.5, 7.5, 1.5, Yellow);
            return c;
        default: break;
    }
    // These runs turn the code into a number or character by its offset: 25 is pattern wall 6, 102
    // is the letter C and 128 the digit 2.
    if (code >= 20 && code <= 30) return patternWall(code - 19);
    if (code >= 100 && code <= 125) return letterTile(static_cast<char>('A' + code - 100));
    if (code >= 126 && code <= 135) return letterTile(static_cast<char>('0' + code - 126));
    if (code >= 202 && code <= 211) {
        c.fill(Navy);
        c.smallDigit(6, 5, code - 202, LightYellow);
        return c;
    }
    return c;
}

}  // namespace

// Points at the static table, so the caller frees nothing. The first entry belongs to index White,
// and a reader must subtract White from a colour index.
const kit::Rgb* artColours() { return kArt; }

Tile objectTile(int code) { return drawObject(code); }

Tile playerWalking(int frame, bool right) {
    Canvas c = player(frame, right ? Dir::Right : Dir::Left);
    // The body bobs on alternate frames so a walk reads at a glance.
    if (frame % 2 == 1) {
        Canvas up;
        // Moves the figure up one row. Row 0 of the source is dropped, which costs nothing because
        // the head starts at row 1.
        for (int y = 1; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x) up.set(x, y - 1, c.get(x, y));
        // Puts the soles back on the bottom row, so the feet stay on the ground while the body
        // rises.
        for (int x = 0; x < kTile; ++x) up.set(x, kTile - 1, c.get(x, kTile - 1));
        return up;
    }
    return c;
}

// The modulo keeps the position index in range: frame 9 shows the same sparkle as frame 1.
Tile diamondSparkle(int frame) { return diamond(frame % 8); }

}  // namespace demo
