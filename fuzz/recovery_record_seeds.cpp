// Seeds of recovery_record_fuzz: records as the recovery store writes them.
#include "common/core/recovery_store.h"
#include "fuzz/fuzz_support.h"

int main(int argc, char** argv) {
    const auto dir = kitfuzz::seedDir(argc, argv);
    kitfuzz::writeSeed(dir, "levels.record",
                       kit::formatRecoveryRecord({"animed", "levels", "/home/u/Cave levels.map", 1734000000, 4242}));
    kitfuzz::writeSeed(dir, "untitled.record", kit::formatRecoveryRecord({"spriteedit", "sheet", "", 0, 1}));
    return 0;
}
