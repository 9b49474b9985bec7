/*
 * Cuts rectangles out of a level's grid, turns them, converts them into cell writes and moves them
 * through the clipboard as bytes. Copying clips to the level's used size, while pasting only
 * computes target positions and leaves the limits to the caller. Encoding trusts its stamp, so the
 * checks sit in decoding, which takes bytes from outside and returns a stamp only when size,
 * length and every value fit.
 */
#include "animed/levels/core/cell_stamp.h"

#include <algorithm>
#include <cstring>

#include "common/core/error.h"

namespace levels {

namespace {

constexpr char kMagic[] = "RDCELLS1";
// Leaves out the terminating zero of kMagic, which never goes into the clipboard form.
constexpr std::size_t kMagicSize = 8;

}  // namespace

CellStamp copyStamp(const Level& level, int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    left = std::max(left, 0);
    top = std::max(top, 0);
    // Limits are inclusive, hence the - 1: in a level 3 wide, a right edge of 5 becomes 2.
    right = std::min(right, usedWidth(level.header) - 1);
    bottom = std::min(bottom, usedHeight(level.header) - 1);
    CellStamp stamp;
    // A rectangle wholly outside the level has crossed edges after clipping, such as left 3 and
    // right 2.
    if (left > right || top > bottom) return stamp;
    stamp.width = right - left + 1;
    stamp.height = bottom - top + 1;
    stamp.cells.reserve(static_cast<std::size_t>(stamp.width) * static_cast<std::size_t>(stamp.height));
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) stamp.cells.push_back(level.grid.at(c, r));
    return stamp;
}

void turnStamp(CellStamp& stamp, kit::grid::Turn turn) {
    if (stamp.empty()) return;
    const kit::grid::Size size{stamp.width, stamp.height};
    stamp.cells = kit::grid::turnBlock(stamp.cells, size, turn);
    // Computed from the old size, because a quarter turn exchanges width and height.
    const kit::grid::Size turned = kit::grid::turnedSize(turn, size);
    stamp.width = turned.width;
    stamp.height = turned.height;
}

void flipHorizontally(CellStamp& stamp) { turnStamp(stamp, kit::grid::Turn::FlipHorizontally); }
void flipVertically(CellStamp& stamp) { turnStamp(stamp, kit::grid::Turn::FlipVertically); }

std::vector<CellWrite> stampWrites(const CellStamp& stamp, int column, int row) {
    std::vector<CellWrite> out;
    if (stamp.empty()) return out;
    out.reserve(stamp.cells.size());
    for (int r = 0; r < stamp.height; ++r)
        for (int c = 0; c < stamp.width; ++c) out.push_back({column + c, row + r, stamp.at(c, r)});
    return out;
}

kit::Bytes encodeStamp(const CellStamp& stamp) {
    kit::ByteWriter w(kMagicSize + 4 + 4 * stamp.cells.size());
    for (std::size_t i = 0; i < kMagicSize; ++i) w.u8(static_cast<std::uint8_t>(kMagic[i]));
    w.u16le(static_cast<std::uint16_t>(stamp.width));
    w.u16le(static_cast<std::uint16_t>(stamp.height));
    for (std::int32_t v : stamp.cells) w.i32le(v);
    return w.take();
}

CellStamp decodeStamp(std::span<const std::uint8_t> data, const std::string& name) {
    kit::ByteReader r(data, name);
    const auto magic = r.view(kMagicSize, "its header");
    if (std::memcmp(magic.data(), kMagic, kMagicSize) != 0) throw kit::Error(name + " holds no level cells");
    CellStamp stamp;
    stamp.width = r.u16le("its header");
    stamp.height = r.u16le("its header");
    // Has to come before the multiplication and the reserve, so that the count is at most
    // kMaxWidth * kMaxHeight.
    if (stamp.width < 1 || stamp.width > kMaxWidth || stamp.height < 1 || stamp.height > kMaxHeight)
        throw kit::Error(name + ": a block of " + std::to_string(stamp.width) + " x " + std::to_string(stamp.height) +
                         " cells does not fit a level");
    const std::size_t count = static_cast<std::size_t>(stamp.width) * static_cast<std::size_t>(stamp.height);
    // Fails on a short input before any memory is set aside for the cells.
    r.require(4 * count, "its cells");
    stamp.cells.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t v = r.i32le("its cells");
        if (v < kUnknownMarker || v > 255) throw kit::Error(name + " holds a cell value " + std::to_string(v));
        stamp.cells.push_back(v);
    }
    if (!r.atEnd()) throw kit::Error(name + " holds more than its cells");
    return stamp;
}

}  // namespace levels
