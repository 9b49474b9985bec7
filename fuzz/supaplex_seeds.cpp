// Seeds of supaplex_fuzz: Supaplex files of known map bytes, whole and cut short.
#include "animed/importers/supaplex_reader.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/level_reader_support.h"

int main(int argc, char** argv) {
    const auto dir = kitfuzz::seedDir(argc, argv);
    using importers::kSupaplexRecordSize;
    const kit::Bytes three = kitfuzz::knownRecords(importers::SupaplexCodes, 3, kSupaplexRecordSize, 1440);
    kitfuzz::writeSeed(dir, "three.dat", three);
    kit::Bytes unknown = three;
    unknown[kSupaplexRecordSize + 70] = 0xFE;  // a byte the table does not know
    kitfuzz::writeSeed(dir, "unknown.dat", unknown);
    const auto read = [](std::span<const std::uint8_t> b, levels::LevelSet& set, const importers::ImportHooks& h) {
        importers::ReadSupaplexLevel(b, "seed", set, h);
    };
    kitfuzz::expectQuestion("three.dat", three, false, read);
    kitfuzz::expectQuestion("unknown.dat", unknown, true, read);
    kitfuzz::writeSeed(dir, "cut.dat", kit::Bytes(three.begin(), three.begin() + kSupaplexRecordSize * 5 / 2));
    return 0;
}
