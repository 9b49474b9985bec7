// Seeds of hollin_fuzz: Hollin files of known map and yam bytes after the file header.
#include "animed/importers/hollin_reader.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/level_reader_support.h"

// Builds three records of known codes behind a zeroed file header, then derives a copy with one
// foreign byte and a shortened copy. The first two are read back after writing, so the program
// ends with status 1 if the code table and the reader's questions no longer agree.
int main(int argc, char** argv) {
    const auto dir = kitfuzz::seedDir(argc, argv);
    using importers::kHollinFirstRecord;
    using importers::kHollinRecordSize;
    const kit::Bytes records =
        kitfuzz::knownRecords(importers::HollinByteCodes, 3, kHollinRecordSize, importers::kHollinUsedSize);
    kit::Bytes three(kHollinFirstRecord, 0);
    three.insert(three.end(), records.begin(), records.end());
    kitfuzz::writeSeed(dir, "three.bdpc", three);
    kit::Bytes unknown = three;
    // Lands in the second record; the check below fails unless the reader asks about it.
    unknown[kHollinFirstRecord + kHollinRecordSize + 5] = 0xFF;
    kitfuzz::writeSeed(dir, "unknown.bdpc", unknown);
    const auto read = [](std::span<const std::uint8_t> b, levels::LevelSet& set, const importers::ImportHooks& h) {
        importers::ReadHollinLevel(b, "seed", set, h);
    };
    kitfuzz::expectQuestion("three.bdpc", three, false, read);
    kitfuzz::expectQuestion("unknown.bdpc", unknown, true, read);
    // Keeps the header, two whole records and 2084 bytes more.
    kitfuzz::writeSeed(dir, "cut.bdpc",
                       kit::Bytes(three.begin(), three.begin() + kHollinFirstRecord + 2 * kHollinRecordSize + 2084));
    return 0;
}
