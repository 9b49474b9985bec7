// Seeds of recovery_record_fuzz: records as the recovery store writes them, and one as the
// first version wrote it.
#include "common/core/recovery_store.h"
#include "fuzz/fuzz_support.h"

int main(int argc, char** argv) {
    const auto dir = kitfuzz::seedDir(argc, argv);
    kitfuzz::writeSeed(dir, "levels.record",
                       kit::formatRecoveryRecord({"animed", "levels", "/home/u/Cave levels.map", 1734000000, 4242}));
    kitfuzz::writeSeed(dir, "untitled.record", kit::formatRecoveryRecord({"spriteedit", "sheet", "", 0, 1}));
    kitfuzz::writeSeed(dir, "process.record",
                       kit::formatRecoveryRecord({"animed", "library", "/a.iml", 5, 77, {"d68747bb-94c4", 73141}}));
    kitfuzz::writeSeed(dir, "version1.record",
                       std::string("tilekit recovery 1\nprogram=animed\nkind=levels\npath=/a.map\nsaved=1\npid=2\n"));
    return 0;
}
