// The object list file (objectlist.txt).
#include "animed/levels/core/object_list.h"
#include "common/core/error.h"
#include "fuzz/fuzz_support.h"

// Parses the input as an object list and drops the result; a kit::Error counts as a normal
// refusal.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        (void)levels::parseObjectList(kitfuzz::bytes(data, size));
    } catch (const kit::Error&) {
    }
    return 0;
}
