/*
 * Tests a level for content, moves whole levels within a set and turns a level into clipboard
 * bytes and back. The clipboard form carries the whole grid, so cells outside the level's size
 * survive the trip. Decoding fills a local level and returns it only after each check has passed.
 */
#include "animed/levels/core/level_transfer.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "common/core/error.h"

namespace levels {

namespace {

// The array also holds a closing null, which kMagicSize leaves out.
constexpr char kMagic[] = "RDLEVEL1";
constexpr std::size_t kMagicSize = 8;
constexpr std::size_t kCellCount = static_cast<std::size_t>(kGridColumns) * kGridRows;

}  // namespace

bool levelIsEmpty(const Level& level) {
    // The limits keep the loops inside the grid even when the header says more.
    const int w = std::min(level.header.width(), kMaxWidth), h = std::min(level.header.height(), kMaxHeight);
    for (int c = 0; c < w; ++c)
        for (int r = 0; r < h; ++r)
            if (level.grid.at(c, r) != kEmpty) return false;
    return true;
}

void copyLevel(LevelSet& set, int from, int to) {
    const Level copy = set.level(from);
    set.level(to) = copy;
}

void exchangeLevels(LevelSet& set, int a, int b) { std::swap(set.level(a), set.level(b)); }

kit::Bytes encodeLevel(const Level& level) {
    // 8 + 358 + 4 * 2145 = 8946 bytes.
    kit::ByteWriter w(kMagicSize + kHeaderSize + 4 * kCellCount);
    for (std::size_t i = 0; i < kMagicSize; ++i) w.u8(static_cast<std::uint8_t>(kMagic[i]));
    w.write(level.header.bytes);
    for (std::int32_t v : level.grid.cells) w.i32le(v);
    return w.take();
}

Level decodeLevel(std::span<const std::uint8_t> data, const std::string& name) {
    kit::ByteReader r(data, name);
    const auto magic = r.view(kMagicSize, "its header");
    if (std::memcmp(magic.data(), kMagic, kMagicSize) != 0) throw kit::Error(name + " holds no level");
    Level level;
    r.read(level.header.bytes.data(), kHeaderSize, "its header");
    if (level.header.width() > kMaxWidth || level.header.height() > kMaxHeight)
        throw kit::Error(name + ": a level of " + std::to_string(level.header.width()) + " x " +
                         std::to_string(level.header.height()) + " cells is larger than 64 x 32");
    // A size of zero is raised to 1, not refused.
    if (level.header.width() == 0) level.header.setWidth(1);
    if (level.header.height() == 0) level.header.setHeight(1);
    r.require(4 * kCellCount, "its cells");
    for (std::int32_t& v : level.grid.cells) {
        v = r.i32le("its cells");
        // Applies to cells outside the level's size too.
        if (v < kUnknownMarker || v > 255) throw kit::Error(name + " holds a cell value " + std::to_string(v));
    }
    // Bytes left after the last cell make the data invalid.
    if (!r.atEnd()) throw kit::Error(name + " holds more than one level");
    return level;
}

}  // namespace levels
