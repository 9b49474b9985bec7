#pragma once
#include <array>
#include <cstdint>

#include "common/core/bmp8.h"

// Our own 16 x 16 tile pictures of the game's objects, drawn in code.
namespace demo {

constexpr int kTile = 16;

struct Tile {
    std::array<std::uint8_t, kTile * kTile> px{};
    std::uint8_t get(int x, int y) const { return px[static_cast<std::size_t>(y * kTile + x)]; }
    void set(int x, int y, int c) {
        if (x >= 0 && x < kTile && y >= 0 && y < kTile)
            px[static_cast<std::size_t>(y * kTile + x)] = static_cast<std::uint8_t>(c);
    }
};

// Palette indices of the art; 0..31 are left to the interface picture's colours.
enum Colour : std::uint8_t {
    White = 32,
    LightGray,
    Gray,
    DarkGray,
    Brown,
    DarkBrown,
    Tan,
    Red,
    DarkRed,
    Orange,
    Yellow,
    LightYellow,
    Green,
    DarkGreen,
    LightGreen,
    Cyan,
    DarkCyan,
    Blue,
    DarkBlue,
    LightBlue,
    Purple,
    Magenta,
    Pink,
    Skin,
    Steel,
    NearBlack,
    Sand,
    Navy,
    kArtColourEnd
};

// The art colours in palette order from White on.
const kit::Rgb* artColours();

// The picture of object code c (1..228; other codes give an empty tile).
Tile objectTile(int code);
// The player walking: frame 0..7, facing left or right.
Tile playerWalking(int frame, bool right);
// A diamond with its sparkle at step 0..7.
Tile diamondSparkle(int frame);

}  // namespace demo
