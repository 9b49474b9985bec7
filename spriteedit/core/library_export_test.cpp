/*
 * Checks the exported library against the sheet it was cut from. Most tests build a pattern sheet,
 * run exportLibrary on it, then compare the images' names, sizes and pixels with rectangles read
 * straight from the sheet's cells. Sprites are found by index, and the fixed images follow them,
 * so the sprite count passed to exportLibrary decides where the fixed ones begin. The size and
 * palette tests also go through writeLibrary, which ties the in-memory library to the bytes of the
 * file.
 */
#include "spriteedit/core/library_export.h"

#include <gtest/gtest.h>

#include "common/testing/temp_dir.h"
#include "spriteedit/core/test_sheets.h"

using namespace spriteedit;
using spriteedit::testing::patternSheet;

namespace {

// The rectangle (x, y, w, h) of the sheet, top row first.
std::vector<std::uint8_t> cut(const SpriteSheet& s, int x, int y, int w, int h) {
    // Rows are appended from the top and each row from the left, the same order pixelsOf uses, so
    // the two vectors can be compared directly.
    std::vector<std::uint8_t> out;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.push_back(s.pixel(x + i, y + j));
    return out;
}

std::vector<std::uint8_t> pixelsOf(const imagelib::Image& img) {
    std::vector<std::uint8_t> out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) out.push_back(img.pixel(x, y));
    return out;
}

// Returns the first image with that name, so it cannot tell the 44 "Font" glyphs apart; those are
// reached by index. The reference points into lib, which must outlive it. An absent name throws
// and so fails the test.
const imagelib::Image& named(const imagelib::ImageLibrary& lib, const std::string& name) {
    for (const auto& img : lib.images)
        if (img.header.name() == name) return img;
    throw std::runtime_error("no image " + name);
}

}  // namespace

TEST(LibraryExport, FileSizesAndCounts) {
    struct Case {
        int cellSize, sprites;
        std::size_t bytes;
        int images;
    };
    // Each 16-pixel sprite adds 276 bytes, 256 of them pixels, and each 32-pixel one 1044, of
    // which 1024 are pixels: 29804 + 500 * 276 = 167804 and 31724 + 500 * 1044 = 553724. The
    // counts -3 and 900 give the results for 0 and 800.
    const Case cases[] = {
        {16, 500, 167804, 556}, {32, 500, 553724, 556}, {16, 0, 29804, 56},
        {32, 0, 31724, 56},     {16, -3, 29804, 56},    {16, 900, 1036 + 800 * 276 + 28768, 856},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cellSize) + "/" + std::to_string(c.sprites));
        const auto lib = exportLibrary(patternSheet(c.cellSize), c.sprites, true);
        EXPECT_EQ(lib.count(), c.images);
        EXPECT_EQ(imagelib::writeLibrary(lib).size(), c.bytes);
        // The computed length has to agree with the written one, including for counts outside
        // 0..800, so both must clamp alike.
        EXPECT_EQ(exportedSize(c.cellSize, c.sprites), c.bytes);
    }
}

// Cell 7 is selected and its working copy blanked, yet image 7 must still equal the stored cell,
// because cut reads the cells and not the working copy.
TEST(LibraryExport, SpritesAreTheCellsWithTheirNames) {
    for (int cs : {16, 32}) {
        SCOPED_TRACE(cs);
        SpriteSheet s = patternSheet(cs);
        s.select(7);
        s.working.fill(0);  // pending edits are not exported
        const auto lib = exportLibrary(s, 500, true);
        const std::string prefix = cs == 16 ? "image" : "";
        EXPECT_EQ(lib.images[0].header.name(), prefix + "0");
        EXPECT_EQ(lib.images[123].header.name(), prefix + "123");
        EXPECT_EQ(lib.images[499].header.name(), prefix + "499");
        for (int i : {0, 7, 123, 499}) {
            const auto& img = lib.images[static_cast<std::size_t>(i)];
            EXPECT_EQ(img.width(), cs);
            EXPECT_EQ(img.height(), cs);
            // Cells are numbered along rows of 20: cell 123 is column 3, row 6, which on a
            // 16-pixel sheet starts at (48, 96).
            EXPECT_EQ(pixelsOf(img), cut(s, (i % 20) * cs, (i / 20) * cs, cs, cs));
        }
        // Sprites take indexes 0 to 499, so index 500 is the first fixed image.
        EXPECT_EQ(lib.images[500].header.name(), "SplitTop");
        // With one sprite, image 1 ("SplitTop") is one cell wide: animed takes its tile size from it.
        EXPECT_EQ(exportLibrary(s, 1, true).images[1].width(), cs);
    }
    SpriteSheet s = patternSheet(16);
    EXPECT_EQ(exportLibrary(s, 800, true).images[799].header.name(), "image799");
}

