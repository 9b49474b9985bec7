/*
 * Checks the demo art at two levels: the drawings themselves, and the sheets and library built
 * from them. The drawing tests guard against blank or repeated pictures. The file tests read
 * KIT_DEMO_DIR, so the demo files must have been written there beforehand.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/core/file_io.h"
#include "demo_sheets.h"
#include "imagelib/image_library.h"
#include "spriteedit/core/library_export.h"
#include "tile_art.h"

TEST(DemoArt, EveryNamedObjectHasAPictureOfItsOwn) {
    std::set<std::vector<std::uint8_t>> seen;
    for (int code = 1; code <= 228; ++code) {
        if (code >= 146 && code <= 149) continue;  // codes without a name
        const demo::Tile t = demo::objectTile(code);
        std::vector<std::uint8_t> px(t.px.begin(), t.px.end());
        int set = 0;
        for (auto v : px) set += v != 0;
        EXPECT_GE(set, 8) << code;
        // The set holds every picture so far, so a failed insert means two codes share all their
        // pixels.
        EXPECT_TRUE(seen.insert(px).second) << "code " << code << " looks like an earlier one";
    }
}

TEST(DemoArt, AnimationFramesDiffer) {
    for (int f = 0; f < 8; ++f) {
        EXPECT_NE(demo::playerWalking(f, false).px, demo::playerWalking(f, true).px) << f;
        // The modulo also compares frame 7 with frame 0, where the loop restarts.
        EXPECT_NE(demo::diamondSparkle(f).px, demo::diamondSparkle((f + 1) % 8).px) << f;
    }
    EXPECT_NE(demo::playerWalking(0, false).px, demo::playerWalking(1, false).px);
}

TEST(DemoFiles, LibraryIsWhatTheSpriteEditorWritesFromTheSmallSheet) {
    const std::string dir = KIT_DEMO_DIR;
    const auto sheet = spriteedit::loadSheet(dir + "/Tiles16.bmp");
    EXPECT_EQ(kit::readFile(dir + "/Tiles16.bmp").size(), 205878u);
    EXPECT_EQ(sheet.cellSize, 16);
    const kit::Bytes iml = kit::readFile(dir + "/Emerald.iml");
    EXPECT_EQ(iml.size(), 167804u);
    // Both sides start from files on disk, so new art shows up here only after the demo files are
    // written again.
    EXPECT_EQ(iml, imagelib::writeLibrary(spriteedit::exportLibrary(sheet, 500, true)));
    EXPECT_EQ(spriteedit::loadSheet(dir + "/Tiles32.bmp").cellSize, 32);
}

TEST(DemoFiles, LargeSheetCarriesTheSamePieces) {
    const auto small = spriteedit::exportLibrary(demo::sheet16(), 0, true);
    const auto large = spriteedit::exportLibrary(demo::sheet32(), 0, true);
    ASSERT_EQ(small.count(), large.count());
    for (int i = 4; i < small.count(); ++i)  // everything but the split pieces keeps its size
        EXPECT_EQ(small.images[static_cast<std::size_t>(i)].bits, large.images[static_cast<std::size_t>(i)].bits) << i;
    const auto& split = large.images[3];
    EXPECT_EQ(split.width(), 32);
    // Doubling puts small pixel (1, 1) at large pixels 2 and 3 both ways.
    EXPECT_EQ(split.pixel(2, 2), small.images[3].pixel(1, 1));
}
