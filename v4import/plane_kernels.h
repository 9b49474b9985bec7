#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The inner loops of the object decoder and the sheet builder, in a portable form and in vector
// forms for x86-64: SSE2 always; AVX2, and AVX2 with the GF(2) affine byte instruction, where the
// processor has them, chosen at run time. Every form gives the same bytes; the tests run each one
// present against the plain bit-by-bit rule.
namespace v4::detail {

enum class Kernel { Portable, Sse2, Avx2, Gfni };

// The forms this build and this processor can run, the portable one first and the fastest last.
const std::vector<Kernel>& availableKernels();
// The fastest of them, chosen once.
Kernel bestKernel();
// "portable", "sse2", "avx2" or "avx2+gfni".
const char* kernelName(Kernel kernel);

// Decodes `count` objects of 128 bytes each at `raw` into 256 colour indices each at `pixels`
// (object k's pixel (x, y) at 256 * k + 16 * y + x).
void decodeObjects(Kernel kernel, const std::uint8_t* raw, int count, std::uint8_t* pixels);

// One row of 20 sheet cells, its first `lines` pixel rows (1..16), the sheet's rows `stride` bytes
// apart from `sheet`. Cell c shows the decoded object at `pixels` + 256 * c (colour indices
// 0..15) with its indices turned into sheet indices by the 16 bytes at `colours[c]`; a cell whose
// `colours[c]` is null is black. The pixels of all 20 objects must be readable, black cells too.
inline constexpr int kCellsPerRow = 20;
void drawCellRow(Kernel kernel, const std::uint8_t* pixels, const std::uint8_t* const colours[kCellsPerRow], int lines,
                 std::uint8_t* sheet, std::ptrdiff_t stride);

}  // namespace v4::detail
