#include "animed/render/core/object_strip.h"

#include <algorithm>
#include <cstring>

namespace render {

namespace {
constexpr std::size_t kCellBytes = kStripCell * kStripCell * 3;
}

ObjectStrip::ObjectStrip(const imagelib::ImageLibrary& library, const anim::AnimationMap& map, int lastObjectCode,
                         int tileSize)
    : library_(library),
      map_(map),
      lastObjectCode_(std::clamp(lastObjectCode, 1, anim::kRecordCount - 1)),
      tileSize_(tileSize),
      colours_(drawingColours(library.header.palette)),
      cells_(static_cast<std::size_t>(lastObjectCode_)) {}

// The editor draws the editor images of codes 0, 1, 2, ... at their own size one below the
// other, each over what the ones before it left, so a tall picture shows in the cells below
// its own until they are drawn. Cell c is therefore what the pictures of codes 0..c leave
// in its 32 rows, the later ones on top.
void ObjectStrip::build(int c, std::uint8_t* out) const {
    std::memset(out, 0, kCellBytes);
    const long long cellTop = static_cast<long long>(kStripCell) * c;
    for (int j = 0; j <= c; ++j) {
        const int index = map_.records[static_cast<std::size_t>(j)].imageSlots[anim::kEditorSlot];
        if (index < 0 || index >= library_.count()) continue;
        const imagelib::Image& image = library_.images[static_cast<std::size_t>(index)];
        const long long imageTop = static_cast<long long>(kStripCell) * j;
        if (image.width() <= 0 || image.height() <= 0 || imageTop + image.height() <= cellTop) continue;
        const std::uint64_t stride = static_cast<std::uint64_t>(imagelib::rowStride(image.width()));
        if (image.bits.size() < stride * static_cast<std::uint64_t>(image.height())) continue;
        const int columns = std::min(image.width(), kStripCell);
        const long long firstRow = cellTop - imageTop;  // of the image
        const long long lastRow = std::min<long long>(image.height(), firstRow + kStripCell);
        for (long long iy = firstRow; iy < lastRow; ++iy) {
            const std::uint8_t* src = image.bits.data() + static_cast<std::size_t>(iy) * stride;
            std::uint8_t* dst = out + static_cast<std::size_t>(iy - firstRow) * kStripCell * 3;
            for (int x = 0; x < columns; ++x, dst += 3) {
                const Rgb col = colours_[src[x]];
                dst[0] = col.r;
                dst[1] = col.g;
                dst[2] = col.b;
            }
        }
    }
    if (tileSize_ == 16) {
        // Each 2 x 2 block lands at or after its source pixel, so going from the bottom-right
        // corner backwards reads every source before it is overwritten.
        for (int y = 15; y >= 0; --y)
            for (int x = 15; x >= 0; --x) {
                const std::uint8_t* s = out + (static_cast<std::size_t>(y) * kStripCell + x) * 3;
                const std::uint8_t px[3] = {s[0], s[1], s[2]};
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        std::memcpy(out + (static_cast<std::size_t>(2 * y + dy) * kStripCell + 2 * x + dx) * 3, px, 3);
            }
    }
}

const std::uint8_t* ObjectStrip::cell(int c) {
    auto& pixels = cells_[static_cast<std::size_t>(c)];
    if (pixels.empty()) {
        pixels.resize(kCellBytes);
        build(c, pixels.data());
        ++built_;
    }
    return pixels.data();
}

const std::uint8_t* ObjectStrip::scaledRows(int c, int tile) {
    if (tile == kStripCell) return cell(c);
    if (tile != scaledTile_) {
        scaledTile_ = tile;
        scaled_.assign(cells_.size(), {});
    }
    auto& pixels = scaled_[static_cast<std::size_t>(c)];
    if (pixels.empty()) {
        const std::uint8_t* src = cell(c);
        const std::size_t t = static_cast<std::size_t>(tile);
        pixels.resize(kStripCell * t * 3);
        std::uint8_t* out = pixels.data();
        for (int y = 0; y < kStripCell; ++y) {
            const std::uint8_t* line = src + static_cast<std::size_t>(y) * kStripCell * 3;
            for (int x = 0; x < tile; ++x, out += 3)
                std::memcpy(out, line + static_cast<std::size_t>(x * kStripCell / tile) * 3, 3);
        }
    }
    return pixels.data();
}

RgbImage ObjectStrip::picture() {
    RgbImage out(kStripCell, kStripCell * cellCount());
    for (int c = 0; c < cellCount(); ++c) std::memcpy(out.row(kStripCell * c), cell(c), kCellBytes);
    return out;
}

}  // namespace render
