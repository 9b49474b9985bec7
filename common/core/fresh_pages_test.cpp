#include "common/core/fresh_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

// Whatever part of a block is made ready, from an unaligned start to sizes under a page, the
// bytes in it and around it keep their values.
TEST(FreshPages, PrefaultKeepsEveryByte) {
    constexpr std::size_t kSize = 300 * 1024;
    const auto block = std::make_unique<std::uint8_t[]>(kSize);
    for (std::size_t i = 0; i < kSize; ++i) block[i] = static_cast<std::uint8_t>(i * 7 + i / 4096);
    const std::vector<std::uint8_t> before(block.get(), block.get() + kSize);
    const struct {
        std::size_t offset, size;
    } cases[] = {{0, kSize}, {1, kSize - 1}, {4095, 8193}, {17, 100}, {5000, 0}, {0, 4096}};
    for (const auto& c : cases) {
        kit::prefault(block.get() + c.offset, c.size);
        ASSERT_EQ(std::vector<std::uint8_t>(block.get(), block.get() + kSize), before)
            << "offset " << c.offset << ", size " << c.size;
    }
}
