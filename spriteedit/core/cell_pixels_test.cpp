/*
 * Checks the cell operations in three ways: against pictures written out by hand, by sequences
 * that must lead back to the start, and with sizes that must change nothing. Small cells are
 * written as rows of digits, which cellOf turns into a buffer and rowsOf turns back. The 9s around
 * them show up writes outside the square.
 */
#include "spriteedit/core/cell_pixels.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace spriteedit;

namespace {

// A cell from rows of digits (one pixel value each), the rest of the buffer 9.
CellBuffer cellOf(const std::vector<std::string>& rows) {
    // The filler 9 must not appear in the pictures, or a stray copy from outside would pass for a
    // picture pixel.
    CellBuffer c;
    c.fill(9);
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            at(c, static_cast<int>(x), static_cast<int>(y)) = static_cast<std::uint8_t>(rows[y][x] - '0');
    return c;
}

// The size x size square as rows of digits.
std::vector<std::string> rowsOf(const CellBuffer& c, int size) {
    std::vector<std::string> rows;
    for (int y = 0; y < size; ++y) {
        std::string row;
        for (int x = 0; x < size; ++x) row += static_cast<char>('0' + at(c, x, y));
        rows.push_back(row);
    }
    return rows;
}

// Whether everything outside the size x size square is still 9.
bool outsideUntouched(const CellBuffer& c, int size) {
    for (int y = 0; y < kBufferSide; ++y)
        for (int x = 0; x < kBufferSide; ++x)
            if ((x >= size || y >= size) && at(c, x, y) != 9) return false;
    return true;
}

// The eight digits differ and sit on one diagonal, so each flip or turn gives a different result
// and a mix-up of directions shows.
const std::vector<std::string> kPicture = {"1200", "3400", "0056", "0078"};

struct Case {
    const char* name;
    std::function<void(CellBuffer&)> op;
    std::vector<std::string> start, expected;
};

}  // namespace

TEST(CellPixels, OperationsOnAFourPixelCell) {
    const std::vector<Case> cases = {
        {"flip horizontally",
         [](CellBuffer& c) { flipHorizontally(c, 4); },
         kPicture,
         {"0021", "0043", "6500", "8700"}},
        {"flip vertically", [](CellBuffer& c) { flipVertically(c, 4); }, kPicture, {"0078", "0056", "3400", "1200"}},
        {"rotate clockwise", [](CellBuffer& c) { rotateClockwise(c, 4); }, kPicture, {"0031", "0042", "7500", "8600"}},
        {"rotate counter-clockwise",
         [](CellBuffer& c) { rotateCounterClockwise(c, 4); },
         kPicture,
         {"0068", "0057", "2400", "1300"}},
        {"shift left", [](CellBuffer& c) { shiftCell(c, 4, -1, 0); }, kPicture, {"2001", "4003", "0560", "0780"}},
        {"shift right", [](CellBuffer& c) { shiftCell(c, 4, 1, 0); }, kPicture, {"0120", "0340", "6005", "8007"}},
        {"shift up", [](CellBuffer& c) { shiftCell(c, 4, 0, -1); }, kPicture, {"3400", "0056", "0078", "1200"}},
        {"shift down", [](CellBuffer& c) { shiftCell(c, 4, 0, 1); }, kPicture, {"0078", "1200", "3400", "0056"}},
    };
    for (const Case& k : cases) {
        // Each case starts from a fresh buffer, so no operation sees another's result.
        CellBuffer c = cellOf(k.start);
        k.op(c);
        EXPECT_EQ(rowsOf(c, 4), k.expected) << k.name;
        EXPECT_TRUE(outsideUntouched(c, 4)) << k.name;
    }
}

TEST(CellPixels, TurnsAndShiftsComeBackRound) {
    for (const int size : {1, 16, 32}) {
        CellBuffer c;
        // Values wrap at 256. Neighbours differ by 7 across and by 225 down, so a pixel that ends
        // up one place off is noticed.
        for (std::size_t i = 0; i < c.size(); ++i) c[i] = static_cast<std::uint8_t>(i * 7 + i / 32);
        const CellBuffer start = c;
        for (int i = 0; i < 4; ++i) rotateClockwise(c, size);
        EXPECT_EQ(c, start) << size;
        rotateClockwise(c, size);
        rotateCounterClockwise(c, size);
        EXPECT_EQ(c, start) << size;
        // As many diagonal steps as the cell is wide carry each pixel once round both ways.
        for (int i = 0; i < size; ++i) shiftCell(c, size, 1, -1);
        EXPECT_EQ(c, start) << size;
    }
}

TEST(CellPixels, ACellSizeOutOfRangeChangesNothing) {
    // 33 is the first size past the limit, and 0 would otherwise be a divisor in shiftCell.
    for (const int size : {0, -4, 33}) {
        CellBuffer c = cellOf(kPicture);
        const CellBuffer start = c;
        flipHorizontally(c, size);
        flipVertically(c, size);
        rotateClockwise(c, size);
        rotateCounterClockwise(c, size);
        shiftCell(c, size, 1, 1);
        EXPECT_EQ(c, start) << size;
    }
}