// With 10 sprites the fixed images start at 10: four split pieces at 10 to 13, 44 glyphs at 14 to
// 57 and the eight tail images at 58 to 65, which makes 66.
TEST(LibraryExport, FixedImagesInOrder) {
    const std::vector<std::string> tail = {"LoadSS", "Exit", "Left", "Right", "Middle", "ObjHelp", "Score2", "Score"};
    for (int cs : {16, 32}) {
        SCOPED_TRACE(cs);
        const SpriteSheet s = patternSheet(cs);
        const auto lib = exportLibrary(s, 10, true);
        ASSERT_EQ(lib.count(), 66);
        const std::vector<std::string> head = {"SplitTop", "SplitLef", "SplitRig", "Split"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(lib.images[static_cast<std::size_t>(10 + i)].header.name(), head[static_cast<std::size_t>(i)]);
        for (int g = 0; g < 44; ++g) {
            const auto& img = lib.images[static_cast<std::size_t>(14 + g)];
            EXPECT_EQ(img.header.name(), "Font");
            EXPECT_EQ(img.width(), 8);
            EXPECT_EQ(img.height(), 10);
        }
        for (std::size_t i = 0; i < tail.size(); ++i) EXPECT_EQ(lib.images[58 + i].header.name(), tail[i]);
        EXPECT_EQ(named(lib, "Score").width(), 640);
        EXPECT_EQ(named(lib, "Score2").width(), 320);
        EXPECT_EQ(named(lib, "ObjHelp").height(), 32);
    }
}

// The split pieces lie in different cells on the two layouts. Cell 659 is column 19, row 32, so
// (304, 512) with 16-pixel cells; cell 756 is column 16, row 37, so (512, 1184) with 32-pixel
// cells. The left and right pieces are the two halves of the cell that "Split" shows whole.
TEST(LibraryExport, SplitPiecesComeFromTheirCells) {
    struct Case {
        int cellSize, splitCell;
    };
    for (const Case c : {Case{16, 659}, Case{32, 756}}) {
        SCOPED_TRACE(c.cellSize);
        const SpriteSheet s = patternSheet(c.cellSize);
        const auto lib = exportLibrary(s, 0, true);
        const int cs = c.cellSize, half = cs / 2;
        const int x = (c.splitCell % 20) * cs, y = (c.splitCell / 20) * cs;
        EXPECT_EQ(pixelsOf(named(lib, "SplitLef")), cut(s, x, y, half, cs));
        EXPECT_EQ(pixelsOf(named(lib, "SplitRig")), cut(s, x + half, y, half, cs));
        EXPECT_EQ(pixelsOf(named(lib, "Split")), cut(s, x, y, cs, cs));
    }
    const SpriteSheet s = patternSheet(16);
    const auto lib = exportLibrary(s, 0, true);
    EXPECT_EQ(pixelsOf(named(lib, "SplitTop")), cut(s, 18 * 16, 32 * 16, 16, 8));  // top half of cell 658
}

// No sprites are exported here, so glyph g sits at index 4 + g, right behind the four split
// pieces.
TEST(LibraryExport, OtherRectanglesOfBothLayouts) {
    const SpriteSheet s16 = patternSheet(16);
    const auto lib16 = exportLibrary(s16, 0, true);
    EXPECT_EQ(pixelsOf(lib16.images[4 + 12]), cut(s16, 9, 587, 8, 10));  // glyph 12: second line, second glyph
    EXPECT_EQ(pixelsOf(named(lib16, "ObjHelp")), cut(s16, 128, 576, 128, 32));
    EXPECT_EQ(pixelsOf(named(lib16, "Middle")), cut(s16, 188, 512, 64, 16));
    // "Score" on a 16-pixel sheet: two 320-pixel strips side by side.
    const auto& score = named(lib16, "Score");
    // A 16-pixel sheet is only 320 pixels wide, so the 640-pixel image has to be joined from two
    // strips: the one at y 544 fills columns 0 to 319, the one at y 560 columns 320 to 639. A
    // 32-pixel sheet is wide enough to hold it in one piece.
    const auto left = cut(s16, 0, 544, 320, 16), right = cut(s16, 0, 560, 320, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 320; ++x) {
            ASSERT_EQ(score.pixel(x, y), left[static_cast<std::size_t>(y * 320 + x)]);
            ASSERT_EQ(score.pixel(320 + x, y), right[static_cast<std::size_t>(y * 320 + x)]);
        }

    const SpriteSheet s32 = patternSheet(32);
    const auto lib32 = exportLibrary(s32, 0, true);
    // Glyph 43 is the last of the 44, so a slip anywhere in the glyph positions before it is
    // likely to show here.
    EXPECT_EQ(pixelsOf(lib32.images[4 + 43]), cut(s32, 90, 1217, 8, 10));
    EXPECT_EQ(pixelsOf(named(lib32, "LoadSS")), cut(s32, 256, 1184, 120, 16));
    EXPECT_EQ(pixelsOf(named(lib32, "Score")), cut(s32, 0, 1248, 640, 16));
    EXPECT_EQ(pixelsOf(named(lib32, "Score2")), cut(s32, 0, 1264, 320, 16));
}

// The library is written and read back before the comparison, so the flags and colours are checked
// as they survive in the file.
TEST(LibraryExport, PaletteAndUsedFlags) {
    const SpriteSheet s = patternSheet(16);
    for (bool used : {true, false}) {
        const auto lib = imagelib::readLibrary(imagelib::writeLibrary(exportLibrary(s, 3, used)), "x.iml");
        for (std::size_t i = 0; i < 256; ++i) {
            const auto& e = lib.header.palette[i];
            ASSERT_EQ(e.used, used ? 1 : 0) << i;
            ASSERT_EQ((kit::Rgb{e.red, e.green, e.blue}), s.palette[i]) << i;
        }
        EXPECT_EQ(lib.header.reserved, 0u);
    }
}

// A default sheet already has 800 zeroed cells of 16 pixels and a black palette, so the export
// works without a load and gives the same size as any 16-pixel sheet with 500 sprites.
TEST(LibraryExport, BeforeAnyLoadTheSheetIsEmptyAndBlack) {
    const SpriteSheet empty;
    const auto lib = exportLibrary(empty, 500, true);
    EXPECT_EQ(lib.count(), 556);
    EXPECT_EQ(imagelib::writeLibrary(lib).size(), 167804u);
    for (const auto& img : lib.images)
        for (auto b : img.bits) ASSERT_EQ(b, 0);
    for (const auto& e : lib.header.palette) ASSERT_EQ((kit::Rgb{e.red, e.green, e.blue}), kit::Rgb{});
}
