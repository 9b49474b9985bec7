// Arbitrary bytes fed to the Supaplex level reader.
#include <cstddef>
#include <cstdint>

#include "animed/importers/supaplex_reader.h"
#include "fuzz/level_reader_support.h"

// Hands the Supaplex reader to fuzzLevelReader, which supplies the level set, answers the reader's
// questions, accepts a kit::Error and aborts on a level larger than the grid.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return kitfuzz::fuzzLevelReader(data, size,
                                    [&](auto bytes, levels::LevelSet& set, const importers::ImportHooks& hooks) {
                                        importers::ReadSupaplexLevel(bytes, "fuzz", set, hooks);
                                    });
}
