#pragma once
#include <cstdint>
#include <functional>
#include <vector>

// The shapes the editors' tools draw on a grid of cells or pixels, written once for all of
// them: one line, one rectangle, one fill and the turns of a block. Positions may lie far
// outside the grid (a drag that left the view); the shapes that take `bounds` visit only
// what lies inside it.
namespace kit::grid {

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0, height = 0;
    bool contains(Point p) const { return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height; }
};

// One cell or pixel a tool writes, with the value it gets.
struct Write {
    int x = 0, y = 0;
    std::int32_t value = 0;
    bool operator==(const Write&) const = default;
};

// The straight line from a to b, both ends included, by Bresenham's rule: one point for each
// step along the longer axis, from a to b. The other coordinate is the nearest to the ideal
// line, a half going towards b.
std::vector<Point> line(Point a, Point b);
// The same line's points inside bounds, in the same order; ends far outside cost nothing.
std::vector<Point> line(Point a, Point b, Size bounds);

// The rectangle with corners a and b (either order), row by row from the top; with `outline`
// only its border.
std::vector<Point> rectangle(Point a, Point b, bool outline);
// Its points inside bounds.
std::vector<Point> rectangle(Point a, Point b, bool outline, Size bounds);

// The 4-connected points inside bounds that are reached from start through points for which
// `belongs` holds (start's own region); empty when start lies outside bounds or does not belong.
std::vector<Point> fillRegion(Size bounds, Point start, const std::function<bool(Point)>& belongs);

// The ways a block can be turned over or round.
enum class Turn { FlipHorizontally, FlipVertically, RotateClockwise, RotateCounterClockwise };

// The width and height of a block of `size` after the turn (a rotation exchanges them).
Size turnedSize(Turn turn, Size size);
// Where the point p of the turned block comes from in the block of `size`.
Point turnedSource(Turn turn, Size size, Point p);

// A block stored row by row, turned; the result has turnedSize(turn, size).
template <class T>
std::vector<T> turnBlock(const std::vector<T>& block, Size size, Turn turn) {
    const Size out = turnedSize(turn, size);
    std::vector<T> result;
    result.reserve(block.size());
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const Point from = turnedSource(turn, size, {x, y});
            result.push_back(block[static_cast<std::size_t>(from.y) * static_cast<std::size_t>(size.width) +
                                   static_cast<std::size_t>(from.x)]);
        }
    return result;
}

}  // namespace kit::grid
