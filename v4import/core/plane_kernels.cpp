/*
 * Draws a row of cells, choosing one of three ways for each: a zero fill without a colour table, a
 * plain copy when the table maps every index to itself, and otherwise a lookup that converts two
 * pixels at once. The pair table is kept from cell to cell and rebuilt only when a lookup needs a
 * different colour table.
 */
#include "v4import/core/plane_kernels.h"

#include <cstring>

namespace v4::detail {

namespace {

constexpr int kSide = 16;
constexpr int kObjectPixels = 256;

constexpr std::uint8_t kAsTheyAre[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// A cell's colours for two pixels at a time: entry a + 16 b holds the colours of a pixel a
// followed by a pixel b.
struct PairColours {
    const std::uint8_t* from = nullptr;
    std::uint8_t pairs[256][2];
    void make(const std::uint8_t* colours) {
        // This compares addresses, not contents, so a colour table must not change while
        // drawCellRow runs.
        if (from == colours) return;
        for (int b = 0; b < 16; ++b)
            for (int a = 0; a < 16; ++a) {
                pairs[a + 16 * b][0] = colours[a];
                pairs[a + 16 * b][1] = colours[b];
            }
        from = colours;
    }
};

}  // namespace

void drawCellRow(const std::uint8_t* pixels, const std::uint8_t* const colours[kCellsPerRow], int lines,
                 std::uint8_t* sheet, std::ptrdiff_t stride) {
    PairColours pair;
    for (int c = 0; c < kCellsPerRow; ++c) {
        std::uint8_t* cell = sheet + kSide * c;
        const std::uint8_t* from = pixels + kObjectPixels * c;
        const std::uint8_t* map = colours[c];
        if (!map) {
            for (int y = 0; y < lines; ++y) std::memset(cell + y * stride, 0, kSide);
        } else if (std::memcmp(map, kAsTheyAre, 16) == 0) {
            for (int y = 0; y < lines; ++y) std::memcpy(cell + y * stride, from + kSide * y, kSide);
        } else {
            pair.make(map);
            for (int y = 0; y < lines; ++y) {
                const std::uint8_t* in = from + kSide * y;
                std::uint8_t* out = cell + y * stride;
                // Neighbouring pixels 3 and 2 give 3 | 2 << 4 = 35, and pairs[35] holds colours[3]
                // and colours[2]. The masks keep the entry number below 256.
                for (int x = 0; x < kSide; x += 2)
                    std::memcpy(out + x, pair.pairs[(in[x] & 15) | (in[x + 1] & 15) << 4], 2);
            }
        }
    }
}

}  // namespace v4::detail
