// "kitconv info": every registered reader looks at the bytes in turn, as the command does.
#include <vector>

#include "common/core/error.h"
#include "fuzz/fuzz_support.h"
#include "kitconv/commands.h"
#include "kitconv/info_summary.h"
#include "kitconv/json_output.h"

namespace kitconv {
namespace {
struct InfoKind {
    std::string kind;
    InfoReader reader;
    InfoSummary summary;
};
std::vector<InfoKind>& readers() {
    static std::vector<InfoKind> list;
    return list;
}
}  // namespace

// The registry of kitconv's main, which this program has in its place.
Registrar::Registrar(CommandInfo) {}
Registrar::Registrar(std::string kind, InfoReader reader, InfoSummary summary) {
    readers().push_back({std::move(kind), std::move(reader), std::move(summary)});
}
}  // namespace kitconv

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const kit::Bytes bytes(data, data + size);
    try {
        for (const auto& k : kitconv::readers())
            if (auto summary = k.reader(bytes, "fuzz.bin")) {
                // Both outputs, as the command prints them.
                (void)kitconv::withValidText(*summary).dump(2);
                if (k.summary) (void)k.summary("fuzz.bin", *summary);
                else (void)kitconv::genericSummary("fuzz.bin", k.kind, *summary);
                break;
            }
    } catch (const kit::Error&) {
    }
    return 0;
}
