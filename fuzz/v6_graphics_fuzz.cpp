// The V6 graphics files (ECS and AGA) as the importer reads and lays them out.
#include <algorithm>

#include "fuzz/fuzz_support.h"
#include "v6import/core/v6_importer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static v6import::V6Importer imp;
    const auto in = kitfuzz::bytes(data, size);
    for (auto mode : {v6import::DecodeMode::ECS, v6import::DecodeMode::AGA}) {
        for (int n : {-1, 0, 1, 778, 779, 1000}) (void)v6import::decodeSprite(in, mode, n);
        kit::Bytes& buffer = mode == v6import::DecodeMode::AGA ? imp.agaData : imp.ecsData;
        std::copy_n(in.begin(), std::min(in.size(), buffer.size()), buffer.begin());
        imp.decodeMode = mode;
        imp.constructSheet();
        (void)imp.dump();
    }
    return 0;
}
