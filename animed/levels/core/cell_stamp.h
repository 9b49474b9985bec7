#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "animed/levels/core/level_shapes.h"
#include "common/core/bytes.h"

// A block of cells copied from a level: what the select tool copies and pastes.
namespace levels {

struct CellStamp {
    int width = 0, height = 0;
    std::vector<std::int32_t> cells;  // row by row

    bool empty() const { return width <= 0 || height <= 0; }
    std::int32_t at(int column, int row) const {
        return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(column)];
    }
    bool operator==(const CellStamp&) const = default;
};

// The MIME type of a stamp on the system clipboard.
inline constexpr const char* kStampMimeType = "application/x-rivirav-level-cells";

// The cells of the rectangle (left, top) .. (right, bottom), both included, that lie in the
// level's width and height; empty when none does.
CellStamp copyStamp(const Level& level, int left, int top, int right, int bottom);

// The stamp turned over or round (a rotation exchanges its width and height).
void turnStamp(CellStamp& stamp, kit::grid::Turn turn);
void flipHorizontally(CellStamp& stamp);
void flipVertically(CellStamp& stamp);

// The writes that put the stamp's top left corner at (column, row); the level's rule
// (allowedWrites) still applies.
std::vector<CellWrite> stampWrites(const CellStamp& stamp, int column, int row);

// Clipboard form: "RDCELLS1", width and height (16-bit little-endian, 1..64 and 1..32), then
// the cells row by row as signed 32-bit little-endian values -1..255.
kit::Bytes encodeStamp(const CellStamp& stamp);
// Throws kit::Error naming `name` for anything but that form.
CellStamp decodeStamp(std::span<const std::uint8_t> data, const std::string& name);

}  // namespace levels
