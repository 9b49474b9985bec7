#include "v4import/core/plane_kernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "v4import/core/object_file.h"
#include "v4import/core/palettes.h"
#include "v4import/core/sheet.h"

namespace {

// The rule itself, one bit at a time: the colour index of pixel (x, y) adds bit 15 - x of row
// word y of plane p, times 2^p.
kit::Bytes decodePlainly(const kit::Bytes& raw) {
    const std::size_t objects = raw.size() / 128;
    kit::Bytes pixels(objects * 256, 0);
    for (std::size_t k = 0; k < objects; ++k)
        for (int y = 0; y < 16; ++y)
            for (int p = 0; p < 4; ++p) {
                const std::size_t at = 128 * k + 32 * static_cast<std::size_t>(p) + 2 * static_cast<std::size_t>(y);
                const unsigned word = (unsigned{raw[at]} << 8) | raw[at + 1];
                for (int x = 0; x < 16; ++x)
                    pixels[256 * k + static_cast<std::size_t>(16 * y + x)] +=
                        static_cast<std::uint8_t>(((word >> (15 - x)) & 1u) << p);
            }
    return pixels;
}

// All 0x00, all 0xFF, then every object with exactly one bit set, then random objects.
kit::Bytes testObjects() {
    kit::Bytes raw(2 * 128, 0x00);
    std::fill(raw.begin() + 128, raw.end(), 0xFF);
    for (int byte = 0; byte < 128; ++byte)
        for (int bit = 0; bit < 8; ++bit) {
            kit::Bytes one(128, 0);
            one[static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(1u << bit);
            raw.insert(raw.end(), one.begin(), one.end());
        }
    std::mt19937 random(20240611);
    for (int i = 0; i < 300 * 128; ++i) raw.push_back(static_cast<std::uint8_t>(random()));
    return raw;
}

TEST(V4Kernels, TheObjectDecoderAndTheStoreFollowTheBitRule) {
    const kit::Bytes raw = testObjects();
    const kit::Bytes want = decodePlainly(raw);
    // Spot checks of the rule itself.
    EXPECT_TRUE(std::all_of(want.begin(), want.begin() + 256, [](std::uint8_t v) { return v == 0; }));
    EXPECT_TRUE(std::all_of(want.begin() + 256, want.begin() + 512, [](std::uint8_t v) { return v == 15; }));
    EXPECT_EQ(want[2 * 256 + 7], 1);  // byte 0, bit 0 of plane 0: pixel (7, 0)

    // The public one-object decoder and the store agree with the rule too.
    std::array<std::uint8_t, 256> one{};
    v4::decodeObject(std::span<const std::uint8_t, 128>(raw.data() + 128 * 5, 128), one);
    EXPECT_TRUE(std::equal(one.begin(), one.end(), want.begin() + 256 * 5));
    v4::ObjectStore store;
    store.loadBytes(kit::Bytes(raw.begin(), raw.begin() + 128 * 600));
    for (int n = 0; n < 600; ++n)
        ASSERT_TRUE(std::equal(store.pixels(n).begin(), store.pixels(n).end(), want.begin() + 256 * n)) << n;
    EXPECT_EQ(store.pixels(1).data(), store.pixels(0).data() + 256);
    EXPECT_EQ(store.raw(1).data(), store.raw(0).data() + 128);
}

TEST(V4Kernels, EveryCellRowDrawsShownCellsInTheirColoursAndTheRestBlack) {
    std::mt19937 random(77);
    kit::Bytes pixels(20 * 256);
    for (auto& v : pixels) v = static_cast<std::uint8_t>(random() % 16);
    std::array<std::array<std::uint8_t, 16>, 3> tables{};
    for (int i = 0; i < 16; ++i) {
        tables[0][static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);  // as they are
        tables[1][static_cast<std::size_t>(i)] = v4::sheetIndex(79, static_cast<std::uint8_t>(i));
        tables[2][static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(random());
    }
    constexpr std::ptrdiff_t kStride = 336;  // wider than the row, to see nothing beside it is touched
    struct Case {
        const char* what;
        int shown;  // cells 0..shown-1 show their object
        int lines;
    };
    for (const Case& c : {Case{"all shown", 20, 16}, Case{"odd cell black", 9, 16}, Case{"even cell black", 8, 16},
                          Case{"none shown", 0, 16}, Case{"cut short", 20, 15}, Case{"one line", 1, 1}}) {
        const std::uint8_t* colours[20] = {};
        for (int i = 0; i < c.shown; ++i) colours[i] = tables[static_cast<std::size_t>(random() % 3)].data();
        SCOPED_TRACE(c.what);
        kit::Bytes sheet(17 * kStride, 0xA5);
        v4::detail::drawCellRow(pixels.data(), colours, c.lines, sheet.data(), kStride);
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < kStride; ++x) {
                const int cell = x / 16;
                int want = 0xA5;
                if (y < c.lines && cell < 20)
                    want = colours[cell] ? colours[cell][pixels[static_cast<std::size_t>(256 * cell + 16 * y + x % 16)]]
                                         : 0;
                ASSERT_EQ(sheet[static_cast<std::size_t>(y * kStride + x)], want) << x << "," << y;
            }
    }
}

TEST(V4Kernels, SheetMatchesCellByCellDrawing) {
    std::mt19937 random(5);
    kit::Bytes data(1000 * 128);
    for (auto& b : data) b = static_cast<std::uint8_t>(random());
    const v4::Sheet blank = v4::buildSheet(v4::ObjectStore{});
    for (int objects : {0, 1, 19, 20, 78, 112, 528, 619, 620, 1000}) {
        SCOPED_TRACE(objects);
        v4::ObjectStore store;
        store.loadBytes(std::span<const std::uint8_t>(data.data(), static_cast<std::size_t>(objects) * 128));
        const v4::Sheet sheet = v4::buildSheet(store);
        // Cells drawn one by one from the plain decode onto a black sheet, the interface on top.
        v4::Sheet want;
        const kit::Bytes plain = decodePlainly(kit::Bytes(data.begin(), data.begin() + objects * 128));
        for (int n = 0; n <= objects; ++n) {
            std::array<std::uint8_t, 256> object{};
            if (n < objects) std::copy_n(plain.begin() + 256 * n, 256, object.begin());  // the extra one is zeros
            v4::drawObjectCell(want, n, object);
        }
        std::copy(blank.pixels.begin() + 511 * 320, blank.pixels.end(), want.pixels.begin() + 511 * 320);
        ASSERT_EQ(sheet.pixels.size(), want.pixels.size());
        for (std::size_t i = 0; i < want.pixels.size(); ++i)
            ASSERT_EQ(sheet.pixels[i], want.pixels[i]) << i % 320 << "," << i / 320;
    }
}

}  // namespace
