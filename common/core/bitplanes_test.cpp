#include "common/core/bitplanes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "common/core/bytes.h"

using namespace kit::bitplanes;

namespace {

// The rule itself, one bit at a time: the colour index of pixel (x, y) adds bit 15 - x of the
// big-endian row word y of plane p, times 2^p.
std::uint8_t plainPixel(const std::uint8_t* src, int planes, int x, int y) {
    unsigned v = 0;
    for (int p = 0; p < planes; ++p) {
        const std::size_t at = kPlaneBytes * static_cast<std::size_t>(p) + 2 * static_cast<std::size_t>(y);
        const unsigned word = (unsigned{src[at]} << 8) | src[at + 1];
        v |= ((word >> (15 - x)) & 1u) << p;
    }
    return static_cast<std::uint8_t>(v);
}

// All 0x00, all 0xFF, every picture with exactly one bit set, then random pictures.
std::vector<kit::Bytes> testPictures(int planes) {
    const std::size_t size = kPlaneBytes * static_cast<std::size_t>(planes);
    std::vector<kit::Bytes> out{kit::Bytes(size, 0x00), kit::Bytes(size, 0xFF)};
    for (std::size_t byte = 0; byte < size; ++byte)
        for (int bit = 0; bit < 8; ++bit) {
            kit::Bytes one(size, 0);
            one[byte] = static_cast<std::uint8_t>(1u << bit);
            out.push_back(one);
        }
    std::mt19937 random(20240611 + planes);
    for (int i = 0; i < 60; ++i) {
        kit::Bytes r(size);
        for (auto& b : r) b = static_cast<std::uint8_t>(random());
        out.push_back(r);
    }
    return out;
}

}  // namespace

TEST(Bitplanes, TheDecoderFollowsTheBitRuleForEveryPlaneCountAndStride) {
    for (int planes = 1; planes <= kMaxPlanes; ++planes)
        for (auto [stride, left] : {std::pair<std::ptrdiff_t, int>{16, 0}, {43, 3}}) {
            SCOPED_TRACE("planes " + std::to_string(planes) + ", stride " + std::to_string(stride));
            for (const kit::Bytes& src : testPictures(planes)) {
                // Rows back to back, or the picture `left` bytes into wider rows; everything
                // around it stays.
                kit::Bytes out(static_cast<std::size_t>(stride * 17), 0xA5);
                decode(src.data(), planes, out.data() + left, stride);
                for (int y = 0; y < 17; ++y)
                    for (int x = 0; x < stride; ++x) {
                        const std::uint8_t got = out[static_cast<std::size_t>(y * stride + x)];
                        const bool inside = y < 16 && x >= left && x < left + 16;
                        const std::uint8_t want = inside ? plainPixel(src.data(), planes, x - left, y) : 0xA5;
                        ASSERT_EQ(got, want) << "x " << x << " y " << y;
                    }
            }
        }
}

TEST(Bitplanes, SpotChecksOfTheRule) {
    kit::Bytes src(128, 0);
    src[0] = 0x80;            // plane 0, row 0, left byte, first pixel
    src[3 * 32 + 31] = 0x01;  // plane 3, row 15, right byte, last pixel
    std::uint8_t out[256];
    decode(src.data(), 4, out, 16);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[255], 8);
    EXPECT_EQ(std::count(out, out + 256, 0), 254);
}

TEST(Bitplanes, ManyPicturesAndTheEncoderRoundTrip) {
    for (int planes : {4, 6}) {
        std::vector<std::uint8_t> pixels(3 * 256);
        std::mt19937 random(7);
        for (auto& v : pixels) v = static_cast<std::uint8_t>(random() % (1u << planes));
        const std::size_t size = kPlaneBytes * static_cast<std::size_t>(planes);
        kit::Bytes raw(3 * size);
        for (int k = 0; k < 3; ++k)
            encode(pixels.data() + 256 * k, planes, raw.data() + size * static_cast<std::size_t>(k));
        std::vector<std::uint8_t> back(3 * 256 + 8, 0xA5);
        decodeMany(raw.data(), planes, 3, back.data());
        EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), back.begin())) << planes;
        EXPECT_EQ(back[3 * 256], 0xA5);
    }
}
