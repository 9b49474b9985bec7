// Writes the sample graphics files Gfx-ECS and Gfx-AGA into the folder given as argv[1].
// Every sheet row holds one family of pictures in 20 phases: bricks, boulders, diamonds,
// earth, blasts, a walking figure, the sprite's own number and a chequer. The AGA file draws
// the same pictures with its higher colours, 16 more for every 160 sprites.
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "common/core/file_io.h"
#include "v6import/core/v6_graphics.h"

using namespace v6import;

namespace {

// Digits of three columns and five rows, top row in the high bits.
constexpr int kDigits[10] = {0x7B6F, 0x2C97, 0x73E7, 0x73CF, 0x5BC9, 0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF};

struct Canvas {
    SpritePixels p{};
    void set(int x, int y, int c) {
        // Out-of-range pixels are ignored, so the figure's swinging limbs need no limits of their
        // own.
        if (x >= 0 && y >= 0 && x < 16 && y < 16)
            p[static_cast<std::size_t>(16 * y + x)] = static_cast<std::uint8_t>(c);
    }
};

// Mixes pixel and phase by wrapping unsigned arithmetic without any state, so the sheets are the
// same in each run.
unsigned hash(unsigned a, unsigned b) {
    unsigned h = a * 2654435761u ^ (b + 0x9E3779B9u + (a << 6) + (a >> 2));
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

void bricks(Canvas& c, int phase) {
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Odd courses are offset by half a brick, and the phase slides the whole wall left.
            // The pattern is 8 wide, so phase 8 looks like phase 0.
            const int row = y / 4, shift = (row % 2) * 4 + phase % 8;
            const bool mortar = y % 4 == 3 || (x + shift) % 8 == 7;
            c.set(x, y, mortar ? 10 : (row % 2 ? 5 : 6));
        }
}

void boulder(Canvas& c, int phase) {
    // The highlight walks across columns 5..10, then drops a row every 6 phases; phase 18 is back
    // at the start.
    const int hx = 5 + phase % 6, hy = 5 + (phase / 6) % 3;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Doubled coordinates keep the centre, 7.5, in whole numbers; 14 is therefore a radius
            // of 7 pixels.
            const int dx = 2 * x - 15, dy = 2 * y - 15;
            if (dx * dx + dy * dy > 14 * 14) continue;
            const int lx = x - hx, ly = y - hy;
            const int light = lx * lx + ly * ly;
            c.set(x, y, light < 5 ? 8 : light < 30 ? 4 : 10);
        }
}

void diamond(Canvas& c, int phase) {
    // The outline lies at distance 7..10 from (7, 7). Only the smallest size fits the tile whole;
    // larger ones lose their tips at the border.
    const int size = 4 + phase % 4;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const int d = std::abs(x - 7) + std::abs(y - 7);
            if (d > size + 3) continue;
            c.set(x, y, d == size + 3 ? 15 : (x + y + phase) % 5 == 0 ? 1 : (x < 7 ? 13 : 14));
        }
}

void earth(Canvas& c, int phase) {
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Of the seven remainders, 0 gives colour 7, 1..3 give 5 and 4..6 give 6, so the
            // bright grains are the rare ones.
            const unsigned h = hash(static_cast<unsigned>(16 * y + x), static_cast<unsigned>(phase)) % 7;
            c.set(x, y, h == 0 ? 7 : h < 4 ? 5 : 6);
        }
}

void blast(Canvas& c, int phase) {
    const int r = 1 + phase % 8;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const int dx = x - 7, dy = y - 7, d2 = dx * dx + dy * dy;
            // An outer ring of 11, an inner one of 7 and a core of 12. At r = 1 the square of r -
            // 2 is 1, which makes the centre pixel core and its four neighbours ring.
            if (d2 <= r * r && d2 >= (r - 2) * (r - 2)) c.set(x, y, d2 > (r - 1) * (r - 1) ? 11 : 7);
            else if (d2 < (r - 2) * (r - 2)) c.set(x, y, 12);
        }
}

