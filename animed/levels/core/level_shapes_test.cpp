/*
 * Tests the shared line and rectangle shapes with the coordinates that level tools use, then the
 * level's own fill and write filter. The small levels come from a helper and start with every cell
 * 0, so a test sets only the cells that matter to it.
 */
#include "animed/levels/core/level_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace levels;

namespace {

// Puts cells in order by row, then column, so that a comparison does not depend on the order in
// which a shape yields them.
std::vector<CellPos> sorted(std::vector<CellPos> v) {
    std::sort(v.begin(), v.end(), [](CellPos a, CellPos b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return v;
}

std::unique_ptr<Level> level(int w, int h) {
    auto l = std::make_unique<Level>();
    l->header.setWidth(w);
    l->header.setHeight(h);
    return l;
}

}  // namespace

TEST(LevelShapes, LinesRunFromEndToEndWithoutGaps) {
    // Lines are compared unsorted, so the order from a to b counts too. In the last case the
    // column at row 2 is exactly 0.5, and column 0 is expected.
    const struct {
        CellPos a, b;
        std::vector<CellPos> cells;
    } cases[] = {
        {{2, 2}, {2, 2}, {{2, 2}}},
        {{0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {{3, 1}, {0, 1}, {{3, 1}, {2, 1}, {1, 1}, {0, 1}}},
        {{0, 0}, {2, 2}, {{0, 0}, {1, 1}, {2, 2}}},
        {{0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},  // halves round up
        {{1, 4}, {0, 0}, {{1, 4}, {1, 3}, {0, 2}, {0, 1}, {0, 0}}},
    };
    for (const auto& c : cases) EXPECT_EQ(kit::grid::line(c.a, c.b), c.cells) << c.a.x << "," << c.a.y;
}

TEST(LevelShapes, RectanglesFilledOrOutlinedFromAnyCorner) {
    EXPECT_EQ(kit::grid::rectangle({2, 1}, {0, 0}, false).size(), 6u);
    // The outline of 3 x 3 cells is 8 cells: the centre (1,1) is left out.
    EXPECT_EQ(sorted(kit::grid::rectangle({2, 2}, {0, 0}, true)),
              sorted(std::vector<CellPos>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}));
    // Where all four sides fall on one cell, it must come back once, not once per side.
    EXPECT_EQ(kit::grid::rectangle({1, 1}, {1, 1}, true), (std::vector<CellPos>{{1, 1}}));
}

TEST(LevelShapes, FillTakesTheFourConnectedCellsInsideTheLevel) {
    auto l = level(4, 3);
    // 0 0 5 0
    // 5 5 0 0      the 0 at (0,0)-(1,0) touches the rest only diagonally
    // 0 0 0 0      column 4 (outside the width) holds 0 too and stays out
    l->grid.at(2, 0) = 5;
    l->grid.at(0, 1) = 5;
    l->grid.at(1, 1) = 5;
    EXPECT_EQ(sorted(fillRegion(*l, {0, 0})), sorted(std::vector<CellPos>{{0, 0}, {1, 0}}));
    // Of 12 cells, three hold 5 and two zeros are cut off in the corner, which leaves 7.
    EXPECT_EQ(fillRegion(*l, {3, 2}).size(), 7u);
    EXPECT_EQ(sorted(fillRegion(*l, {2, 0})), sorted(std::vector<CellPos>{{2, 0}}));
    // Column 4 exists in the grid but not in a level 4 wide.
    EXPECT_TRUE(fillRegion(*l, {4, 0}).empty());
    EXPECT_TRUE(fillRegion(*l, {-1, 0}).empty());

    auto full = level(64, 32);
    EXPECT_EQ(fillRegion(*full, {10, 10}).size(), 64u * 32u);
}

TEST(LevelShapes, WritesStayInsideTheLevelAndLeaveThePlayerAlone) {
    auto l = level(3, 2);
    l->grid.at(1, 1) = kPlayer;
    l->grid.at(0, 0) = 7;
    const std::vector<CellWrite> wished{
        {0, 0, 7},  // no change
        {1, 0, 4},
        {1, 0, 9},        // the last wish for a cell wins
        {1, 1, 4},        // the Player's cell
        {2, 0, kPlayer},  // would place one
        {3, 0, 4},
        {0, 2, 4},
        {-1, 0, 4},
        {64, 0, 4},  // outside the level
        {2, 1, kUnknownMarker},
    };
    // The survivors keep the order of the wishes, and the unknown marker is written like any other
    // value.
    EXPECT_EQ(allowedWrites(*l, wished), (std::vector<CellWrite>{{1, 0, 9}, {2, 1, kUnknownMarker}}));
}
