/*
 * Checks the byte layout that writeBam produces and what comes back through readBamHeader and
 * readBamRecords. The first test compares single bytes at offsets worked out by hand, so it fails
 * when writer and reader change together, which a round trip alone would not show. The others
 * cover the range of records a load reads, a file cut inside a record, and reserved header bytes.
 */
#include "animed/animation/core/animation_map.h"

#include <gtest/gtest.h>

#include "common/core/error.h"

using namespace anim;

TEST(AnimationMapFile, WritesTheExactLayout) {
    AnimationMap map;
    map.header.version = 4;
    map.header.author = "An author of many letters";
    map.header.description[0] = std::string(45, 'x');
    auto& rec = map.records[3];
    rec.imageSlots[kHomeSlot] = 7;
    rec.imageSlots[kEditorSlot] = -1;
    rec.imageSlots[frameSlot(2, 3)] = 300;
    rec.startFrame = 5;
    rec.link[1] = 8;
    rec.loopCount[1] = 255;
    rec.speed[1] = 4;
    const kit::Bytes b = writeBam(map);
    // 446 + 256 * 168, as writeBam goes up to code 255 by default.
    ASSERT_EQ(b.size(), 43454u);
    EXPECT_EQ(b[0], 4);
    EXPECT_EQ(b[2], 255);
    EXPECT_EQ(b[3], 0);
    EXPECT_EQ(b[4], 40);    // description line 1 cut to 40
    // The author starts after 4 leading bytes and 10 description lines of 1 + 40 bytes: 4 + 410 =
    // 414.
    EXPECT_EQ(b[414], 10);  // author cut to 10
    EXPECT_EQ(std::string(b.begin() + 415, b.begin() + 425), "An author ");
    const std::size_t r = 446 + 3 * 168;
    EXPECT_EQ(b[r + 0], 7);
    EXPECT_EQ(b[r + 2], 0xFF);  // -1 is stored as 65535
    EXPECT_EQ(b[r + 3], 0xFF);
    EXPECT_EQ(b[r + 4], 5);
    // Skips the record's 8 leading bytes and the 20 bytes of action 1. Frame 3 is then at + 4, as
    // a frame takes 2 bytes, and the link follows the 8 frames at + 16.
    const std::size_t action2 = r + 8 + 20;
    EXPECT_EQ(b[action2 + 4], 300 & 0xFF);  // frame 3
    EXPECT_EQ(b[action2 + 5], 300 >> 8);
    EXPECT_EQ(b[action2 + 16], 8);
    EXPECT_EQ(b[action2 + 17], 255);
    EXPECT_EQ(b[action2 + 18], 4);

    kit::ByteReader reader(b, "t.bam");
    AnimationMap back;
    auto h = readBamHeader(reader);
    EXPECT_EQ(h.author, "An author ");
    EXPECT_EQ(h.description[0], std::string(40, 'x'));
    readBamRecords(reader, back, recordsToRead(255, h.storedLastObjectCode));
    EXPECT_EQ(back.records[3].imageSlots[kEditorSlot], 65535);
    EXPECT_EQ(back.records[3].imageSlots[frameSlot(2, 3)], 300);
    EXPECT_EQ(back.records[3].loopCount[1], 255);
}

TEST(AnimationMapFile, RecordsReadFollowTheStoredLastCode) {
    EXPECT_EQ(recordsToRead(255, 300), 255);
    EXPECT_EQ(recordsToRead(255, 250), 250);
    EXPECT_EQ(recordsToRead(255, 7), 240);
}

TEST(AnimationMapFile, AShortFileKeepsTheRecordsItCouldNotRead) {
    AnimationMap source;
    for (int c = 0; c < 256; ++c) source.records[c].imageSlots[0] = c + 1;
    kit::Bytes b = writeBam(source);
    // Leaves 100 of the 168 bytes of record 10, so its home image is still in the file but must
    // not reach the map.
    b.resize(446 + 10 * 168 + 100);  // record 10 is cut short
    AnimationMap target;
    for (auto& rec : target.records) rec.imageSlots[0] = 999;
    kit::ByteReader reader(b, "Tiles.bam");
    readBamHeader(reader);
    try {
        readBamRecords(reader, target, 255);
        FAIL();
    } catch (const kit::Error& e) {
        EXPECT_STREQ(e.what(), "Tiles.bam ends before record 10 is complete");
    }
    // Record 9 was written with 9 + 1 and is the last one complete.
    EXPECT_EQ(target.records[9].imageSlots[0], 10);
    EXPECT_EQ(target.records[10].imageSlots[0], 999);
    EXPECT_EQ(target.records[255].imageSlots[0], 999);
}

TEST(AnimationMapFile, TheHeadersReservedBytesAreKeptThroughAReadAndAWrite) {
    AnimationMap map;
    map.header.version = 4;
    map.records[1].imageSlots[kHomeSlot] = 9;
    kit::Bytes file = writeBam(map);
    file[1] = 0xA5;  // the reserved byte after the version
    // The tail is the last 21 bytes of the header, 425 to 445. The cast keeps the low byte, so the
    // values run from 169 to 189 and a shifted or zeroed tail would show.
    for (std::size_t i = 425; i < 446; ++i) file[i] = static_cast<std::uint8_t>(i);  // the reserved tail

    kit::ByteReader reader(file, "t.bam");
    AnimationMap back;
    back.header = readBamHeader(reader);
    readBamRecords(reader, back, recordsToRead(kLastObjectCode, back.header.storedLastObjectCode));
    EXPECT_EQ(back.header.reserved, 0xA5);
    // Comparing the whole file also covers the bytes that no single check names.
    EXPECT_EQ(writeBam(back), file);
}
