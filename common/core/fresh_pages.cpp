#include "common/core/fresh_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace kit {

void prefault(void* block, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
    static const std::uintptr_t page = [] {
        const long p = ::sysconf(_SC_PAGESIZE);
        return p > 0 ? static_cast<std::uintptr_t>(p) : std::uintptr_t{4096};
    }();
    // The whole pages inside the block: from the first page boundary in it to the last.
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t lead = (page - start % page) % page;
    if (size < lead + page) return;
    const std::size_t length = (size - lead) / page * page;
    void* first = static_cast<char*>(block) + lead;
    // Memory that a process used before is in place already: asking again would only walk it.
    unsigned char resident = 0;
    if (::mincore(first, page, &resident) == 0 && (resident & 1) != 0) return;
    // An older system refuses the advice; the pages then come one fault at a time as before.
    (void)::madvise(first, length, MADV_POPULATE_WRITE);
#else
    (void)block;
    (void)size;
#endif
}

}  // namespace kit
