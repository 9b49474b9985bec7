/*
 * Checks the bitmap reader against small files built in memory by makeBmp. Most tests start from
 * the same 3 x 2 picture and vary its layout or overwrite single header bytes, then compare the
 * pixel buffer or the exact error text. The byte positions used are those of the file: the pixel
 * offset at 10, the information header from 14, the width at 18 and the height at 22.
 */
#include "animed/library/core/bitmap8.h"

#include <gtest/gtest.h>

#include <limits>

#include "animed/library/core/test_bitmaps.h"
#include "common/core/error.h"
#include "common/testing/error_of.h"
#include "common/testing/temp_dir.h"

using library::Bitmap8;
using library::readBitmap8;
using library::testing::BmpLayout;
using library::testing::makeBmp;
using library::testing::rgb;

namespace {

// 3 x 2, values 1 2 3 / 4 5 6, a colour per value.
BmpLayout small(int height = 2) {
    BmpLayout s;
    s.width = 3;
    s.height = height;
    // Seven entries cover the values 0 to 6, so each pixel value has its own colour, with red ten
    // times the value.
    s.colorsUsed = 7;
    for (int i = 0; i < 7; ++i) s.colors.push_back(rgb(static_cast<std::uint8_t>(10 * i), 1, 2));
    s.pixels = {1, 2, 3, 4, 5, 6};
    return s;
}

}  // namespace

TEST(RowStride, RoundsTheWidthUpToFourBytes) {
    EXPECT_EQ(library::rowStride(0), 0);
    EXPECT_EQ(library::rowStride(1), 4);
    EXPECT_EQ(library::rowStride(4), 4);
    EXPECT_EQ(library::rowStride(5), 8);
    EXPECT_EQ(library::rowStride(6), 8);
    // (2147483647 * 8 + 31) / 32 * 4 is 2^31, one more than a signed 32-bit number holds, so this
    // fails if the arithmetic is narrowed.
    EXPECT_EQ(library::rowStride(std::numeric_limits<std::int32_t>::max()), 2147483648LL);
}

TEST(LoadBitmap8, BottomUpAndTopDownGiveTheSameTopDownBuffer) {
    // Only the positive height goes through flipRows, yet both must end with height -2 and the
    // same bytes.
    for (int height : {2, -2}) {
        SCOPED_TRACE(height);
        const Bitmap8 b = readBitmap8(makeBmp(small(height)), "pic.bmp");
        EXPECT_EQ(b.width(), 3);
        EXPECT_EQ(b.info.header.height, -2);
        EXPECT_EQ(b.byteCount(), 8u);
        // Three pixels are padded to a 4-byte row, hence the 0 after each row.
        EXPECT_EQ(b.bits, (std::vector<std::uint8_t>{1, 2, 3, 0, 4, 5, 6, 0}));
    }
    // The file's last row is the buffer's first: check against the raw file bytes.
    const kit::Bytes file = makeBmp(small(2));
    // The two low bytes of the little-endian pixel offset are enough for a file this small.
    const std::size_t offset = file[10] | (file[11] << 8);
    EXPECT_EQ(file[offset + 4], 1);  // the file's second row is the top row
}

TEST(LoadBitmap8, ColourTableFollowsTheHeaderAndPixelsTheOffset) {
    // The table starts at byte 54, 122 or 138 for these sizes, so a reader with a fixed position
    // would pass only the first.
    for (std::uint32_t headerSize : {40u, 108u, 124u}) {
        SCOPED_TRACE(headerSize);
        BmpLayout s = small();
        s.headerSize = headerSize;
        s.colorsUsed = 16;
        s.colors.clear();
        for (int i = 0; i < 16; ++i)
            s.colors.push_back(rgb(static_cast<std::uint8_t>(i * 16 + 1), static_cast<std::uint8_t>(255 - i), 7));
        s.gap = 37;  // pixel data away from the colour table
        const Bitmap8 b = readBitmap8(makeBmp(s), "pic.bmp");
        EXPECT_EQ(b.colorsRead, 16);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(b.info.colors[static_cast<std::size_t>(i)].red, i * 16 + 1);
            EXPECT_EQ(b.info.colors[static_cast<std::size_t>(i)].green, 255 - i);
            EXPECT_EQ(b.info.colors[static_cast<std::size_t>(i)].blue, 7);
        }
        // Entries the file does not supply keep their zero defaults.
        for (int i = 16; i < 256; ++i) EXPECT_EQ(b.info.colors[static_cast<std::size_t>(i)], library::RgbQuad{});
        EXPECT_EQ(b.bits, (std::vector<std::uint8_t>{1, 2, 3, 0, 4, 5, 6, 0}));
        EXPECT_EQ(b.info.header.size, headerSize);
    }
}

