#include "v4import/core/object_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "common/core/error.h"
#include "common/testing/temp_dir.h"

namespace {

using v4::ObjectStore;

// One object with the given bytes set; every other byte 0.
kit::Bytes object(std::initializer_list<std::pair<int, std::uint8_t>> bytes) {
    kit::Bytes raw(128, 0);
    for (auto [at, v] : bytes) raw[static_cast<std::size_t>(at)] = v;
    return raw;
}

int pixel(const ObjectStore& s, int n, int x, int y) { return s.pixels(n)[static_cast<std::size_t>(16 * y + x)]; }

TEST(V4Decode, BitplanesGiveColourIndices) {
    struct Case {
        const char* what;
        kit::Bytes raw;
        // Pixels that are not 0; all others must be 0.
        std::vector<std::tuple<int, int, int>> lit;
    };
    const std::vector<Case> cases = {
        {"plane 0 word 0x8000 in row 0", object({{0, 0x80}}), {{0, 0, 1}}},
        {"plane 3 word 0x0001 in row 15", object({{96 + 30, 0x00}, {96 + 31, 0x01}}), {{15, 15, 8}}},
        {"plane 1 low byte is the right half", object({{32 + 2 * 4 + 1, 0x80}}), {{8, 4, 2}}},
        {"planes add up", object({{2 * 7, 0x01}, {32 + 2 * 7, 0x01}, {64 + 2 * 7, 0x01}}), {{7, 7, 7}}},
        {"all zero", kit::Bytes(128, 0x00), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ObjectStore s;
        s.loadBytes(c.raw);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                int want = 0;
                for (auto [lx, ly, v] : c.lit)
                    if (lx == x && ly == y) want = v;
                ASSERT_EQ(pixel(s, 0, x, y), want) << x << "," << y;
            }
    }
    ObjectStore full;
    full.loadBytes(kit::Bytes(128, 0xFF));
    EXPECT_TRUE(std::all_of(full.pixels(0).begin(), full.pixels(0).end(), [](std::uint8_t v) { return v == 15; }));
}

TEST(V4Decode, EncodingRoundTrips) {
    std::array<std::uint8_t, 256> pixels{};
    for (int i = 0; i < 256; ++i)
        pixels[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((i * 7 + i / 16) % 16);
    std::array<std::uint8_t, 128> raw{};
    v4::encodeObject(pixels, raw);
    std::array<std::uint8_t, 256> back{};
    v4::decodeObject(raw, back);
    EXPECT_EQ(back, pixels);
}

TEST(V4Load, CountsWholeObjectsAndDecodesOneMoreFromWhatTheStoreHolds) {
    ObjectStore s;
    // 528 objects of 0xFF: object 528 comes from the untouched store, so it is black.
    s.loadBytes(kit::Bytes(67584, 0xFF));
    EXPECT_EQ(s.objectCount(), 528);
    EXPECT_EQ(pixel(s, 527, 15, 15), 15);
    EXPECT_EQ(pixel(s, 528, 0, 0), 0);

    // 200 bytes: one object; the 72 bytes after it are not read (they differ from what the
    // store holds, so a copy of them would show).
    kit::Bytes short200(200, 0x00);
    std::fill(short200.begin() + 128, short200.end(), 0x5A);
    s.loadBytes(short200);
    EXPECT_EQ(s.objectCount(), 1);
    EXPECT_EQ(pixel(s, 0, 3, 3), 0);
    // Object 1 is decoded from what the longer file left in the store (raw bytes are never cleared).
    EXPECT_EQ(pixel(s, 1, 3, 3), 15);
    EXPECT_EQ(s.raw(1)[0], 0xFF);
    EXPECT_EQ(s.raw(1)[71], 0xFF);
    // Decoded pixels are cleared before each decode: object 2 is no longer decoded.
    EXPECT_EQ(pixel(s, 2, 3, 3), 0);
    EXPECT_EQ(s.raw(2)[0], 0xFF);

    s.loadBytes({});
    EXPECT_EQ(s.objectCount(), 0);
    // Only object 0 is decoded now; object 1's bytes are still there but its pixels are cleared.
    EXPECT_EQ(s.raw(1)[0], 0xFF);
    EXPECT_EQ(pixel(s, 1, 3, 3), 0);
}

TEST(V4Load, LongFilesAreCutAtTheStoreAndNeverReadPastIt) {
    ObjectStore s;
    kit::Bytes big(128 * 1200, 0xFF);
    s.loadBytes(big);
    EXPECT_EQ(s.objectCount(), 1000);
    EXPECT_EQ(pixel(s, 999, 0, 0), 15);
    // The extra object of a full store is the spare slot: always zeros.
    EXPECT_EQ(pixel(s, 1000, 0, 0), 0);
    EXPECT_EQ(s.raw(1000)[127], 0);
    // Numbers past the store are held at its end.
    EXPECT_EQ(s.raw(5000).data(), s.raw(1000).data());
    EXPECT_EQ(s.raw(-3).data(), s.raw(0).data());
}

TEST(V4Load, LongFileOnDiskIsReadUpToTheStore) {
    kit::testing::TempDir dir;
    kit::Bytes big(128 * 1500, 0x00);
    std::fill(big.begin(), big.begin() + 128 * 1000, 0xFF);
    dir.write("obj", big);
    ObjectStore s;
    s.loadFile(dir / "obj");
    EXPECT_EQ(s.objectCount(), 1000);
    EXPECT_EQ(pixel(s, 999, 15, 15), 15);
    EXPECT_EQ(pixel(s, 1000, 0, 0), 0);
}

TEST(V4Load, MissingFileFailsNamingItAndKeepsTheStore) {
    kit::testing::TempDir dir;
    kit::Bytes two(256, 0x00);
    std::iota(two.begin(), two.end(), 0);
    dir.write("obj", two);
    ObjectStore s;
    s.loadFile(dir / "obj");
    EXPECT_EQ(s.objectCount(), 2);
    EXPECT_EQ(s.raw(1)[5], 128 + 5);
    try {
        s.loadFile(dir / "missing");
        FAIL() << "no error";
    } catch (const kit::Error& e) {
        EXPECT_NE(std::string(e.what()).find("missing"), std::string::npos) << e.what();
    }
    // A folder cannot be read as an object file.
    EXPECT_THROW(s.loadFile(dir.path()), kit::Error);
    // Nothing rolled back and nothing lost: the raw bytes and the count stay, the pixels were cleared.
    EXPECT_EQ(s.objectCount(), 2);
    EXPECT_EQ(s.raw(1)[5], 128 + 5);
    EXPECT_EQ(pixel(s, 1, 0, 0), 0);
}

}  // namespace
