// "kitconv info": every registered reader looks at the bytes in turn, as the command does.
#include <vector>

#include "common/core/error.h"
#include "fuzz/fuzz_support.h"
#include "kitconv/commands.h"

namespace kitconv {
namespace {
std::vector<std::pair<std::string, InfoReader>>& readers() {
    static std::vector<std::pair<std::string, InfoReader>> list;
    return list;
}
}  // namespace

// The registry of kitconv's main, which this program has in its place.
Registrar::Registrar(CommandInfo) {}
Registrar::Registrar(std::string kind, InfoReader reader) {
    readers().emplace_back(std::move(kind), std::move(reader));
}
}  // namespace kitconv

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const kit::Bytes bytes(data, data + size);
    try {
        for (const auto& [kind, reader] : kitconv::readers())
            if (auto summary = reader(bytes, "fuzz.bin")) {
                (void)summary->dump(2);
                break;
            }
    } catch (const kit::Error&) {
    }
    return 0;
}
