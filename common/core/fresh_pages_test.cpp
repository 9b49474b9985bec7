#include "common/core/fresh_pages.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

// A fresh block (its first page never touched) with bytes written in some of its later pages:
// whatever part of it is made ready, from an unaligned start to sizes under a page, the written
// bytes keep their values and the rest stays zero. The block used before (its first page in
// memory) is left alone and keeps its bytes too.
TEST(FreshPages, PrefaultKeepsEveryByte) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t size = 80 * page;
    const struct {
        std::size_t offset, size;
    } cases[] = {{0, size}, {1, size - 1}, {page - 1, 2 * page + 1}, {17, 100}, {5000, 0}, {3 * page, page}};
    for (const auto& c : cases) {
        void* mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(mapped, MAP_FAILED);
        auto* block = static_cast<std::uint8_t*>(mapped);
        std::vector<std::uint8_t> expected(size, 0);
        for (std::size_t i = 10 * page + 3; i < 30 * page; i += 7)
            block[i] = expected[i] = static_cast<std::uint8_t>(i);
        kit::prefault(block + c.offset, c.size);
        EXPECT_EQ(std::vector<std::uint8_t>(block, block + size), expected)
            << "offset " << c.offset << ", size " << c.size;
        // Used before: nothing changes either.
        block[0] = expected[0] = 42;
        kit::prefault(block, size);
        EXPECT_EQ(std::vector<std::uint8_t>(block, block + size), expected) << "used, offset " << c.offset;
        ::munmap(mapped, size);
    }
}
