// The recovery record reader: a record that was read writes a text that reads back the same.
#include "common/core/recovery_store.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    kit::RecoveryRecord r;
    if (!kit::parseRecoveryRecord(text, r)) return 0;
    kit::RecoveryRecord back;
    const std::string written = kit::formatRecoveryRecord(r);
    if (!kit::parseRecoveryRecord(written, back)) __builtin_trap();
    if (kit::formatRecoveryRecord(back) != written) __builtin_trap();
    return 0;
}
