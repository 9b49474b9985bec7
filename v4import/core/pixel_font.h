#pragma once
#include <array>
#include <string_view>

// The kit's small pixel font: glyphs 5 pixels wide, '#' for a set pixel. Capitals, digits
// and signs use rows 0..6 (row 6 is the baseline); lower-case letters with a descender
// also rows 7 and 8.
namespace v4 {

struct Glyph {
    char ch;
    std::array<std::string_view, 9> rows;
};

// nullptr for a blank or a sign the font does not have (drawn as a gap).
const Glyph* findGlyph(char c);

}  // namespace v4