void figure(Canvas& c, int phase) {
    // Runs through -2, -1, 0, 1. The arms use it with opposite signs: at -2 the left hand ends in
    // row 4 and the right one in row 10.
    const int swing = phase % 4 - 2;
    for (int y = 1; y < 5; ++y)
        for (int x = 6; x < 10; ++x) c.set(x, y, 7);  // head
    c.set(7, 2, 0);
    c.set(8, 2, 0);
    for (int y = 5; y < 11; ++y) c.set(7, y, 2), c.set(8, y, 3);  // body
    for (int i = 0; i < 4; ++i) {
        c.set(6 - i, 6 + (i * swing) / 2 + i / 2, 2);  // arms
        c.set(9 + i, 6 - (i * swing) / 2 + i / 2, 2);
    }
    for (int i = 0; i < 5; ++i) {
        // i / 3 pulls the lower leg inwards by a pixel. A negative swing leaves the left foot out
        // at column 5, a positive one the right foot at column 10, and 0 pulls in both.
        c.set(7 - i / 2 + (swing < 0 ? 0 : i / 3), 11 + i, 9);  // legs
        c.set(8 + i / 2 - (swing > 0 ? 0 : i / 3), 11 + i, 9);
    }
}

void number(Canvas& c, int n) {
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) c.set(x, y, 15);
    // Always three digits with leading zeros, so sprite 7 shows 007.
    const int digits[3] = {n / 100 % 10, n / 10 % 10, n % 10};
    for (int d = 0; d < 3; ++d)
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if ((kDigits[digits[d]] >> (14 - (3 * row + col))) & 1) {
                    c.set(2 + 4 * d + col, 3 + 2 * row, 1);
                    c.set(2 + 4 * d + col, 4 + 2 * row, 1);
                }
}

void chequer(Canvas& c, int phase) {
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) c.set(x, y, ((x + phase) / 4 + y / 4) % 2 ? 2 : 9);
}

// The families repeat every 160 sprites. Sprite 125 is in row 6 with phase 5, so it shows its
// number, which needs n itself, not the phase.
SpritePixels picture(int n) {
    Canvas c;
    const int phase = n % 20;
    switch ((n / 20) % 8) {
        case 0: bricks(c, phase); break;
        case 1: boulder(c, phase); break;
        case 2: diamond(c, phase); break;
        case 3: earth(c, phase); break;
        case 4: blast(c, phase); break;
        case 5: figure(c, phase); break;
        case 6: number(c, n); break;
        default: chequer(c, phase); break;
    }
    return c.p;
}

kit::Bytes graphicsFile(DecodeMode mode) {
    kit::Bytes file;
    file.reserve(fileBytesOf(mode));
    for (int n = 0; n < kSpriteCount; ++n) {
        SpritePixels p = picture(n);
        if (mode == DecodeMode::AGA) {
            // Offsets go 0, 16, 32, 48 and start over, so colours stay below 64. In sprite 170
            // colour 5 becomes 21; colour 0 is not moved and stays the same in all bands.
            const int band = 16 * ((n / 160) % 4);
            for (auto& v : p)
                if (v != 0) v = static_cast<std::uint8_t>(v + band);
        }
        // Sprites are appended in number order with nothing between them, so their place in the
        // file follows from the number.
        const kit::Bytes s = encodeSprite(p, mode);
        file.insert(file.end(), s.begin(), s.end());
    }
    return file;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: demo_v6 FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        // Each file is built whole before it is saved. If the second one fails, the first has
        // already been written and remains.
        kit::saveFileAtomic(folder / fileNameOf(DecodeMode::ECS), graphicsFile(DecodeMode::ECS));
        kit::saveFileAtomic(folder / fileNameOf(DecodeMode::AGA), graphicsFile(DecodeMode::AGA));
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
