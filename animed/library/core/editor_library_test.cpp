/*
 * Checks the library operations from reset to save, mostly with one small bitmap whose colours
 * cover three cases: white and a dark blue, which the system colours already contain, and a red,
 * which they do not. Expected pixel bytes show which palette entry each colour was given. Whole
 * libraries are compared after saving and after taking an image out and putting it back, so the
 * palette, header and image order are covered together.
 */
#include "animed/library/core/editor_library.h"

#include <gtest/gtest.h>

#include "animed/library/core/palette_tools.h"
#include "animed/library/core/test_bitmaps.h"
#include "common/core/error.h"
#include "common/testing/error_of.h"
#include "common/testing/temp_dir.h"

using library::EditorLibrary;

namespace {

// The red test bitmap: 3 x 2 with values 0 5 5 / 5 2 0; entry 5 a red that is not a system
// colour, entry 0 white.
library::Bitmap8 redBitmap() { return library::readBitmap8(library::testing::redBmp(), "red.bmp"); }

// With the system colours in place the first free entry is 10, which is where the tests below
// expect a new colour.
EditorLibrary resetLibrary() {
    EditorLibrary lib;
    library::resetLibrary(lib);
    return lib;
}

}  // namespace

TEST(EditorLibrary, ResetHasTheSystemColoursAndNoImages) {
    EditorLibrary lib = resetLibrary();
    // Pushed in directly so that the second reset has an image to remove; the header's count is
    // not touched by this.
    lib.images.push_back({});
    library::resetLibrary(lib);
    EXPECT_TRUE(lib.images.empty());
    EXPECT_EQ(lib.header.imageCount, 0);
    EXPECT_EQ(lib.header.magic, (std::array<std::uint8_t, 4>{'I', 'L', '1', '0'}));
    EXPECT_EQ(lib.header.palette[0].used, 1);
    EXPECT_EQ(lib.header.palette[9].used, 1);
    // Entries 9 and 10 are the two sides of the border between system colours and free entries.
    EXPECT_EQ(lib.header.palette[10].used, 0);
    EXPECT_EQ(lib.header.palette[246].used, 1);
}

TEST(EditorLibrary, AddFitsColoursIntoThePalette) {
    EditorLibrary lib = resetLibrary();
    const library::Bitmap8 bmp = redBitmap();
    // The empty braces leave transparency off.
    EXPECT_EQ(library::addImage(lib, bmp, "red", {}), 0);
    // Single add: value 0 (white) is matched by colour like any other, to 255.
    const imagelib::Image& a = lib.images[0];
    EXPECT_EQ(a.bits, (std::vector<std::uint8_t>{255, 10, 10, 0, 10, 4, 255, 0}));
    EXPECT_EQ(lib.header.palette[10], (imagelib::PaletteEntry{250, 0, 0, 1}));
    // The red occurs three times in the bitmap but takes one entry only.
    EXPECT_EQ(lib.header.palette[11].used, 0);
    EXPECT_EQ(a.header.name(), "red");
    EXPECT_EQ(a.width(), 3);
    EXPECT_EQ(a.height(), 2);

    // The same bitmap again reuses entry 10; in a batch, value 0 stays 0.
    std::vector<int> rows;
    EXPECT_EQ(library::addImage(lib, bmp, "red2", {true, 0}, [&](int r) { rows.push_back(r); }), 1);
    EXPECT_EQ(lib.images[1].bits, (std::vector<std::uint8_t>{0, 10, 10, 0, 10, 4, 0, 0}));
    EXPECT_EQ(lib.header.palette[11].used, 0);
    // The callback runs once per finished row, from the top.
    EXPECT_EQ(rows, (std::vector<int>{0, 1}));
    EXPECT_EQ(lib.header.imageCount, 2);

    // Index 2 equals the count, the first one past the end.
    EXPECT_FALSE(library::removeImage(lib, 2));
    EXPECT_FALSE(library::removeImage(lib, -1));
    EXPECT_EQ(lib.header.imageCount, 2);
    EXPECT_TRUE(library::removeImage(lib, 0));
    EXPECT_EQ(lib.header.imageCount, 1);
    // The second image has moved down to index 0.
    EXPECT_EQ(lib.images[0].header.name(), "red2");
}

TEST(EditorLibrary, FullAndClearedPalettes) {
    EditorLibrary lib = resetLibrary();
    // Each entry from 1 up becomes a blue as strong as its index. None is free, so colours can
    // only be matched, and the resulting index shows the blue that was chosen.
    for (int i = 1; i < 256; ++i)
        lib.header.palette[static_cast<std::size_t>(i)] = {0, 0, static_cast<std::uint8_t>(i), 1};
    const imagelib::Palette before = lib.header.palette;
    // White ends at 255 because red and green differ equally from all these blues, which leaves
    // the strongest blue nearest.
    library::addImage(lib, redBitmap(), "x", {});
    EXPECT_EQ(lib.header.palette, before);
    // 250,0,0 is nearest to 0,0,1 (distance 251) ; 0,0,128 is entry 128 exactly.
    EXPECT_EQ(lib.images[0].bits, (std::vector<std::uint8_t>{255, 1, 1, 0, 1, 128, 255, 0}));

    // A cleared palette fills from entry 1 in the order the colours first appear.
    library::resetPalette(lib.header.palette, false);
    // White, red and dark blue appear in that order and get entries 1, 2 and 3.
    library::addImage(lib, redBitmap(), "y", {});
    EXPECT_EQ(lib.images[1].bits, (std::vector<std::uint8_t>{1, 2, 2, 0, 2, 3, 1, 0}));
    EXPECT_EQ(lib.header.palette[1], (imagelib::PaletteEntry{255, 255, 255, 1}));
    EXPECT_EQ(lib.header.palette[2], (imagelib::PaletteEntry{250, 0, 0, 1}));
    EXPECT_EQ(lib.header.palette[3], (imagelib::PaletteEntry{0, 0, 128, 1}));
    EXPECT_EQ(lib.header.palette[4].used, 0);
}

