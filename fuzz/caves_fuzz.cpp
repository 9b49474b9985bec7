// Arbitrary bytes fed to the caves level reader.
#include <cstddef>
#include <cstdint>

#include "animed/importers/caves_reader.h"
#include "fuzz/level_reader_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return kitfuzz::fuzzLevelReader(
        data, size, [&](auto bytes, levels::LevelSet& set, const importers::ImportHooks& hooks) {
            // The input itself picks the line mode, so both get exercised: a first byte 'w' is
            // 119, odd, and selects Crlf. The byte stays part of the level, and empty input
            // selects Lf.
            const auto mode =
                !bytes.empty() && (bytes[0] & 1) ? importers::CavesLineMode::Crlf : importers::CavesLineMode::Lf;
            importers::ReadABDLevel(bytes, "fuzz", mode, set, hooks);
        });
}
