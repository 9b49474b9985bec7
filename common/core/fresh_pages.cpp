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
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t end = (start + size) / page * page;
    if (end <= first) return;
    // Memory that a process used before is in place already: asking again would only walk it.
    unsigned char resident = 0;
    if (::mincore(reinterpret_cast<void*>(first), page, &resident) == 0 && (resident & 1) != 0) return;
    // An older system refuses the advice; the pages then come one fault at a time as before.
    (void)::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)block;
    (void)size;
#endif
}

}  // namespace kit
