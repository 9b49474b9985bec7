// Seeds of bam_fuzz: animation maps written by the .bam writer.
#include "animed/animation/core/animation_map.h"
#include "fuzz/fuzz_support.h"

// Writes three files from a single map: first as constructed, then with header and records filled
// in, then the filled map again with 240 passed to the writer. The edits fall between the writes,
// so their order decides what each seed holds.
int main(int argc, char** argv) {
    const auto dir = kitfuzz::seedDir(argc, argv);
    anim::AnimationMap map;
    kitfuzz::writeSeed(dir, "blank.bam", anim::writeBam(map));
    map.header.version = 2;
    map.header.author = "fuzz";
    map.header.description[0] = "a description line";
    for (int c = 0; c < anim::kRecordCount; ++c) {
        auto& r = map.records[static_cast<std::size_t>(c)];
        // Slot values run on from the record number: record 2 gets 2, 3, 4 and so on.
        for (int s = 0; s < anim::kSlotCount; ++s) r.imageSlots[static_cast<std::size_t>(s)] = (c + s) % 300;
        r.startFrame = c % 8;
        for (int a = 0; a < anim::kActionCount; ++a) {
            r.link[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(a);
            r.loopCount[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(c);
            r.speed[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(a + 1);
        }
    }
    kitfuzz::writeSeed(dir, "full.bam", anim::writeBam(map));
    kitfuzz::writeSeed(dir, "short.bam", anim::writeBam(map, 240));
    return 0;
}
