/*
 * Checks the line, rectangle, fill and turn functions of kit::grid against small pictures and
 * exact lists of points. Lines are also compared with a plain stepping version written here, for
 * thousands of pairs of ends. Pictures come from drawn(), which shows where points lie but neither
 * their order nor repeats, so tests that care for these compare the vectors themselves. Ends near
 * the limits of int are used only with bounds, as walking the whole shape would take billions of
 * steps.
 */
#include "common/core/grid_shapes.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

using namespace kit::grid;

namespace {

// Bresenham's line as it is usually written, stepping from a to b.
std::vector<Point> steppedLine(Point a, Point b) {
    // dy is kept negative, so err holds the balance of both axes in one number: from (0,0) to
    // (2,1) it starts as 2 - 1 = 1. The differences must fit in int, so ends near INT_MIN and
    // INT_MAX are not for this function.
    const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    std::vector<Point> out;
    for (Point p = a;;) {
        out.push_back(p);
        if (p == b) break;
        // Both tests below use the e2 taken before either step, so one pass may move along both
        // axes. From (0,0) to (2,1) e2 is 2: 2 >= -1 moves x and 2 <= 2 moves y, giving (1,1), the
        // half going towards b.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            p.x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            p.y += sy;
        }
    }
    return out;
}

// Points drawn on a w x h picture of '.', '#' where a point lies.
std::vector<std::string> drawn(const std::vector<Point>& points, int w, int h) {
    std::vector<std::string> rows(static_cast<std::size_t>(h), std::string(static_cast<std::size_t>(w), '.'));
    for (const Point p : points)
        if (p.x >= 0 && p.y >= 0 && p.x < w && p.y < h)
            rows[static_cast<std::size_t>(p.y)][static_cast<std::size_t>(p.x)] = '#';
    return rows;
}

}  // namespace

// 49 starts and 625 ends make 30625 lines. Many ends lie outside the 5 x 4 bounds, and the bounded
// line must equal the full one with the outside points left out, order included.
TEST(GridShapes, LineIsBresenhamsInEveryDirection) {
    for (int x0 = -3; x0 <= 3; ++x0)
        for (int y0 = -3; y0 <= 3; ++y0)
            for (int x1 = -12; x1 <= 12; ++x1)
                for (int y1 = -12; y1 <= 12; ++y1) {
                    SCOPED_TRACE(::testing::Message() << x0 << "," << y0 << " to " << x1 << "," << y1);
                    const std::vector<Point> expected = steppedLine({x0, y0}, {x1, y1});
                    ASSERT_EQ(line({x0, y0}, {x1, y1}), expected);
                    std::vector<Point> inside;
                    for (const Point p : expected)
                        if (Size{5, 4}.contains(p)) inside.push_back(p);
                    ASSERT_EQ(line({x0, y0}, {x1, y1}, Size{5, 4}), inside);
                }
    EXPECT_EQ(drawn(line({0, 0}, {5, 2}), 6, 3), (std::vector<std::string>{"##....", "..##..", "....##"}));
}

TEST(GridShapes, LineWithinBoundsFromEndsFarOutside) {
    struct Case {
        Point a, b;
        std::vector<std::string> expected;
    };
    // These pictures are written by hand, as steppedLine would overflow here. In the second case
    // the line is at height 1.5 where x is 0 and rises from there, so x = 0 to 3 fall in row 2. In
    // the fifth, y = 0 is step 2147483648 of 4294967295, just over half, so x is already 2.
    const Case cases[] = {
        {{-2000000000, 5}, {2000000000, 5}, {"....", "....", "....", "...."}},
        {{-1000000000, 0}, {1000000000, 3}, {"....", "....", "####", "...."}},
        {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {"#...", ".#..", "..#.", "...#"}},
        {{INT_MAX, 1}, {INT_MIN, 1}, {"....", "####", "....", "...."}},
        {{1, INT_MIN}, {2, INT_MAX}, {"..#.", "..#.", "..#.", "..#."}},  // past half way
        {{1, 1}, {9, 1}, {"....", ".###", "....", "...."}},
    };
    for (const Case& c : cases) EXPECT_EQ(drawn(line(c.a, c.b, Size{4, 4}), 4, 4), c.expected);
    EXPECT_TRUE(line({0, 0}, {3, 3}, Size{0, 0}).empty());
}

