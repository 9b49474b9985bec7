// Seeds of bd4_fuzz: BoulderDash 4 level files of known map bytes.
#include "animed/importers/bd4_reader.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/level_reader_support.h"

// Builds five records of known map codes and derives the other seeds from them, checking two of
// the files against the reader as they are made.
int main(int argc, char** argv) {
    const auto dir = kitfuzz::seedDir(argc, argv);
    using importers::kBd4RecordSize;
    kit::Bytes five = kitfuzz::knownRecords(importers::Bd4MapCodes, 5, kBd4RecordSize, importers::kBd4MapSize);
    for (int r = 0; r < 5; ++r) {
        std::uint8_t* rec = five.data() + static_cast<std::size_t>(r) * kBd4RecordSize;
        // Bytes after the map differ by position and record, wrapping at 256: i = 100 in record 2
        // gives 302, stored as 46.
        for (std::size_t i = importers::kBd4ParameterOffset; i < kBd4RecordSize; ++i)
            rec[i] = static_cast<std::uint8_t>(i * 3 + r);
    }
    kitfuzz::writeSeed(dir, "five.lev", five);
    kit::Bytes unknown = five;
    // Index 3 is the fourth record, so three records of known codes come before the odd byte.
    unknown[3 * kBd4RecordSize + 100] = 1;  // a byte the table does not know (255 is Invisible Wall)
    kitfuzz::writeSeed(dir, "unknown.lev", unknown);
    const auto read = [](std::span<const std::uint8_t> b, levels::LevelSet& set, const importers::ImportHooks& h) {
        importers::ReadBD4Level(b, "seed", set, h);
    };
    kitfuzz::expectQuestion("five.lev", five, false, read);
    kitfuzz::expectQuestion("unknown.lev", unknown, true, read);
    // Two whole records and 1000 bytes of what follows.
    kitfuzz::writeSeed(dir, "cut.lev", kit::Bytes(five.begin(), five.begin() + kBd4RecordSize * 2 + 1000));
    return 0;
}
