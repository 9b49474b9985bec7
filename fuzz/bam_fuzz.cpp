// The animation map reader, as the editor loads a .bam.
#include "animed/animation/core/animation_map.h"
#include "common/core/error.h"
#include "fuzz/fuzz_support.h"

// Reads a header and then records into one map, and writes that map back even after the reader has
// thrown, so the writer also meets maps the reader left partly filled.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    anim::AnimationMap map;
    try {
        kit::ByteReader reader(kitfuzz::bytes(data, size), "fuzz.bam");
        map.header = anim::readBamHeader(reader);
        const int last = anim::recordsToRead(anim::kLastObjectCode, map.header.storedLastObjectCode);
        anim::readBamRecords(reader, map, last);
    } catch (const kit::Error&) {
    }
    (void)anim::writeBam(map);
    return 0;
}
