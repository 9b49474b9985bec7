#pragma once
#include <cstddef>
#include <cstdint>

// The inner loop of the sheet builder.
namespace v4::detail {

// One row of 20 sheet cells, its first `lines` pixel rows (1..16), the sheet's rows `stride` bytes
// apart from `sheet`. Cell c shows the decoded object at `pixels` + 256 * c (colour indices
// 0..15) with its indices turned into sheet indices by the 16 bytes at `colours[c]`; a cell whose
// `colours[c]` is null is black. The pixels of all 20 objects must be readable, black cells too.
inline constexpr int kCellsPerRow = 20;
void drawCellRow(const std::uint8_t* pixels, const std::uint8_t* const colours[kCellsPerRow], int lines,
                 std::uint8_t* sheet, std::ptrdiff_t stride);

}  // namespace v4::detail
