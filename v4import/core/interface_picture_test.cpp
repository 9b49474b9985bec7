/*
 * Draws the interface picture through v4::interfacePicture() and checks its pixels against the
 * published layout: size and colours, the element rectangles, the two labelled buttons and the
 * small font. Each test draws its own picture, so none depends on another's state. The rectangles
 * come from kInterfaceRects and glyphRect, so a layout change that misses the drawing code shows
 * up here.
 */
#include "v4import/core/interface_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "v4import/core/palettes.h"

namespace {

using v4::InterfacePicture;
using v4::PictureRect;

bool inPalette(const kit::Rgb& c, const v4::Palette16& p) { return std::find(p.begin(), p.end(), c) != p.end(); }

// The rectangle must lie wholly inside the picture, because at() indexes the pixels without a
// bounds check.
int countNonZero(const InterfacePicture& pic, const PictureRect& r) {
    int n = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) n += pic.at(x, y) != 0;
    return n;
}

TEST(InterfacePicture, SizeAndColoursStayWithinTheObjectPalettes) {
    const InterfacePicture pic = v4::interfacePicture();
    ASSERT_EQ(pic.width, 320);
    ASSERT_EQ(pic.height, 129);
    ASSERT_EQ(pic.pixels.size(), 320u * 129u);
    EXPECT_EQ(pic.colours.size(), 22u);
    EXPECT_EQ(pic.colours[0], (kit::Rgb{0, 0, 0}));
    for (const kit::Rgb& c : pic.colours) EXPECT_TRUE(inPalette(c, v4::paletteA()) || inPalette(c, v4::paletteB()));
    // Picture indices are sheet indices: the same colour at the same number.
    for (std::size_t i = 0; i < pic.colours.size(); ++i) EXPECT_EQ(pic.colours[i], v4::sheetPalette()[i]);
    for (std::uint8_t v : pic.pixels) ASSERT_LT(v, pic.colours.size());
    // A second drawing must match the first pixel for pixel, so nothing may carry over between
    // calls.
    EXPECT_EQ(pic.pixels, v4::interfacePicture().pixels);
}

TEST(InterfacePicture, FirstRowIsBlackAndEveryElementIsDrawn) {
    const InterfacePicture pic = v4::interfacePicture();
    EXPECT_EQ(countNonZero(pic, {"row0", 0, 0, 320, 1}), 0);
    for (const PictureRect& r : v4::kInterfaceRects) {
        SCOPED_TRACE(std::string(r.name));
        // Every element is mostly drawn, and the frames fill their corners.
        EXPECT_GT(countNonZero(pic, r), r.width * r.height / 2);
        EXPECT_NE(pic.at(r.x, r.y), 0);
        EXPECT_NE(pic.at(r.x + r.width - 1, r.y + r.height - 1), 0);
    }
    // The unused gap beside the button pieces stays clear.
    EXPECT_EQ(countNonZero(pic, {"gap", 252, 1, 36, 16}), 0);
}

TEST(InterfacePicture, ButtonsAreFramedLightAboveAndDarkBelow) {
    const InterfacePicture pic = v4::interfacePicture();
    // Entries 0 and 1 are LoadSS and Exit; reordering kInterfaceRects would point this test at
    // other elements.
    for (const PictureRect& r : {v4::kInterfaceRects[0], v4::kInterfaceRects[1]}) {
        SCOPED_TRACE(std::string(r.name));
        const std::uint8_t top = pic.at(r.x + r.width / 2, r.y);
        const std::uint8_t bottom = pic.at(r.x + r.width / 2, r.y + r.height - 1);
        const std::uint8_t left = pic.at(r.x, r.y + r.height / 2);
        const std::uint8_t right = pic.at(r.x + r.width - 1, r.y + r.height / 2);
        EXPECT_EQ(top, left);
        EXPECT_EQ(bottom, right);
        EXPECT_NE(top, bottom);
        // The label stands in the face, in a colour of its own.
        std::set<std::uint8_t> inside;
        // The inset of 2 skips the two-pixel frame on each side, leaving just the face and label
        // colours to be counted.
        for (int y = r.y + 2; y < r.y + r.height - 2; ++y)
            for (int x = r.x + 2; x < r.x + r.width - 2; ++x) inside.insert(pic.at(x, y));
        EXPECT_EQ(inside.size(), 2u);
    }
}

TEST(InterfacePicture, GlyphsStayInsideTheirCells) {
    const InterfacePicture pic = v4::interfacePicture();
    ASSERT_EQ(v4::kFontGlyphs.size(), 44u);
    // Everything drawn in the font area lies inside one of the 44 glyph cells, and each cell has strokes.
    for (int y = 65; y < 109; ++y)
        for (int x = 0; x < 99; ++x) {
            // Row of cells times 11 plus column: pixel (20, 80) gives 15 / 11 * 11 + 20 / 9 = 13,
            // the letter N. It serves only the failure messages.
            const int g = (y - 65) / 11 * 11 + x / 9;
            // Cells repeat every 9 columns and 11 rows but are 8 by 10, so the last column and row
            // of each step are the gap.
            const bool inCell = x % 9 < 8 && (y - 65) % 11 < 10;
            if (!inCell) {
                ASSERT_EQ(pic.at(x, y), 0) << x << "," << y;
            } else if (pic.at(x, y) != 0) {
                ASSERT_EQ(pic.at(x, y), 1) << "glyph " << g;
            }
        }
    for (int g = 0; g < 44; ++g) EXPECT_GT(countNonZero(pic, v4::glyphRect(g)), 2) << "glyph " << g;
    // Distinct characters look distinct.
    std::set<std::vector<std::uint8_t>> shapes;
    for (int g = 0; g < 44; ++g) {
        const PictureRect r = v4::glyphRect(g);
        std::vector<std::uint8_t> shape;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) shape.push_back(pic.at(x, y));
        // The set drops equal shapes, so a size of 44 proves that no two glyphs, such as O and 0,
        // share a drawing.
        shapes.insert(shape);
    }
    EXPECT_EQ(shapes.size(), 44u);
}

}  // namespace