TEST(LoadBitmap8, RefusesWhatItCannotRead) {
    auto with = [](auto change) {
        BmpLayout s = small();
        change(s);
        return makeBmp(s);
    };
    kit::Bytes shortHeader = makeBmp(small());
    // Byte 14 is the low byte of the header's size field, so the size drops from 40 to 12.
    shortHeader[14] = 12;  // an OS/2 core header
    kit::Bytes text{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '\n'};
    kit::Bytes cut = makeBmp(small());
    // The final byte is row padding, and it still counts as pixel data that must be there.
    cut.resize(cut.size() - 1);
    const kit::Bytes whole = makeBmp(small());
    auto prefix = [&](std::size_t n) {
        return kit::Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
    };
    kit::Bytes lowestHeight = makeBmp(small());
    lowestHeight[22] = lowestHeight[23] = lowestHeight[24] = 0, lowestHeight[25] = 0x80;  // -2^31
    kit::Bytes badOffset = makeBmp(small());
    // Byte 12 is the third byte of the pixel offset, so 0x10 there adds 1048576.
    badOffset[12] = 0x10;  // pixel data far beyond the end

    // The case with both 24 bits and compression fixes the order of the checks: depth is reported
    // first. A prefix of 20 bytes ends inside the width field; one of 60 holds the 54 header bytes
    // but only 6 of the 28 colour-table bytes.
    const std::vector<std::pair<kit::Bytes, std::string>> cases{
        {text, "pic.bmp: Not a valid bitmap file"},
        {{}, "pic.bmp: Not a valid bitmap file"},
        {with([](BmpLayout& s) { s.bitCount = 24; }), "pic.bmp: The image must be an 8bpp (256 color) image"},
        {with([](BmpLayout& s) { s.bitCount = 24, s.compression = 1; }),
         "pic.bmp: The image must be an 8bpp (256 color) image"},
        {with([](BmpLayout& s) { s.compression = 1; }), "pic.bmp: The image must be uncompressed (RGB encoded)"},
        {with([](BmpLayout& s) { s.colorsUsed = 257; }),
         "pic.bmp says it uses 257 colours; a 256-colour bitmap has at most 256"},
        {with([](BmpLayout& s) { s.width = 0; }), "pic.bmp has no usable size (0 x 2 pixels)"},
        {with([](BmpLayout& s) { s.width = -3; }), "pic.bmp has no usable size (-3 x 2 pixels)"},
        {with([](BmpLayout& s) { s.height = 0; }), "pic.bmp has no usable size (3 x 0 pixels)"},
        {lowestHeight, "pic.bmp has no usable size (3 x -2147483648 pixels)"},
        {shortHeader, "pic.bmp has a bitmap header of 12 bytes; only headers of 40 bytes or more are understood"},
        {cut, "pic.bmp ends before the pixel data is complete"},
        {badOffset, "pic.bmp ends before the pixel data is complete"},
        {prefix(20), "pic.bmp ends before the bitmap header is complete"},
        {prefix(60), "pic.bmp ends before the colour table is complete"},
    };
    for (const auto& [data, message] : cases) EXPECT_EQ(kit::testing::errorOf(readBitmap8, data, "pic.bmp"), message);
}

// A stride of 2^31 times 2^31 - 1 rows stays just under 2^62, so the byte count does not wrap and
// the comparison with the file's length holds.
TEST(LoadBitmap8, HugeSizesAreCheckedAgainstTheFileBeforeAnythingIsAllocated) {
    BmpLayout s = small();
    kit::Bytes data = makeBmp(s);
    // width 2^31 - 1, height -2^31 + 1: far more pixels than the file holds
    for (std::size_t i : {18u, 19u, 20u}) data[i] = 0xFF;
    data[21] = 0x7F;
    // 0x80000001 is one above the height that is refused outright, so the size check lets it
    // through and the pixel data check has to stop it.
    data[22] = 0x01, data[23] = 0x00, data[24] = 0x00, data[25] = 0x80;
    EXPECT_EQ(kit::testing::errorOf(readBitmap8, data, "pic.bmp"), "pic.bmp ends before the pixel data is complete");
}

TEST(LoadBitmap8, NamesTheFileThatCannotBeOpened) {
    kit::testing::TempDir dir;
    const std::string path = (dir / "missing.bmp").string();
    try {
        library::loadBitmap8(path);
        FAIL();
    } catch (const kit::Error& e) {
        // loadBitmap8 adds nothing to the file reader's message, so the path appears in it once.
        EXPECT_EQ(std::string(e.what()), "Cannot open " + path + ": No such file or directory");
    }
    dir.write("ok.bmp", makeBmp(small()));
    EXPECT_EQ(library::loadBitmap8((dir / "ok.bmp").string()).bits.size(), 8u);
}

TEST(FlipRows, ReversesRows) {
    // An odd number of rows shows that the middle one stays in place.
    std::vector<std::uint8_t> b{1, 1, 2, 2, 3, 3};
    library::flipRows(b.data(), 2, 3);
    EXPECT_EQ(b, (std::vector<std::uint8_t>{3, 3, 2, 2, 1, 1}));
    library::flipRows(b.data(), 2, 1);
    EXPECT_EQ(b, (std::vector<std::uint8_t>{3, 3, 2, 2, 1, 1}));
}
