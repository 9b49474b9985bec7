/*
 * Encodes a 3 x 2 picture, whose width forces padding, and checks header bytes, one palette entry
 * and the row order.
 */
#include "common/core/bmp8.h"

#include <gtest/gtest.h>

TEST(Bmp8, HeaderPaletteAndBottomFirstPaddedRows) {
    kit::Palette256 pal{};
    pal[1] = {10, 20, 30};
    const std::uint8_t px[] = {1, 2, 3,   // top row
                               4, 5, 6};  // bottom row
    kit::Bytes b = kit::encodeBmp8(3, 2, pal, px);
    // Each 3-pixel row is padded to 4 bytes, so two rows take 8.
    ASSERT_EQ(b.size(), 54u + 1024u + 8u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(b[2], (54 + 1024 + 8) & 0xFF);
    EXPECT_EQ(b[10], 0x36);  // 1078 = 0x436
    EXPECT_EQ(b[11], 0x04);
    EXPECT_EQ(b[28], 8);
    EXPECT_EQ(b[46], 0);  // 256 colours used
    EXPECT_EQ(b[47], 1);
    EXPECT_EQ(b[54 + 4], 30);  // entry 1: blue, green, red, 0
    EXPECT_EQ(b[54 + 5], 20);
    EXPECT_EQ(b[54 + 6], 10);
    const kit::Bytes rows(b.begin() + 1078, b.end());
    EXPECT_EQ(rows, (kit::Bytes{4, 5, 6, 0, 1, 2, 3, 0}));
}
