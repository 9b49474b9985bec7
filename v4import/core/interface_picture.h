#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/core/bmp8.h"

// The game's interface graphics that fill the bottom of every 16-pixel sheet: drawn here in
// code, 320 x 129 pixels, pasted with its top-left corner at sheet (0, 511). Sheet row 512 is
// therefore picture row 1: subtract 511 from a sheet row to get the picture row.
//
// Layout, in picture coordinates (x, y, width, height), with the sheet rectangle in brackets.
// The pieces the sprite editor cuts out for the image library sit exactly on these rectangles.
//   row 0                      black (it covers the last pixel row of sheet cell row 31)
//   LoadSS  (0, 1, 120, 16)    [0, 512]    framed button "Load Spriteset"
//   Exit    (120, 1, 60, 16)   [120, 512]  framed button "Exit"
//   Left    (180, 1, 4, 16)    [180, 512]  left end of a button frame
//   Right   (184, 1, 4, 16)    [184, 512]  right end of a button frame
//   Middle  (188, 1, 64, 16)   [188, 512]  middle of a button frame (top and bottom edges, face)
//   (252, 1) - (287, 16)                   black
//   SplitTop (288, 1, 16, 8)   [288, 512]  top cap of a divider bar
//   Split   (304, 1, 16, 16)   [304, 512]  divider tile; SplitLef is its left half (304, 1, 8, 16),
//                                          SplitRig its right half (312, 1, 8, 16)
//   Score2  (0, 17, 320, 16)   [0, 528]    short status panel: SCORE, NEEDED and TIME with fields
//   Score   (0, 33, 320, 16)   [0, 544]    left half of the 640-wide status panel: SCORE, MOVES
//           (0, 49, 320, 16)   [0, 560]    its right half: TIME, NEEDED, COLLECTED
//   Font    glyph g (0..43) at (9 * (g mod 11), 65 + 11 * (g div 11), 8, 10)   [y + 511]
//           the characters of kFontGlyphs in that order, 5 x 7 strokes at (1, 1) inside the cell,
//           colour 1 (white) on 0; the columns and rows between glyphs stay 0
//   ObjHelp (128, 65, 128, 32) [128, 576]  framed title "Objects Help"
//   everything else            black (index 0)
//
// Colours: `colours` is the V4 sheet's colour list (paletteA, then the colours only paletteB has;
// see palettes.h), so a picture index is also the sheet index of the same colour and the finished
// sheet stays within 22 colours. Index 0 is black, the library's transparent colour.
namespace v4 {

inline constexpr int kInterfaceWidth = 320;
inline constexpr int kInterfaceHeight = 129;
inline constexpr int kInterfaceSheetRow = 511;

// The 44 glyphs of the small font, glyph g being kFontGlyphs[g].
inline constexpr std::string_view kFontGlyphs = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.!:,?-()";

struct PictureRect {
    std::string_view name;
    int x, y, width, height;  // picture coordinates
};

// The interface elements above, glyphs excepted.
inline constexpr PictureRect kInterfaceRects[] = {
    {"LoadSS", 0, 1, 120, 16},      {"Exit", 120, 1, 60, 16},      {"Left", 180, 1, 4, 16},
    {"Right", 184, 1, 4, 16},       {"Middle", 188, 1, 64, 16},    {"SplitTop", 288, 1, 16, 8},
    {"Split", 304, 1, 16, 16},      {"Score2", 0, 17, 320, 16},    {"ScoreLeft", 0, 33, 320, 16},
    {"ScoreRight", 0, 49, 320, 16}, {"ObjHelp", 128, 65, 128, 32},
};

inline constexpr PictureRect glyphRect(int g) { return {"Font", 9 * (g % 11), 65 + 11 * (g / 11), 8, 10}; }

struct InterfacePicture {
    int width = kInterfaceWidth;
    int height = kInterfaceHeight;
    std::vector<std::uint8_t> pixels;  // width x height indices into colours, top row first
    std::vector<kit::Rgb> colours;

    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The picture, drawn anew on each call (the same every time).
InterfacePicture interfacePicture();

}  // namespace v4
