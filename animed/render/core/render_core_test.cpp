/*
 * Checks picture making without a window: strips of object cells, level pictures, the index of a
 * hundred levels, the library sheet, finding a library's map, size limits and saving to PNG. The
 * fixtures tie image numbers to known colours, so a test can name the pixel it expects from a code
 * alone. Data runs from an image library and an animation map into an ObjectStrip, and from there,
 * with a level's grid, into an RgbImage. The last test compares decoded files with pictures made
 * in memory, and sets a global save hook that has to be cleared again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "animed/render/core/level_picture.h"
#include "animed/render/core/library_sheet.h"
#include "animed/render/core/object_sources.h"
#include "animed/render/core/object_strip.h"
#include "animed/render/core/png_file.h"
#include "common/core/error.h"
#include "common/core/file_io.h"
#include "common/testing/temp_dir.h"

using render::Rgb;

namespace {

// Colour index i + 1 for image i, every index its own colour; index 0 is bright pink in the
// palette so that a test sees whether it was drawn black.
Rgb colourOf(int index) { return {static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(255 - index), 77}; }
constexpr Rgb kBlack{0, 0, 0};

// Each image is one flat colour, so a single pixel tells which image was drawn: image 4 is filled
// with index 5 and shows colourOf(5).
imagelib::ImageLibrary squares(int count, int size) {
    imagelib::ImageLibrary lib;
    for (int i = 0; i < 256; ++i) {
        const Rgb c = colourOf(i);
        lib.header.palette[static_cast<std::size_t>(i)] = {c.r, c.g, c.b, 1};
    }
    lib.header.palette[0] = {255, 0, 255, 1};
    for (int i = 0; i < count; ++i) {
        // The remainder keeps the index within 1 to 250, so no square uses index 0. Image 250
        // starts again at index 1, so images from there on share colours with the first ones.
        std::vector<std::uint8_t> px(static_cast<std::size_t>(size * size), static_cast<std::uint8_t>(i % 250 + 1));
        lib.images.push_back(imagelib::makeImage(size, size, "i" + std::to_string(i), px));
    }
    return lib;
}

// Code c shows image c.
std::unique_ptr<anim::AnimationMap> identityMap() {
    auto map = std::make_unique<anim::AnimationMap>();
    for (int c = 0; c < anim::kRecordCount; ++c)
        map->records[static_cast<std::size_t>(c)].imageSlots[anim::kEditorSlot] = c;
    return map;
}

// A strip cell is 32 pixels wide whatever the library's tile size, so a row takes 32 * 3 bytes.
// Pixel (6, 4) starts at byte (4 * 32 + 6) * 3 = 402.
Rgb stripPixel(render::ObjectStrip& strip, int c, int x, int y) {
    const std::uint8_t* p = strip.cell(c) + (static_cast<std::size_t>(y) * 32 + x) * 3;
    return {p[0], p[1], p[2]};
}

}  // namespace

TEST(ObjectStrip, A16PixelLibraryIsDoubledAndA32PixelOneCopied) {
    auto lib = squares(10, 16);
    // Marks column 3 of row 2, counting rows by the image's stride. Doubled, this pixel has to
    // cover columns 6 and 7 of rows 4 and 5.
    lib.images[5].bits[static_cast<std::size_t>(2 * lib.images[5].stride() + 3)] = 200;
    lib.images[5].bits[0] = 0;  // colour 0 draws black
    auto map = identityMap();
    // Code 3 now differs from its image number, so a strip that skipped the map would show
    // colourOf(4) instead of colourOf(6).
    map->records[3].imageSlots[anim::kEditorSlot] = 5;

    render::ObjectStrip doubled(lib, *map, 255, 16);
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) EXPECT_EQ(stripPixel(doubled, 3, 6 + dx, 4 + dy), colourOf(200));
    // Column 8 halves to 4, the first pixel past the marked one, and 31 halves to 15, the image's
    // last pixel. Cell pixel (1, 1) comes from the blackened pixel (0, 0).
    EXPECT_EQ(stripPixel(doubled, 3, 8, 4), colourOf(6));
    EXPECT_EQ(stripPixel(doubled, 3, 31, 31), colourOf(6));
    EXPECT_EQ(stripPixel(doubled, 3, 1, 1), kBlack);

    // The same 16-pixel images under a tile size of 32 are not enlarged: the size passed in
    // decides, not the image's own. They fill only columns and rows 0 to 15 of the cell.
    render::ObjectStrip copied(lib, *map, 255, 32);
    EXPECT_EQ(stripPixel(copied, 3, 3, 2), colourOf(200));
    EXPECT_EQ(stripPixel(copied, 3, 15, 15), colourOf(6));
    EXPECT_EQ(stripPixel(copied, 3, 16, 16), kBlack);  // no picture there
    EXPECT_EQ(stripPixel(copied, 20, 0, 0), kBlack);   // image 20 does not exist
}

TEST(ObjectStrip, AWiderPictureIsCutAtTheCellAndATallerOneSpillsUntilTheNextIsDrawn) {
    auto lib = squares(3, 16);
    lib.images.push_back(imagelib::makeImage(40, 80, "big", std::vector<std::uint8_t>(40 * 80, 9)));  // image 3
    auto map = std::make_unique<anim::AnimationMap>();
    // With -1 a code has no picture, so whatever shows in cell 11 must have come from its
    // neighbour above.
    for (auto& r : map->records) r.imageSlots[anim::kEditorSlot] = -1;
    // The tall picture starts at row 320 and is 80 rows high, so it covers cells 10 and 11 and the
    // first 16 rows of cell 12, down to row 399.
    map->records[10].imageSlots[anim::kEditorSlot] = 3;
    map->records[12].imageSlots[anim::kEditorSlot] = 1;
    render::ObjectStrip strip(lib, *map, 255, 32);
    const render::RgbImage whole = strip.picture();
    ASSERT_EQ(whole.width(), 32);
    ASSERT_EQ(whole.height(), 32 * 255);
    EXPECT_EQ(whole.pixel(31, 32 * 10), colourOf(9));      // cut at the strip's edge
    EXPECT_EQ(whole.pixel(20, 32 * 11 + 5), colourOf(9));  // spilled into cell 11
    // Image 1 covers only columns 0 to 15 of cell 12. Column 20 in the same row therefore keeps
    // the tall picture, which shows that a cell is not cleared before it is drawn.
    EXPECT_EQ(whole.pixel(5, 32 * 12 + 5), colourOf(2));   // cell 12 drawn over it
    EXPECT_EQ(whole.pixel(20, 32 * 12 + 5), colourOf(9));  // beyond cell 12's own picture
    EXPECT_EQ(whole.pixel(20, 32 * 12 + 16), kBlack);      // below the tall picture's end
}

TEST(LevelPicture, DrawsCodesBelowTheLastAndLeavesTheRestBlack) {
    const auto lib = squares(256, 16);
    const auto map = identityMap();
    render::ObjectStrip strip(lib, *map, 200, 16);  // codes from 200 on are not drawn
    auto level = std::make_unique<levels::Level>();
    level->header.setWidth(7);
    level->header.setHeight(2);
    // Code 0 stays black although the map gives it image 0, and so does the unknown marker. 200
    // and 255 fall outside the strip's limit, while 199 is the last code drawn.
    const int row0[7] = {1, 0, levels::kUnknownMarker, 255, 200, 199, 64};
    for (int c = 0; c < 7; ++c) level->grid.at(c, 0) = row0[c];
    // Code 64 occurs a second time, so the count of three built cells at the end (1, 199 and 64)
    // also shows that a cell is made once and reused. The rest of this row is left at 0 and must
    // be black.
    level->grid.at(0, 1) = 64;
    level->grid.at(7, 0) = 5;  // outside the level's width

    const render::RgbImage pic = render::renderLevel(*level, strip, 4);
    ASSERT_EQ(pic.width(), 28);
    ASSERT_EQ(pic.height(), 8);
    const Rgb expected[7] = {colourOf(2), kBlack, kBlack, kBlack, kBlack, colourOf(200), colourOf(65)};
    for (int c = 0; c < 7; ++c)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) EXPECT_EQ(pic.pixel(4 * c + x, y), expected[c]) << "column " << c;
    EXPECT_EQ(pic.pixel(1, 5), colourOf(65));
    EXPECT_EQ(pic.pixel(5, 5), kBlack);
    // Only the codes the level draws were made.
    EXPECT_EQ(strip.cellsBuilt(), 3);
}

TEST(LevelPicture, ScalesEachCellByNearestPixelAsTheViewDoes) {
    auto lib = squares(4, 32);
    // Image 1: every pixel its own colour from its column and row.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            lib.images[1].bits[static_cast<std::size_t>(y * 32 + x)] = static_cast<std::uint8_t>(1 + (x + 8 * y) % 255);
    const auto map = identityMap();
    render::ObjectStrip strip(lib, *map, 255, 32);
    auto level = std::make_unique<levels::Level>();
    level->header.setWidth(1);
    level->header.setHeight(1);
    level->grid.at(0, 0) = 1;
    // The sizes cover a single sampled pixel, an uneven reduction, an exact half, a plain copy and
    // an enlargement of the 32-pixel cell.
    for (int tile : {1, 5, 16, 32, 45}) {
        const render::RgbImage pic = render::renderLevel(*level, strip, tile);
        ASSERT_EQ(pic.width(), tile);
        for (int y = 0; y < tile; ++y)
            for (int x = 0; x < tile; ++x) {
                // The division rounds down, so the source stays within 0 to 31. At tile 5 column 3
                // reads 96 / 5 = 19, and at tile 45 the last column, 44, reads 1408 / 45 = 31.
                const int sx = x * 32 / tile, sy = y * 32 / tile;
                ASSERT_EQ(pic.pixel(x, y), colourOf(1 + (sx + 8 * sy) % 255)) << tile << ": " << x << "," << y;
            }
    }
}

TEST(LevelIndex, PlacesLevel37InRow3Column6AtTheSizeOfTheLargestLevel) {
    // Codes up to 100 are used and code n shows image n, so 101 images are needed, counting image
    // 0.
    const auto lib = squares(101, 16);
    const auto map = identityMap();
    render::ObjectStrip strip(lib, *map, 255, 16);
    auto set = std::make_unique<levels::LevelSet>();
    // Levels are numbered from 1. Each gets its own number in its first cell, so level 37 is
    // recognised by colourOf(38).
    for (int n = 1; n <= 100; ++n) set->cell(n, 0, 0) = n;
    set->header(37).setWidth(3);
    set->header(37).setHeight(2);
    set->header(90).setWidth(5);  // the widest level sets every place's width

    // At 2 pixels a tile the width 5 of level 90 gives places 10 wide, and the height 2 gives 4.
    // Level 37 is the 37th place, so 36 come before it: three full rows of ten and six more.
    const render::IndexLayout l = render::indexLayout(*set, 2);
    EXPECT_EQ(l.placeWidth, 10);
    EXPECT_EQ(l.placeHeight, 4);
    EXPECT_EQ(l.left(37), 6 * (10 + render::kIndexGap));
    EXPECT_EQ(l.top(37), 3 * (4 + render::kIndexGap));
    const render::RgbImage pic = render::renderLevelIndex(*set, strip, 2);
    // Ten places have nine gaps between them; there is no margin at the outer edges.
    ASSERT_EQ(pic.width(), 10 * 10 + 9 * render::kIndexGap);
    ASSERT_EQ(pic.height(), 10 * 4 + 9 * render::kIndexGap);
    EXPECT_EQ(pic.pixel(l.left(37) + 1, l.top(37) + 1), colourOf(38));
    // Offset (2, 3) is the cell in column 1, row 1, which holds code 0. Level 37 is only 6 pixels
    // wide, so offset 6 is still inside its 10-pixel place but already background.
    EXPECT_EQ(pic.pixel(l.left(37) + 2, l.top(37) + 3), kBlack);                // inside level 37
    EXPECT_EQ(pic.pixel(l.left(37) + 6, l.top(37)), render::kIndexBackground);  // right of it
    EXPECT_EQ(pic.pixel(l.left(37) - 1, l.top(37)), render::kIndexBackground);  // the gap
    EXPECT_EQ(pic.pixel(l.left(100) + 1, l.top(100) + 1), colourOf(101));
    EXPECT_EQ(pic.pixel(0, 0), colourOf(2));
}

TEST(LibrarySheet, ImagesFlowInRowsAsHighAsTheirTallestImage) {
    // Seven 8 x 8 squares with a 30 x 12 piece after the third; rows of at most 3 images,
    // at most 3 squares wide (28 pixels), so the piece takes a row of its own.
    auto lib = squares(7, 8);
    // The insertion moves squares 3 to 6 up to image numbers 4 to 7 while they keep their colours,
    // so image 7 shows colourOf(7), not colourOf(8).
    lib.images.insert(lib.images.begin() + 3,
                      imagelib::makeImage(30, 12, "panel", std::vector<std::uint8_t>(30 * 12, 0)));  // colour 0
    const render::SheetLayout l = render::sheetLayout(lib, 3);
    // The limit is the larger of three squares with their gaps, 28, and the widest image, 30.
    EXPECT_EQ(l.rowLimit, 30);
    const int g = render::kSheetGap;
    const std::vector<std::pair<int, int>> places = {
        {0, 0},          {8 + g, 0},          {16 + 2 * g, 0},  // a full row of three
        {0, 8 + g},  // the piece alone: a square beside it would pass the limit
        {0, 20 + 2 * g}, {8 + g, 20 + 2 * g}, {16 + 2 * g, 20 + 2 * g}, {0, 28 + 3 * g}};
    ASSERT_EQ(l.places.size(), places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(l.left(static_cast<int>(i)), places[i].first) << i;
        EXPECT_EQ(l.top(static_cast<int>(i)), places[i].second) << i;
    }
    EXPECT_EQ(l.rows, 4);
    EXPECT_EQ(l.paletteLeft, 30 + 4 * g);

    const render::RgbImage pic = render::renderLibrarySheet(lib, 3);
    ASSERT_EQ(pic.width(), l.paletteLeft + 16 * render::kSwatchSize + 15 * g);
    EXPECT_EQ(pic.pixel(l.left(2) + 7, l.top(2) + 7), colourOf(3));
    EXPECT_EQ(pic.pixel(l.left(2) + 8, 0), render::kSheetBackground) << "a place is as large as its image";
    EXPECT_EQ(pic.pixel(l.left(3) + 29, l.top(3) + 11), kBlack) << "colour 0 drawn black";
    EXPECT_EQ(pic.pixel(l.left(7), l.top(7)), colourOf(7));
    // Swatches row by row; colour 0 as the palette stores it.
    const int step = render::kSwatchSize + g;
    // The pink entry appears as stored here, although the same index is drawn black inside an
    // image.
    EXPECT_EQ(pic.pixel(l.paletteLeft, 0), (Rgb{255, 0, 255}));
    // Column 3 of row 2 is index 2 * 16 + 3 = 35; the last swatch is 15 * 16 + 15 = 255.
    EXPECT_EQ(pic.pixel(l.paletteLeft + 3 * step + 7, 2 * step + 7), colourOf(35));
    EXPECT_EQ(pic.pixel(l.paletteLeft + 15 * step, 15 * step), colourOf(255));

    // Sixteen-pixel sprites beside a 640-pixel piece: a row of them holds all the columns asked.
    auto wide = squares(50, 16);
    wide.images.push_back(imagelib::makeImage(640, 32, "bar", std::vector<std::uint8_t>(640 * 32, 1)));
    // Thirty-two sprites fill the first row and the other eighteen the second. The 640-pixel piece
    // does not fit beside those, so image 50 opens a third row. The sheet is as high as the taller
    // of the images and the palette.
    const render::SheetLayout w = render::sheetLayout(wide, 32);
    EXPECT_EQ(w.top(31), 0);
    EXPECT_EQ(w.top(32), 16 + g) << "the second row starts below 16-pixel sprites, not below the piece";
    EXPECT_EQ(w.left(50), 0);
    EXPECT_EQ(w.top(50), 2 * (16 + g));
    EXPECT_EQ(w.height, std::max(2 * (16 + g) + 32, 16 * render::kSwatchSize + 15 * g));

    // With no images the palette moves to the left edge, without the gap that otherwise separates
    // it from them.
    const render::SheetLayout empty = render::sheetLayout(imagelib::ImageLibrary{}, 16);
    EXPECT_EQ(empty.paletteLeft, 0);
    EXPECT_EQ(empty.rows, 0);
    EXPECT_EQ(empty.width, 16 * render::kSwatchSize + 15 * g);
}

TEST(ObjectSources, TheMapBesideALibraryLosesTheLibrarysLastFourCharacters) {
    EXPECT_EQ(render::animationMapFor("Tiles.iml"), std::filesystem::path("Tiles.bam"));
    // The cut goes by count and not by the dot: seven characters less four leave "Til", to which
    // the map's ending is added.
    EXPECT_EQ(render::animationMapFor("Tiles.x"), std::filesystem::path("Til.bam"));
    EXPECT_EQ(render::animationMapFor("dir/sub/Emerald.IML"), std::filesystem::path("dir/sub/Emerald.bam"));
}

TEST(Pictures, TooLargeRequestsAreRefusedBeforeAllocating) {
    // The product is 3 * 2^40 bytes, far past the limit and too large for 32-bit arithmetic.
    EXPECT_THROW(render::RgbImage(1 << 20, 1 << 20), kit::Error);
    EXPECT_THROW(render::RgbImage(-1, 3), kit::Error);
    auto lib = squares(2, 8);
    lib.images.push_back(imagelib::makeImage(1, 1, "x", std::vector<std::uint8_t>(1, 1)));
    // Only the header claims this width; the image still holds one pixel. The layout step itself
    // has to throw, before anything reads pixels by that width.
    lib.images.back().header.width = 1 << 28;  // as a file may claim; never drawn
    EXPECT_THROW(render::sheetLayout(lib, 16), kit::Error);
}

TEST(LevelPicture, TheFilesDrawnABandAtATimeHoldTheWholePictures) {
    auto lib = squares(200, 16);
    auto map = identityMap();
    render::ObjectStrip strip(lib, *map, 255, 16);
    auto set = std::make_unique<levels::LevelSet>();
    for (int n = 1; n <= 100; ++n) {
        // Level 50 alone is 64 cells wide and level 51 alone 32 high, so together they set the
        // size of every place while the other levels leave most of theirs as background.
        set->header(n).setWidth(n == 50 ? 64 : 1 + n % 7);
        set->header(n).setHeight(n == 51 ? 32 : 1 + n % 5);
        // Codes run from -2 to 257, which takes in negative codes, 0, codes whose image is not
        // among the 200, and codes past the strip's limit.
        for (int c = 0; c < 64; ++c)
            for (int r = 0; r < 32; ++r) set->cell(n, c, r) = (c * 3 + r * 5 + n) % 260 - 2;
    }
    kit::testing::TempDir dir;
    // Tile 8 makes the index about ten bands high; tile 3 samples the cells unevenly.
    for (int tile : {8, 3}) {
        SCOPED_TRACE(tile);
        render::saveLevelIndexPng(dir / "all.png", *set, strip, tile, 1);
        EXPECT_EQ(render::decodePng(kit::readFile(dir / "all.png"), "all.png").pixels(),
                  render::renderLevelIndex(*set, strip, tile).pixels());
        render::saveLevelPng(dir / "one.png", set->level(50), strip, tile, 0);
        EXPECT_EQ(render::decodePng(kit::readFile(dir / "one.png"), "one.png").pixels(),
                  render::renderLevel(set->level(50), strip, tile).pixels());
    }
    // A save that fails part way leaves the previous file whole and no other file behind.
    const kit::Bytes before = kit::readFile(dir / "all.png");
    // The hook says yes for every path. It outlives this test unless cleared, and later saves in
    // the same process would then fail too.
    kit::testing::failSave = [](const std::filesystem::path&) { return true; };
    // Tile 2 differs from the tile 3 picture already in the file, so an overwrite would change its
    // bytes.
    EXPECT_THROW(render::saveLevelIndexPng(dir / "all.png", *set, strip, 2, 1), kit::Error);
    kit::testing::failSave = nullptr;
    EXPECT_EQ(kit::readFile(dir / "all.png"), before);
    // The two entries are all.png and one.png; a leftover temporary file would make a third.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 2);
}
