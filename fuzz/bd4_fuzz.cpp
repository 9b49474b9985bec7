// Arbitrary bytes fed to the BoulderDash 4 level reader.
#include <cstddef>
#include <cstdint>

#include "animed/importers/bd4_reader.h"
#include "fuzz/level_reader_support.h"

// The shared harness supplies the level set and the import hooks and its result is returned; the
// lambda only binds this format's reader and a source name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return kitfuzz::fuzzLevelReader(data, size,
                                    [&](auto bytes, levels::LevelSet& set, const importers::ImportHooks& hooks) {
                                        importers::ReadBD4Level(bytes, "fuzz", set, hooks);
                                    });
}
