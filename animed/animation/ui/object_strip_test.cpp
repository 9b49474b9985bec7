/*
 * Checks the strip's pixels against libraries in which a picture's colour tells its number. The
 * first test compares the doubled strip with the plain one, the second checks the drawing order of
 * overlapping pictures.
 */
#include "animed/animation/ui/object_strip.h"

#include <gtest/gtest.h>

#include "animed/animation/ui/test_library.h"
#include "animed/library/ui/drawable_library.h"
#include "common/testing/temp_dir.h"

using anim::testing::colourOfImage;

namespace {

// Goes through the library's file format, as a library read from disk would.
TDGCImageLib loadedLibrary(const imagelib::ImageLibrary& lib) {
    TDGCImageLib l;
    l.Images().ReadData(imagelib::writeLibrary(lib), "t.iml");
    return l;
}

}  // namespace

TEST(ObjectStrip, A16PixelPictureIsDoubledAtTileSize16AndCopiedAt32) {
    // Index 200 is the colour of image 199, because image i is painted in index i + 1 here.
    auto lib = anim::testing::makeTestLibrary(10, 16);
    // Image 5 gets a single marked pixel at (3, 2) so the doubling can be seen.
    lib.images[5].bits[static_cast<std::size_t>(2 * lib.images[5].stride() + 3)] = 200;
    const TDGCImageLib library = loadedLibrary(lib);
    anim::AnimationMap map;
    map.records[3].imageSlots[anim::kEditorSlot] = 5;
    map.records[4].imageSlots[anim::kEditorSlot] = -1;  // draws nothing

    const QImage doubled = anim::buildObjectStrip(library, map, 255, 16);
    ASSERT_EQ(doubled.size(), QSize(32, 8160));
    const int top = 32 * 3;
    // Doubling maps source (15, 15) to (30..31, 30..31), so the cell's last pixel is covered.
    EXPECT_EQ(doubled.pixel(31, top + 31), colourOfImage(5));
    // The mark at (3, 2) becomes the block (6..7, 4..5); (8, 4) already comes from source (4, 2).
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) EXPECT_EQ(doubled.pixel(6 + dx, top + 4 + dy), colourOfImage(199));
    EXPECT_EQ(doubled.pixel(8, top + 4), colourOfImage(5));
    EXPECT_EQ(doubled.pixel(0, 32 * 4 + 5), qRgb(0, 0, 0));
    EXPECT_EQ(doubled.pixel(0, 0), colourOfImage(0));  // record 0's editor image is image 0

    const QImage copied = anim::buildObjectStrip(library, map, 255, 32);
    EXPECT_EQ(copied.pixel(3, top + 2), colourOfImage(199));
    EXPECT_EQ(copied.pixel(15, top + 15), colourOfImage(5));
    EXPECT_EQ(copied.pixel(16, top + 16), qRgb(0, 0, 0));  // uncovered: black
}

TEST(ObjectStrip, ALargerPictureSpillsIntoTheNextCellsUntilTheyAreDrawn) {
    auto lib = anim::testing::makeTestLibrary(3, 16);
    // Placed in cell 10, the 80 rows fill strip rows 320 to 399: cells 10 and 11 and the top half
    // of cell 12.
    std::vector<std::uint8_t> tall(static_cast<std::size_t>(32 * 80), 7);
    lib.images.push_back(imagelib::makeImage(32, 80, "tall", tall));  // image 3
    const TDGCImageLib library = loadedLibrary(lib);
    anim::AnimationMap map;
    // Slots start at image 0, which would otherwise be drawn over the spilled rows.
    for (auto& r : map.records) r.imageSlots[anim::kEditorSlot] = -1;
    map.records[10].imageSlots[anim::kEditorSlot] = 3;
    map.records[12].imageSlots[anim::kEditorSlot] = 1;
    const QImage strip = anim::buildObjectStrip(library, map, 255, 32);
    EXPECT_EQ(strip.pixel(20, 32 * 11 + 5), colourOfImage(6));  // spilled into cell 11
    EXPECT_EQ(strip.pixel(5, 32 * 12 + 5), colourOfImage(1));   // cell 12 drawn over it
    EXPECT_EQ(strip.pixel(20, 32 * 12 + 5), colourOfImage(6));  // beyond the 16 x 16 picture
}
