/*
 * Checks the cell operations on small squares written as rows of digits. cellOf turns the rows
 * into a buffer, an operation runs, and rowsOf and outsideUntouched then show the square's new
 * content and whether anything beyond it changed. The later tests use generated content at sizes
 * up to the whole buffer, for fills that must stop at the edge, sequences that must restore the
 * start and sizes that must be refused.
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
    CellBuffer c;
    // No case draws with 9, so a stray stroke outside the square shows up as another value.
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

// The digits 1 to 8 occur once each, in two opposite quarters, so a wrong axis, direction or
// distance gives a different picture.
const std::vector<std::string> kPicture = {"1200", "3400", "0056", "0078"};

struct Case {
    const char* name;
    // Each op passes the size 4 itself; it has to agree with the 4 that the loop gives to rowsOf
    // and outsideUntouched.
    std::function<void(CellBuffer&)> op;
    std::vector<std::string> start, expected;
};

}  // namespace

// The fill cases pin down 4-connection: in the checkerboard the start (1, 1) touches its own
// colour only at corners, so one pixel changes, and the wall of 1s keeps the zeros on its right
// from being reached.
TEST(CellPixels, OperationsOnAFourPixelCell) {
    // The steep line from (2, 3) to (1, 0) steps along y: at y = 1 x is 2 + (1 - 3) * -1 / -3,
    // that is 2 - 2/3, rounded to 1, and at y = 2 it is 2 - 1/3, rounded to 2. The line from far
    // off passes x = 0 exactly halfway, at y = 1.5, which rounds away from 0 to row 2. The
    // rectangle from (1, 1) to (7, -3) has its top and right sides outside, so only its left and
    // bottom sides appear.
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
        {"line across",
         [](CellBuffer& c) { drawLine(c, 4, 0, 0, 3, 1, 5); },
         {"0000", "0000", "0000", "0000"},
         {"5500", "0055", "0000", "0000"}},
        {"line backwards, steep",
         [](CellBuffer& c) { drawLine(c, 4, 2, 3, 1, 0, 5); },
         {"0000", "0000", "0000", "0000"},
         {"0500", "0500", "0050", "0050"}},
        {"line of one pixel",
         [](CellBuffer& c) { drawLine(c, 4, 2, 1, 2, 1, 5); },
         {"0000", "0000", "0000", "0000"},
         {"0000", "0050", "0000", "0000"}},
        {"line leaving the cell",
         [](CellBuffer& c) { drawLine(c, 4, 1, 1, 9, 1, 5); },
         {"0000", "0000", "0000", "0000"},
         {"0000", "0555", "0000", "0000"}},
        {"line far outside",
         [](CellBuffer& c) { drawLine(c, 4, -2000000000, 5, 2000000000, 5, 5); },
         {"0000", "0000", "0000", "0000"},
         {"0000", "0000", "0000", "0000"}},
        {"line from far off through the cell",
         [](CellBuffer& c) { drawLine(c, 4, -1000000000, 0, 1000000000, 3, 5); },
         {"0000", "0000", "0000", "0000"},
         {"0000", "0000", "5555", "0000"}},
        {"diagonal between far corners",
         [](CellBuffer& c) { drawLine(c, 4, -2000000000, -2000000000, 2000000000, 2000000000, 5); },
         {"0000", "0000", "0000", "0000"},
         {"5000", "0500", "0050", "0005"}},
        {"rectangle outline",
         [](CellBuffer& c) { drawRectangle(c, 4, 3, 3, 0, 1, 5, false); },
         {"1111", "1111", "1111", "1111"},
         {"1111", "5555", "5115", "5555"}},
        {"rectangle filled",
         [](CellBuffer& c) { drawRectangle(c, 4, 1, 0, 2, 2, 5, true); },
         {"1111", "1111", "1111", "1111"},
         {"1551", "1551", "1551", "1111"}},
        {"rectangle leaving the cell",
         [](CellBuffer& c) { drawRectangle(c, 4, 1, 1, 7, -3, 5, false); },
         {"1111", "1111", "1111", "1111"},
         {"1511", "1555", "1111", "1111"}},
        {"fill one colour",
         [](CellBuffer& c) { fillRegion(c, 4, 2, 2, 5); },
         {"1111", "1111", "1111", "1111"},
         {"5555", "5555", "5555", "5555"}},
        {"fill a checkerboard square",
         [](CellBuffer& c) { fillRegion(c, 4, 1, 1, 5); },
         {"1212", "2121", "1212", "2121"},
         {"1212", "2521", "1212", "2121"}},
        {"fill around a wall",
         [](CellBuffer& c) { fillRegion(c, 4, 0, 0, 5); },
         {"0010", "0110", "0100", "0100"},
         {"5510", "5110", "5100", "5100"}},
        {"fill with its own colour",
         [](CellBuffer& c) { fillRegion(c, 4, 0, 0, 1); },
         {"1111", "1111", "1111", "1111"},
         {"1111", "1111", "1111", "1111"}},
        {"fill outside the cell",
         [](CellBuffer& c) { fillRegion(c, 4, 4, 0, 5); },
         {"1111", "1111", "1111", "1111"},
         {"1111", "1111", "1111", "1111"}},
    };
    for (const Case& k : cases) {
        // A new buffer for each case, since the operations change it in place.
        CellBuffer c = cellOf(k.start);
        k.op(c);
        EXPECT_EQ(rowsOf(c, 4), k.expected) << k.name;
        EXPECT_TRUE(outsideUntouched(c, 4)) << k.name;
    }
}

// The buffer around a cell holds the same value as the region: the fill stops at the cell's edge.
TEST(CellPixels, FillStopsAtTheCellsEdge) {
    for (const int size : {16, 32}) {
        CellBuffer c;
        c.fill(3);
        // The far corner touches the square's right and lower edges, so with size 16 a missing
        // bound would leak into the equal 3s next to it. With 32 the square is the whole buffer,
        // and the bound keeps x = 32 from being taken for the start of the next row.
        fillRegion(c, size, size - 1, size - 1, 7);
        for (int y = 0; y < kBufferSide; ++y)
            for (int x = 0; x < kBufferSide; ++x)
                ASSERT_EQ(at(c, x, y), x < size && y < size ? 7 : 3) << size << ": " << x << "," << y;
    }
}

TEST(CellPixels, TurnsAndShiftsComeBackRound) {
    for (const int size : {1, 16, 32}) {
        CellBuffer c;
        // In a byte i * 7 alone repeats after 256 entries; i / 32 adds a different amount to later
        // rows, so that exchanged rows are noticed.
        for (std::size_t i = 0; i < c.size(); ++i) c[i] = static_cast<std::uint8_t>(i * 7 + i / 32);
        const CellBuffer start = c;
        // Four quarter turns must give the start again. Whole buffers are compared, which also
        // covers the part outside the square for sizes 1 and 16.
        for (int i = 0; i < 4; ++i) rotateClockwise(c, size);
        EXPECT_EQ(c, start) << size;
        rotateClockwise(c, size);
        rotateCounterClockwise(c, size);
        EXPECT_EQ(c, start) << size;
        // After size steps each pixel has gone once round in both directions, crossing an edge on
        // the way. With size 1 the offset is (1 - 0) % 1 = 0, so the single pixel stays.
        for (int i = 0; i < size; ++i) shiftCell(c, size, 1, -1);
        EXPECT_EQ(c, start) << size;
    }
}

TEST(CellPixels, ACellSizeOutOfRangeChangesNothing) {
    // 0 and 33 lie just beyond the two ends of the valid range, and -4 covers negative sizes.
    for (const int size : {0, -4, 33}) {
        CellBuffer c = cellOf(kPicture);
        const CellBuffer start = c;
        fillRegion(c, size, 0, 0, 5);
        drawLine(c, size, 0, 0, 3, 3, 5);
        drawRectangle(c, size, 0, 0, 3, 3, 5, true);
        flipHorizontally(c, size);
        flipVertically(c, size);
        rotateClockwise(c, size);
        rotateCounterClockwise(c, size);
        shiftCell(c, size, 1, 1);
        EXPECT_EQ(c, start) << size;
    }
}