TEST(GridShapes, RectanglesFilledAndOutlined) {
    EXPECT_EQ(drawn(rectangle({3, 3}, {0, 1}, true), 4, 4), (std::vector<std::string>{"....", "####", "#..#", "####"}));
    EXPECT_EQ(drawn(rectangle({1, 0}, {2, 2}, false), 4, 4),
              (std::vector<std::string>{".##.", ".##.", ".##.", "...."}));
    // Compared as points, not as a picture, so a corner given twice would show.
    EXPECT_EQ(rectangle({2, 2}, {2, 2}, true), (std::vector<Point>{{2, 2}}));
    // Row by row from the top.
    EXPECT_EQ(rectangle({1, 1}, {0, 0}, false), (std::vector<Point>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    // Bounded: only the part inside, the border still the rectangle's own.
    EXPECT_EQ(drawn(rectangle({1, 1}, {7, -3}, true, Size{4, 4}), 4, 4),
              (std::vector<std::string>{".#..", ".###", "....", "...."}));
    // INT_MAX - INT_MIN does not fit in int, so the rectangle has to be cut to the bounds without
    // taking its width that way.
    EXPECT_EQ(rectangle({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, false, Size{2, 1}),
              (std::vector<Point>{{0, 0}, {1, 0}}));
    // The border lies at the limits of int, so none of it falls inside.
    EXPECT_EQ(rectangle({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, true, Size{2, 1}), (std::vector<Point>{}));
}

TEST(GridShapes, FillReachesTheFourConnectedRegionOnly) {
    const std::vector<std::string> grid = {"0010", "0110", "0100", "1101"};
    // The predicate indexes the strings without a range check, so fillRegion must test bounds
    // before it asks about a point.
    const auto is = [&](char c) {
        return [&grid, c](Point p) { return grid[static_cast<std::size_t>(p.y)][static_cast<std::size_t>(p.x)] == c; };
    };
    EXPECT_EQ(drawn(fillRegion({4, 4}, {0, 0}, is('0')), 4, 4),
              (std::vector<std::string>{"##..", "#...", "#...", "...."}));
    EXPECT_EQ(drawn(fillRegion({4, 4}, {3, 0}, is('0')), 4, 4),
              (std::vector<std::string>{"...#", "...#", "..##", "..#."}));
    // Diagonal neighbours are not joined.
    const auto checker = [](Point p) { return (p.x + p.y) % 2 == 0; };
    // (1,1) has the even sum 2, while its four neighbours have 1 or 3.
    EXPECT_EQ(fillRegion({4, 4}, {1, 1}, checker), (std::vector<Point>{{1, 1}}));
    EXPECT_EQ(fillRegion({4, 4}, {3, 3}, is('1')).size(), 1U);
    EXPECT_TRUE(fillRegion({4, 4}, {4, 0}, is('0')).empty()) << "outside";
    // The predicate holds everywhere, so only the bounds can make this empty.
    EXPECT_TRUE(fillRegion({4, 4}, {-1, 0}, [](Point) { return true; }).empty());
    EXPECT_TRUE(fillRegion({4, 4}, {2, 0}, is('0')).empty()) << "start does not belong";
    // Only inside bounds, however far the predicate holds.
    EXPECT_EQ(fillRegion({3, 2}, {1, 1}, [](Point) { return true; }).size(), 6U);
}

TEST(GridShapes, TurnsOfABlock) {
    // 3 x 2:  a b c
    //         d e f
    const std::vector<char> block = {'a', 'b', 'c', 'd', 'e', 'f'};
    struct Case {
        Turn turn;
        Size size;
        std::string expected;
    };
    // The expected text is the turned block read row by row. Clockwise, the left column read
    // upwards becomes the first row: da, eb, fc.
    for (const Case& c :
         {Case{Turn::FlipHorizontally, {3, 2}, "cbafed"}, Case{Turn::FlipVertically, {3, 2}, "defabc"},
          Case{Turn::RotateClockwise, {2, 3}, "daebfc"}, Case{Turn::RotateCounterClockwise, {2, 3}, "cfbead"}}) {
        const std::vector<char> turned = turnBlock(block, {3, 2}, c.turn);
        EXPECT_EQ(std::string(turned.begin(), turned.end()), c.expected);
        EXPECT_EQ(turnedSize(c.turn, {3, 2}).width, c.size.width);
        EXPECT_EQ(turnedSize(c.turn, {3, 2}).height, c.size.height);
    }
    // Four turns one way, or one each way, give the block back.
    std::vector<char> b = block;
    Size s{3, 2};
    for (int i = 0; i < 4; ++i) {
        // turnBlock needs the size from before the turn, so s changes after b: 3 x 2, 2 x 3, 3 x
        // 2, 2 x 3 and back to 3 x 2.
        b = turnBlock(b, s, Turn::RotateClockwise);
        s = turnedSize(Turn::RotateClockwise, s);
    }
    EXPECT_EQ(b, block);
    EXPECT_EQ(turnBlock(turnBlock(block, {3, 2}, Turn::RotateClockwise), {2, 3}, Turn::RotateCounterClockwise), block);
}
