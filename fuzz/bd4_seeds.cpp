// Seeds of bd4_fuzz: BoulderDash 4 level files of known map bytes.
#include "animed/importers/bd4_reader.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/level_reader_support.h"

int main(int argc, char** argv) {
    const auto dir = kitfuzz::seedDir(argc, argv);
    using importers::kBd4RecordSize;
    kit::Bytes five = kitfuzz::knownRecords(importers::Bd4MapCodes, 5, kBd4RecordSize, importers::kBd4MapSize);
    for (int r = 0; r < 5; ++r) {
        std::uint8_t* rec = five.data() + static_cast<std::size_t>(r) * kBd4RecordSize;
        for (std::size_t i = importers::kBd4ParameterOffset; i < kBd4RecordSize; ++i)
            rec[i] = static_cast<std::uint8_t>(i * 3 + r);
    }
    kitfuzz::writeSeed(dir, "five.lev", five);
    kit::Bytes unknown = five;
    unknown[3 * kBd4RecordSize + 100] = 0xFF;
    kitfuzz::writeSeed(dir, "unknown.lev", unknown);
    kitfuzz::writeSeed(dir, "cut.lev", kit::Bytes(five.begin(), five.begin() + kBd4RecordSize * 2 + 1000));
    return 0;
}
