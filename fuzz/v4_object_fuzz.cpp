// The V4 object file reader.
#include "fuzz/fuzz_support.h"
#include "v4import/core/object_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static v4::ObjectStore store;  // kept between inputs, as the window keeps it between files
    store.loadBytes(kitfuzz::bytes(data, size));
    unsigned sum = 0;
    for (int n : {-1, 0, store.objectCount(), v4::kMaxObjects, v4::kMaxObjects + 5})
        sum += store.pixels(n)[255] + store.raw(n)[127];
    if (store.objectCount() < v4::kMaxObjects && store.pixels(store.objectCount() + 1)[0] != 0) __builtin_trap();
    return static_cast<int>(sum & 0);
}
