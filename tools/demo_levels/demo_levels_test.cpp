/*
 * Loads the demo level file into a LevelSet and walks the level slots, telling unused slots from
 * designed ones by their size. The cells of a designed level are counted in one pass, and the
 * counts are then held against its header. The closing checks look at the set as a whole.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "animed/importers/level_file.h"
#include "animed/levels/core/level_set.h"

using namespace levels;

// The demo set must be playable as it stands: the checks a designer makes by eye.
TEST(DemoLevels, EveryDesignedLevelIsClosedAndComplete) {
    auto set = std::make_unique<LevelSet>();
    ASSERT_EQ(readLevelFile(std::filesystem::path(KIT_DEMO_DIR) / "levels.map", *set), LevelFileReader::Native);

    int designed = 0;
    for (int n = 1; n <= kLevelCount; ++n) {
        const LevelHeader& h = set->header(n);
        // A level of one cell stands for an unused slot; it must be empty and is not counted as
        // designed.
        if (h.width() == 1 && h.height() == 1) {
            EXPECT_EQ(set->cell(n, 0, 0), kEmpty) << n;
            continue;
        }
        ++designed;
        const int w = h.width(), hgt = h.height();
        int players = 0, exits = 0, diamonds = 0;
        for (int r = 0; r < hgt; ++r)
            for (int c = 0; c < w; ++c) {
                const int v = set->cell(n, c, r);
                if (r == 0 || c == 0 || r == hgt - 1 || c == w - 1) {
                    ASSERT_EQ(v, 6) << "level " << n << " border at " << c << "," << r;
                }
                players += v == kPlayer;
                exits += v == 7;
                diamonds += v == 4;
            }
        EXPECT_EQ(players, 1) << n;
        // The position in the header must agree with the player cell found in the map.
        EXPECT_EQ(set->cell(n, h.playerColumn(), h.playerRow()), kPlayer) << n;
        EXPECT_GE(exits, 1) << n;
        EXPECT_GE(diamonds, h.diamondsToCollect()) << n;
        EXPECT_GT(h.u8(field::levelTime), 0) << n;
        for (int i = 0; i < 72; ++i) EXPECT_NE(h.u8(field::yamContents + i), kYamRandom) << n;
    }
    EXPECT_GE(designed, 3);
    EXPECT_EQ(set->header(4).width(), kMaxWidth);
    EXPECT_EQ(set->header(4).height(), kMaxHeight);
}
