/*
 * Checks the library format from both sides: exact byte offsets in what writeLibrary produces, and
 * the message readLibrary gives for damaged input. Most cases start from the bytes of one small
 * sample library, change a few of them and read the result. errorOf calls the reader and hands
 * back the error text for comparison. Offsets are spelled out as 1036 for the library header plus
 * 20 for an image header, so a change of layout shows up here.
 */
#include "imagelib/image_library.h"

#include <gtest/gtest.h>

#include "common/core/error.h"
#include "common/testing/error_of.h"
#include "imagelib/test_libraries.h"

using namespace imagelib;
using kit::testing::errorOf;

namespace {

// Three images for three edge cases: rows that need padding (30 to 32), an image without pixels,
// and a name longer than 8 characters.
ImageLibrary sample() {
    ImageLibrary lib;
    lib.header.palette[1] = {255, 0, 0, 1};
    lib.header.palette[200] = {1, 2, 3, 0};
    std::vector<std::uint8_t> px(30 * 10);
    // A period of 7 does not divide the row length of 30, so consecutive rows differ and a shifted
    // row is noticed.
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(i % 7);
    lib.images.push_back(makeImage(30, 10, "image799", px));
    lib.images.push_back(makeImage(0, 5, "Empty", {}));
    lib.images.push_back(makeImage(4, 1, "TooLongName", std::vector<std::uint8_t>{1, 2, 3, 4}));
    return lib;
}

}  // namespace

// A width of 5 gives (40 + 31) / 32 = 2 and so 8 bytes. The last pair has a result of 2^31, one
// more than a signed 32-bit value can hold.
TEST(ImageLibrary, RowStrideRoundsTheWidthUpToFour) {
    for (auto [w, s] : {std::pair<std::int64_t, std::int64_t>{4, 4},
                        {5, 8},
                        {6, 8},
                        {30, 32},
                        {0, 0},
                        {1, 4},
                        {536870913, 536870916},
                        {0x7FFFFFFF, 0x80000000LL}})
        EXPECT_EQ(rowStride(w), s) << w;
}

TEST(ImageLibrary, WidthWhoseStrideWrapsIn32BitsIsRefused) {
    const kit::Bytes b = imagelib::testing::wrappingWidthLibrary();
    ASSERT_EQ(b.size(), 1060u);
    // With a stride of 4 the block would seem to fit the 4 bytes present and the file would be
    // accepted; the error shows that the full size was used.
    EXPECT_EQ(errorOf(readLibrary, b, "t.iml"), "t.iml ends before the pixel block of image 0 is complete");
}

TEST(ImageLibrary, WritesTheExactLayoutAndReadsItBack) {
    const ImageLibrary lib = sample();
    const kit::Bytes b = writeLibrary(lib);
    // The pixel blocks are 32 * 10 = 320 bytes, none for the image of width 0, and 4 for the 4 x 1
    // image.
    ASSERT_EQ(b.size(), 1036u + 20 + 320 + 20 + 0 + 20 + 4);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "IL10");
    EXPECT_EQ(b[4], 3);                 // count
    EXPECT_EQ(b[12 + 4 * 1 + 0], 255);  // palette entry 1 red
    EXPECT_EQ(b[12 + 4 * 1 + 3], 1);    // its used flag
    EXPECT_EQ(b[1036 + 0], 30);         // width
    EXPECT_EQ(b[1036 + 8], 8);          // name length
    EXPECT_EQ(std::string(b.begin() + 1036 + 9, b.begin() + 1036 + 17), "image799");
    EXPECT_EQ(b[1036 + 20 + 30], 0);       // padding of the first row
    EXPECT_EQ(b[1036 + 20 + 32], 30 % 7);  // the second row starts with pixel 30
    // Skips the first image (20 + 320) and the second, which is a header alone.
    const std::size_t third = 1036 + 20 + 320 + 20;
    EXPECT_EQ(b[third + 8], 8);  // a long name is cut to 8
    EXPECT_EQ(std::string(b.begin() + third + 9, b.begin() + third + 17), "TooLongN");

    ImageLibrary back = readLibrary(b, "t.iml");
    EXPECT_EQ(back.count(), 3);
    EXPECT_EQ(back.images[0].header.name(), "image799");
    // The last pixel lies at 9 * 32 + 29 = 317 in the padded block and was number 299 of the
    // source, so both sides are 299 % 7 = 5.
    EXPECT_EQ(back.images[0].pixel(29, 9), lib.images[0].pixel(29, 9));
    EXPECT_TRUE(back.images[1].bits.empty());
    EXPECT_EQ(writeLibrary(back), b);  // byte for byte
}

