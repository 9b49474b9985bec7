#include "common/core/grid_shapes.h"

#include <algorithm>
#include <cstdlib>

namespace kit::grid {

namespace {

// Bresenham's line in closed form, so that a part of it can be visited without stepping
// through the rest: at step t of n along the longer axis the shorter one has moved
// floor((2 * m * t + n) / (2 * n)) of its m, which is floor((m * t + floor(n / 2)) / n).
// The products are taken unsigned: m and t are at most 2^32 - 1, so m * t + n / 2 fits 64 bits.
std::int64_t minorOffset(std::uint64_t m, std::uint64_t n, std::uint64_t t) {
    if (n == 0) return 0;
    return static_cast<std::int64_t>((m * t + n / 2) / n);
}

struct Steps {
    Point a;
    std::int64_t dx, dy;  // b - a
    bool alongX;          // x is the longer axis
    std::uint64_t n, m;   // the steps along the longer and the shorter axis
    int sx, sy;

    Steps(Point from, Point to)
        : a(from),
          dx(std::int64_t{to.x} - from.x),
          dy(std::int64_t{to.y} - from.y),
          alongX(std::llabs(dx) >= std::llabs(dy)),
          n(static_cast<std::uint64_t>(alongX ? std::llabs(dx) : std::llabs(dy))),
          m(static_cast<std::uint64_t>(alongX ? std::llabs(dy) : std::llabs(dx))),
          sx(dx < 0 ? -1 : 1),
          sy(dy < 0 ? -1 : 1) {}

    // The point of step t, as 64-bit coordinates (they lie between a and b).
    std::pair<std::int64_t, std::int64_t> at(std::uint64_t t) const {
        const auto major = static_cast<std::int64_t>(t);
        const std::int64_t minor = minorOffset(m, n, t);
        return alongX ? std::pair{a.x + sx * major, a.y + sy * minor} : std::pair{a.x + sx * minor, a.y + sy * major};
    }
};

}  // namespace

std::vector<Point> line(Point a, Point b) {
    const Steps s(a, b);
    std::vector<Point> out;
    out.reserve(static_cast<std::size_t>(s.n) + 1);
    for (std::uint64_t t = 0; t <= s.n; ++t) {
        const auto [x, y] = s.at(t);
        out.push_back({static_cast<int>(x), static_cast<int>(y)});
    }
    return out;
}

std::vector<Point> line(Point a, Point b, Size bounds) {
    std::vector<Point> out;
    if (bounds.width <= 0 || bounds.height <= 0) return out;
    const Steps s(a, b);
    // The steps whose coordinate along the longer axis lies inside bounds.
    const std::int64_t start = s.alongX ? a.x : a.y;
    const int sign = s.alongX ? s.sx : s.sy;
    const std::int64_t limit = s.alongX ? bounds.width : bounds.height;
    // start + sign * t in [0, limit)  <=>  t in [first, last]
    std::int64_t first = sign > 0 ? -start : start - (limit - 1);
    std::int64_t last = sign > 0 ? limit - 1 - start : start;
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, static_cast<std::int64_t>(s.n));
    for (std::int64_t t = first; t <= last; ++t) {
        const auto [x, y] = s.at(static_cast<std::uint64_t>(t));
        const Point p{static_cast<int>(x), static_cast<int>(y)};
        if (x >= 0 && y >= 0 && x < bounds.width && y < bounds.height) out.push_back(p);
    }
    return out;
}

std::vector<Point> rectangle(Point a, Point b, bool outline) {
    const std::int64_t left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const std::int64_t top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    std::vector<Point> out;
    for (std::int64_t y = top; y <= bottom; ++y)
        for (std::int64_t x = left; x <= right; ++x)
            if (!outline || y == top || y == bottom || x == left || x == right)
                out.push_back({static_cast<int>(x), static_cast<int>(y)});
    return out;
}

std::vector<Point> rectangle(Point a, Point b, bool outline, Size bounds) {
    const int left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const int top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    // Only the part inside bounds is visited.
    const int fromX = std::max(left, 0), toX = std::min(right, bounds.width - 1);
    const int fromY = std::max(top, 0), toY = std::min(bottom, bounds.height - 1);
    std::vector<Point> out;
    for (int y = fromY; y <= toY; ++y)
        for (int x = fromX; x <= toX; ++x)
            if (!outline || y == top || y == bottom || x == left || x == right) out.push_back({x, y});
    return out;
}

std::vector<Point> fillRegion(Size bounds, Point start, const std::function<bool(Point)>& belongs) {
    std::vector<Point> out;
    if (!bounds.contains(start) || !belongs(start)) return out;
    std::vector<bool> seen(static_cast<std::size_t>(bounds.width) * static_cast<std::size_t>(bounds.height));
    auto visit = [&](Point p, std::vector<Point>& todo) {
        if (!bounds.contains(p)) return;
        const std::size_t i =
            static_cast<std::size_t>(p.y) * static_cast<std::size_t>(bounds.width) + static_cast<std::size_t>(p.x);
        if (seen[i] || !belongs(p)) return;
        seen[i] = true;
        todo.push_back(p);
    };
    std::vector<Point> todo;
    visit(start, todo);
    while (!todo.empty()) {
        const Point p = todo.back();
        todo.pop_back();
        out.push_back(p);
        visit({p.x - 1, p.y}, todo);
        visit({p.x + 1, p.y}, todo);
        visit({p.x, p.y - 1}, todo);
        visit({p.x, p.y + 1}, todo);
    }
    return out;
}

Size turnedSize(Turn turn, Size size) {
    const bool rotation = turn == Turn::RotateClockwise || turn == Turn::RotateCounterClockwise;
    return rotation ? Size{size.height, size.width} : size;
}

Point turnedSource(Turn turn, Size size, Point p) {
    switch (turn) {
        case Turn::FlipHorizontally: return {size.width - 1 - p.x, p.y};
        case Turn::FlipVertically: return {p.x, size.height - 1 - p.y};
        // The top row becomes the right column: the turned block is size.height wide.
        case Turn::RotateClockwise: return {p.y, size.height - 1 - p.x};
        case Turn::RotateCounterClockwise: return {size.width - 1 - p.y, p.x};
    }
    return p;
}

}  // namespace kit::grid
