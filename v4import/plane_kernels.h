#pragma once
#include <cstddef>
#include <cstdint>

#include "common/core/bitplanes.h"

// The inner loop of the sheet builder, in a portable form and, where the processor has AVX2, a
// 256-bit form; the form follows the bitplane decoder's choice (kit::bitplanes::Kernel). Both
// give the same bytes.
namespace v4::detail {

using kit::bitplanes::Kernel;

// One row of 20 sheet cells, its first `lines` pixel rows (1..16), the sheet's rows `stride` bytes
// apart from `sheet`. Cell c shows the decoded object at `pixels` + 256 * c (colour indices
// 0..15) with its indices turned into sheet indices by the 16 bytes at `colours[c]`; a cell whose
// `colours[c]` is null is black. The pixels of all 20 objects must be readable, black cells too.
inline constexpr int kCellsPerRow = 20;
void drawCellRow(Kernel kernel, const std::uint8_t* pixels, const std::uint8_t* const colours[kCellsPerRow], int lines,
                 std::uint8_t* sheet, std::ptrdiff_t stride);

}  // namespace v4::detail