TEST(ImageLibrary, BytesAfterANamesLengthAndThePaddingAreWrittenAsZeros) {
    ImageLibrary lib;
    lib.images.push_back(makeImage(4, 1, "ab", std::vector<std::uint8_t>{1, 2, 3, 4}));
    const kit::Bytes clean = writeLibrary(lib);
    kit::Bytes junk = clean;
    // Bytes 11 to 16 are the name bytes after "ab", and 17 to 19 are the padding.
    for (std::size_t i = 11; i < 20; ++i) junk[1036 + i] = static_cast<std::uint8_t>('A' + i);
    // The reader keeps the junk in nameBytes and padding; name() stops at the length, and the
    // writer is what drops it.
    const ImageLibrary read = readLibrary(junk, "t.iml");
    EXPECT_EQ(read.images[0].header.name(), "ab");
    const kit::Bytes written = writeLibrary(read);
    for (std::size_t i = 11; i < 20; ++i) EXPECT_EQ(written[1036 + i], 0) << "header byte " << i;
    EXPECT_EQ(written, clean);
}

TEST(ImageLibrary, MagicInAnyCaseAndTrailingBytesAreFine) {
    kit::Bytes b = writeLibrary(sample());
    b[0] = 'i';
    b[1] = 'l';
    // The reader stops after the counted images and does not ask whether bytes are left.
    b.push_back(0xEE);
    EXPECT_EQ(readLibrary(b, "t.iml").count(), 3);
}

TEST(ImageLibrary, EmptyLibraryIsExactly1036Bytes) {
    ImageLibrary lib;
    kit::Bytes b = writeLibrary(lib);
    ASSERT_EQ(b.size(), 1036u);
    EXPECT_EQ(readLibrary(b, "t.iml").count(), 0);
}

TEST(ImageLibrary, BadFilesFailClearly) {
    const kit::Bytes good = writeLibrary(sample());
    // Returns a changed copy, so good stays intact and the cases do not affect one another.
    auto with = [&](std::size_t off, std::uint8_t v) {
        kit::Bytes b = good;
        b[off] = v;
        return b;
    };
    auto setI32 = [&](std::size_t off, std::int32_t v) {
        kit::Bytes b = good;
        // The value is made unsigned before shifting; -3 is stored as FD FF FF FF.
        for (int i = 0; i < 4; ++i) b[off + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
        return b;
    };
    EXPECT_EQ(errorOf(readLibrary, with(3, '1'), "t.iml"), "Not a valid Image Library File");
    EXPECT_EQ(errorOf(readLibrary, setI32(4, -1), "t.iml"), "Not a valid Image Library File");
    // Two billion headers would need 40,000,000,000 bytes, so the count is refused before reserve.
    EXPECT_EQ(errorOf(readLibrary, setI32(4, 2000000000), "t.iml"), "t.iml ends before its last image is complete");
    EXPECT_EQ(errorOf(readLibrary, setI32(1036, -3), "t.iml"), "Image 0 of t.iml has a negative size");
    EXPECT_EQ(errorOf(readLibrary, setI32(1036 + 4, 0x7FFFFFFF), "t.iml"),
              "t.iml ends before the pixel block of image 0 is complete");
    EXPECT_EQ(errorOf(readLibrary, with(1036 + 8, 9), "t.iml"), "Image 0 of t.iml has a name longer than 8 characters");
    EXPECT_EQ(errorOf(readLibrary, kit::Bytes(good.begin(), good.begin() + 1000), "t.iml"),
              "t.iml ends before the library header is complete");
    // Dropping one byte leaves the last image with 3 of its 4 pixel bytes.
    EXPECT_EQ(errorOf(readLibrary, kit::Bytes(good.begin(), good.end() - 1), "t.iml"),
              "t.iml ends before the pixel block of image 2 is complete");
    // A count of 4 passes the early check, since the 384 bytes after the library header could hold
    // 19 image headers. The failure comes when the fourth is read and nothing is left.
    EXPECT_EQ(errorOf(readLibrary, setI32(4, 4), "t.iml"), "t.iml ends before an image header is complete");
}

TEST(ImageLibrary, AChangeToAReadImageStaysInThatImage) {
    ImageLibrary lib = sample();
    lib.images.push_back(makeImage(2, 2, "c", std::vector<std::uint8_t>{5, 6, 7, 8}));
    const kit::Bytes bytes = writeLibrary(lib);
    ImageLibrary read = readLibrary(bytes, "t.iml");
    // Only the images are compared: imageCount is still 0 in lib's header but 4 in the one read.
    ASSERT_TRUE(read.images == lib.images);

    // Taken before the changes below, so it shows whether a change reaches another library's
    // pixels.
    const ImageLibrary copy = read;
    read.images[3].bits[1] = 99;
    EXPECT_EQ(read.images[3].bits, (std::vector<std::uint8_t>{5, 99, 0, 0, 7, 8, 0, 0}));
    EXPECT_EQ(copy.images[3].bits, (std::vector<std::uint8_t>{5, 6, 0, 0, 7, 8, 0, 0}));
    EXPECT_EQ(read.images[0], lib.images[0]);
    EXPECT_EQ(read.images[2], lib.images[2]);
    // Reading the same bytes again must match the untouched copy, header included.
    EXPECT_EQ(readLibrary(bytes, "t.iml"), copy);
    read.images[0].bits.resize(2);
    EXPECT_EQ(read.images[0].bits.size(), 2u);
    EXPECT_EQ(read.images[2], lib.images[2]);
}
