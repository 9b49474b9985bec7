#pragma once
#include <cstddef>

namespace kit {

// A block just allocated and about to be written whole gets its memory from the system in one
// step, where the system can do that, instead of one page fault at a time: a fresh process
// that fills a large block then waits about half as long for its memory. A block whose first
// whole page is already in memory (memory used before and given back) is left alone. Only the
// whole pages inside the block are touched, and their content stays as it was.
void prefault(void* block, std::size_t size);

}  // namespace kit
