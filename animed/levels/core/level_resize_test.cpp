/*
 * Tests resizing on a small level whose cells each hold a different number, so a cell moved to the
 * wrong place shows up by its value. Growing is tried with all nine anchors, shrinking with the
 * top-left one, and sizes out of range are expected to be held to the limits.
 */
#include "animed/levels/core/level_resize.h"

#include <gtest/gtest.h>

#include <memory>

using namespace levels;

namespace {

// A 3 x 2 level of cells 10 + column + 10 * row, the player at (1, 1); the grid holds 99
// beyond the level.
std::unique_ptr<Level> smallLevel() {
    auto l = std::make_unique<Level>();
    l->header.setWidth(3);
    l->header.setHeight(2);
    // The cell at 2,1 holds 10 + 2 + 10 = 22. No cell of the level reaches 99, so the two areas
    // cannot be confused.
    for (int c = 0; c < kGridColumns; ++c)
        for (int r = 0; r < kGridRows; ++r) l->grid.at(c, r) = c < 3 && r < 2 ? 10 + c + 10 * r : 99;
    l->header.setPlayer(1, 1);
    return l;
}

}  // namespace

TEST(LevelResize, EachAnchorKeepsItsEdgeAndTheGridFillsWhatComesIn) {
    const auto level = smallLevel();
    const struct {
        Anchor anchor;
        // From 3 x 2 to 5 x 4 both sides grow by 2, so the middle moves by 1 and the far end by 2.
        int dx, dy;  // where the old cell (0, 0) lands in a 5 x 4 level
    } cases[] = {
        {Anchor::TopLeft, 0, 0},    {Anchor::Top, 1, 0},    {Anchor::TopRight, 2, 0},
        {Anchor::Left, 0, 1},       {Anchor::Centre, 1, 1}, {Anchor::Right, 2, 1},
        {Anchor::BottomLeft, 0, 2}, {Anchor::Bottom, 1, 2}, {Anchor::BottomRight, 2, 2},
    };
    for (const auto& k : cases) {
        const auto out = std::make_unique<Level>(resizedLevel(*level, 5, 4, k.anchor));
        EXPECT_EQ(out->header.width(), 5);
        EXPECT_EQ(out->header.height(), 4);
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 4; ++r) {
                const int oc = c - k.dx, orow = r - k.dy;
                const bool old = oc >= 0 && orow >= 0 && oc < 3 && orow < 2;
                // A cell the old level does not reach keeps its earlier value, not always 99: with
                // TopRight, 0,0 still holds 10, while 2,0 now holds 10 as well.
                EXPECT_EQ(out->grid.at(c, r), old ? 10 + oc + 10 * orow : level->grid.at(c, r))
                    << static_cast<int>(k.anchor) << " at " << c << "," << r;
            }
        EXPECT_EQ(out->grid.at(6, 6), 99) << "outside the level nothing changes";
        EXPECT_EQ(out->header.playerColumn(), 1 + k.dx);
        EXPECT_EQ(out->header.playerRow(), 1 + k.dy);
    }
}

TEST(LevelResize, ShrinkingKeepsTheCellsThatLeaveInTheGridAndHoldsTheSize) {
    const auto level = smallLevel();
    const auto out = std::make_unique<Level>(resizedLevel(*level, 1, 1, Anchor::TopLeft));
    EXPECT_EQ(out->header.width(), 1);
    EXPECT_EQ(out->grid.at(2, 1), 22) << "left the level, kept in the grid";
    const auto back = std::make_unique<Level>(resizedLevel(*out, 3, 2, Anchor::TopLeft));
    // This works because a top-left anchor moves nothing: the cells cut off by the 1 x 1 size
    // stayed where they were.
    EXPECT_TRUE(back->grid == level->grid) << "and back again";

    const auto big = std::make_unique<Level>(resizedLevel(*level, 200, 0, Anchor::TopLeft));
    EXPECT_EQ(big->header.width(), kMaxWidth);
    EXPECT_EQ(big->header.height(), 1);
}