TEST(EditorLibrary, NamesComeFromTheFileName) {
    EXPECT_EQ(library::imageNameFromPath("/some/folder/LongNameSample.bmp"), "LongName");
    EXPECT_EQ(library::imageNameFromPath("short.BMP"), "short");
    EXPECT_EQ(library::imageNameFromPath("a.b.bmp"), "a.b");
    EXPECT_EQ(library::imageNameFromPath("/some/folder/.bmp"), "");
    // Only the last dot starts the extension, so the leading one stays in the name.
    EXPECT_EQ(library::imageNameFromPath(".hidden.bmp"), ".hidden");
    EXPECT_EQ(library::imageNameFromPath("plain"), "plain");
    // The two-byte sequences are U+00FC and U+00DF, which fit in one byte; the three-byte one is
    // U+20AC and becomes a single '?'. The literals are split because a hex escape would otherwise
    // take in the 'e' after it.
    EXPECT_EQ(library::imageNameFromPath("Gr\xC3\xBC\xC3\x9F"
                                         "e\xE2\x82\xAC.bmp"),
              "Gr\xFC\xDF"
              "e?");
}

TEST(EditorLibrary, LoadIsWholeOrRefused) {
    EditorLibrary lib = resetLibrary();
    library::addImage(lib, redBitmap(), "red", {});
    kit::testing::TempDir dir;
    library::saveEditorLibrary((dir / "a.iml").string(), lib);
    const kit::Bytes saved = dir.read("a.iml");
    EXPECT_EQ(library::readEditorLibrary(saved, "a.iml"), lib);
    EXPECT_EQ(library::loadEditorLibrary((dir / "a.iml").string()), lib);

    kit::Bytes lower = saved;
    lower[0] = 'i', lower[1] = 'l';
    EXPECT_EQ(library::readEditorLibrary(lower, "a.iml").count(), 1);

    kit::Bytes wrong = saved;
    // Only the last signature character differs, so all four must be compared.
    wrong[3] = '1';
    EXPECT_EQ(kit::testing::errorOf(library::readEditorLibrary, wrong, "a.iml"), "Invalid Image Library");
    kit::Bytes negative = saved;
    // Byte 7 is the top byte of the little-endian count, and 0x80 sets its sign bit.
    negative[7] = 0x80;
    EXPECT_EQ(kit::testing::errorOf(library::readEditorLibrary, negative, "a.iml"), "Invalid Image Library");
    // One missing byte must refuse the library. Only the start of the message is compared, which
    // leaves open the section it names.
    kit::Bytes cut(saved.begin(), saved.end() - 1);
    EXPECT_NE(kit::testing::errorOf(library::readEditorLibrary, cut, "a.iml").find("a.iml ends before"),
              std::string::npos)
        << kit::testing::errorOf(library::readEditorLibrary, cut, "a.iml");
    kit::Bytes more = saved;
    // The header now claims two images while the data holds one, which must count as a file that
    // ends early.
    more[4] = 2;
    EXPECT_NE(kit::testing::errorOf(library::readEditorLibrary, more, "a.iml").find("a.iml ends before"),
              std::string::npos)
        << kit::testing::errorOf(library::readEditorLibrary, more, "a.iml");
}

TEST(EditorLibrary, TakenImagesGoBackInTheirPlace) {
    EditorLibrary lib = resetLibrary();
    for (const char* name : {"a", "b", "c"}) library::addImage(lib, redBitmap(), name, {});
    // A full copy, so the comparisons below also notice a changed count, order or palette.
    const EditorLibrary before = lib;
    EXPECT_FALSE(library::takeImage(lib, 3));
    EXPECT_FALSE(library::takeImage(lib, -1));
    std::optional<imagelib::Image> b = library::takeImage(lib, 1);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->header.name(), "b");
    EXPECT_EQ(lib.header.imageCount, 2);
    // Two images are left, so 2 would append and 3 is out of range. Passing *b copies it, which
    // keeps the image for the insertion that succeeds.
    EXPECT_FALSE(library::insertImage(lib, 3, *b));
    EXPECT_FALSE(library::insertImage(lib, -1, *b));
    EXPECT_EQ(lib.count(), 2);
    EXPECT_TRUE(library::insertImage(lib, 1, std::move(*b)));
    EXPECT_EQ(lib, before);
    // The place just after the last image appends.
    std::optional<imagelib::Image> c = library::takeImage(lib, 2);
    EXPECT_TRUE(library::insertImage(lib, 2, std::move(*c)));
    EXPECT_EQ(lib, before);
}
