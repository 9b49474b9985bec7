/*
 * Checks the exact bytes written in both orders, reads them back, and confirms that failed reads
 * throw with a full message and do not move the position.
 */
#include "common/core/bytes.h"

#include <gtest/gtest.h>

#include "common/core/error.h"

using kit::ByteReader;
using kit::ByteWriter;

TEST(Bytes, WriterAndReaderAgreeOnBothByteOrders) {
    ByteWriter w;
    w.u8(0xAB);
    w.u16le(0x1234);
    w.u32le(0xDEADBEEF);
    w.u16be(0x1234);
    w.u32be(0xCAFEF00D);
    // In two's complement -2 is 0xFFFFFFFE, hence FE FF FF FF at the end of the expected bytes.
    w.i32le(-2);
    const kit::Bytes expected = {0xAB, 0x34, 0x12, 0xEF, 0xBE, 0xAD, 0xDE, 0x12, 0x34,
                                 0xCA, 0xFE, 0xF0, 0x0D, 0xFE, 0xFF, 0xFF, 0xFF};
    ASSERT_EQ(w.bytes(), expected);
    ByteReader r(w.bytes(), "x");
    EXPECT_EQ(r.u8(), 0xAB);
    EXPECT_EQ(r.u16le(), 0x1234);
    EXPECT_EQ(r.u32le(), 0xDEADBEEFu);
    EXPECT_EQ(r.u16be(), 0x1234);
    EXPECT_EQ(r.u32be(), 0xCAFEF00Du);
    EXPECT_EQ(r.i32le(), -2);
    EXPECT_TRUE(r.atEnd());
}

TEST(Bytes, ReadingPastTheEndNamesTheFileAndWhatWasRead) {
    kit::Bytes three = {1, 2, 3};
    ByteReader r(three, "Tiles.bam");
    // Takes two of the three bytes, so the next two-byte read finds only one left.
    r.u16le();
    try {
        r.u16le("its header");
        // Reached only if nothing was thrown; it fails the test and returns.
        FAIL();
    } catch (const kit::Error& e) {
        EXPECT_STREQ(e.what(), "Tiles.bam ends before its header is complete");
    }
    EXPECT_EQ(r.pos(), 2u);  // a failed read consumes nothing
    EXPECT_THROW(r.require(2, "x"), kit::Error);
    EXPECT_THROW(r.bytes(5), kit::Error);
}
