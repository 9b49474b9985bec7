/*
 * Checks block copies and whole level transfers between levels and through their clipboard bytes.
 * Valid data is encoded once, then single bytes are changed or the length altered, and each
 * damaged form must be refused with kit::Error. Where several checks could refuse the same input,
 * the message is compared too, so that the intended check is the one proven.
 */
#include "animed/levels/core/cell_stamp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "animed/levels/core/level_transfer.h"
#include "common/core/error.h"

using namespace levels;

TEST(CellStamp, CopiesTheSelectedCellsInsideTheLevel) {
    auto l = std::make_unique<Level>();
    l->header.setWidth(3);
    l->header.setHeight(2);
    // Each value names its own cell: 21 is column 2, row 1. The whole grid is filled, so a copy
    // that ignored the level's size would bring in extra cells.
    for (int c = 0; c < kGridColumns; ++c)
        for (int r = 0; r < kGridRows; ++r) l->grid.at(c, r) = 10 * c + r;
    const CellStamp s = copyStamp(*l, 5, 5, 1, 0);  // corners in any order, clipped to 3 x 2
    EXPECT_EQ(s, (CellStamp{2, 2, {10, 20, 11, 21}}));
    EXPECT_TRUE(copyStamp(*l, 3, 0, 9, 9).empty());

    CellStamp f = s;
    flipHorizontally(f);
    EXPECT_EQ(f.cells, (std::vector<std::int32_t>{20, 10, 21, 11}));
    // Works on the block already flipped sideways, so the result is the original turned by half a
    // circle.
    flipVertically(f);
    EXPECT_EQ(f.cells, (std::vector<std::int32_t>{21, 11, 20, 10}));
    EXPECT_EQ(stampWrites(s, 4, 7), (std::vector<CellWrite>{{4, 7, 10}, {5, 7, 20}, {4, 8, 11}, {5, 8, 21}}));
}

TEST(CellStamp, ClipboardFormRoundTripsAndRefusesAnythingElse) {
    const CellStamp s{3, 1, {-1, 0, 255}};
    const kit::Bytes bytes = encodeStamp(s);
    EXPECT_EQ(bytes.size(), 8u + 4 + 12);
    EXPECT_EQ(decodeStamp(bytes, "clip"), s);

    const auto with = [&](std::size_t at, std::uint8_t v) {
        kit::Bytes b = bytes;
        b[at] = v;
        return b;
    };
    kit::Bytes longer = bytes;
    longer.push_back(0);
    // Width starts at byte 8, height at 10 and the cells at 12, four bytes each, low byte first.
    // Byte 21 is the second byte of the third cell, which turns 255 into 255 + 256 = 511.
    const kit::Bytes bad[] = {
        {},
        kit::Bytes(bytes.begin(), bytes.end() - 1),  // a cell cut short
        longer,
        with(0, 'X'),        // not our magic
        with(8, 0),          // width 0
        with(8, 65),         // width 65
        with(10, 33),        // height 33
        with(20 + 1, 1),     // a cell of 511
        with(12 + 7, 0x7F),  // a cell far out of range
    };
    for (const kit::Bytes& b : bad) EXPECT_THROW(decodeStamp(b, "clip"), kit::Error) << b.size();
}

TEST(CellStamp, ABlockLargerThanALevelIsRefusedWithAllItsCells) {
    // Whole blocks, every cell there: only the size can refuse them.
    const auto block = [](int width, int height) {
        kit::Bytes b = encodeStamp(CellStamp{1, 1, {0}});
        // Keeps only the eight magic bytes of a valid stamp; size and cells are then written by
        // hand, low byte first.
        b.resize(8);
        for (int v : {width, height}) {
            b.push_back(static_cast<std::uint8_t>(v));
            b.push_back(static_cast<std::uint8_t>(v >> 8));
        }
        b.resize(b.size() + 4 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
        return b;
    };
    EXPECT_EQ(decodeStamp(block(64, 1), "clip").width, 64);
    EXPECT_EQ(decodeStamp(block(1, 32), "clip").height, 32);
    for (const auto& [w, h] : {std::pair{65, 1}, std::pair{1, 33}, std::pair{65, 33}}) {
        // A block with missing cells would raise kit::Error as well, so the type alone would not
        // show that the size was refused.
        try {
            decodeStamp(block(w, h), "clip");
            ADD_FAILURE() << w << " x " << h << " was taken";
        } catch (const kit::Error& e) {
            EXPECT_EQ(e.message(), "clip: a block of " + std::to_string(w) + " x " + std::to_string(h) +
                                       " cells does not fit a level");
        }
    }
}

TEST(LevelTransfer, WholeLevelsCopyExchangeAndRoundTrip) {
    auto set = std::make_unique<LevelSet>();
    set->header(3).setWidth(40);
    set->header(3).setHeight(20);
    set->header(3).setU8(field::levelTime, 99);
    set->cell(3, 39, 19) = kUnknownMarker;
    // Full equality after the exchange, the copy and the round trip then proves that cells outside
    // the used size travel along.
    set->cell(3, 64, 32) = 7;  // beyond the size, kept all the same
    const Level three = set->level(3), five = set->level(5);

    EXPECT_FALSE(levelIsEmpty(three));
    EXPECT_TRUE(levelIsEmpty(five));
    exchangeLevels(*set, 3, 5);
    EXPECT_EQ(set->level(5), three);
    EXPECT_EQ(set->level(3), five);
    copyLevel(*set, 5, 9);
    EXPECT_EQ(set->level(9), three);

    const kit::Bytes bytes = encodeLevel(three);
    EXPECT_EQ(decodeLevel(bytes, "clip"), three);
    kit::Bytes wide = bytes;
    wide[8 + field::width] = 65;
    kit::Bytes badCell = bytes;
    badCell[8 + kHeaderSize + 3] = 0x01;
    for (const kit::Bytes& b : {kit::Bytes{}, kit::Bytes(bytes.begin(), bytes.end() - 4), wide, badCell})
        EXPECT_THROW(decodeLevel(b, "clip"), kit::Error);

    // A whole level with anything after it is not a level.
    for (std::size_t extra : {1, 4}) {
        kit::Bytes longer = bytes;
        longer.resize(bytes.size() + extra, 0);
        try {
            decodeLevel(longer, "clip");
            ADD_FAILURE() << extra << " bytes more were taken";
        } catch (const kit::Error& e) {
            EXPECT_EQ(e.message(), "clip holds more than one level");
        }
    }
}
