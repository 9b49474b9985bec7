// kitconv bd4export IN.map LEVEL TARGET.lev: level LEVEL of a native map written into an
// existing BoulderDash 4 level file as its record 82, as the level editor's BD4 export writes
// it; the game is not started.
#include <memory>
#include <string>
#include <vector>

#include "animed/importers/bd4_export.h"
#include "animed/levels/level_set.h"
#include "animed/levels/native_map.h"
#include "common/core/error.h"
#include "common/core/file_io.h"
#include "kitconv/commands.h"

namespace {

constexpr const char* kUsage =
    "bd4export IN.map LEVEL TARGET.lev   write level LEVEL into record 82 of a BD4 level file";

int levelNumber(const std::string& text) {
    int value = 0;
    bool ok = !text.empty() && text.size() <= 3;
    for (char c : text) {
        ok = ok && c >= '0' && c <= '9';
        if (ok) value = value * 10 + (c - '0');
    }
    if (!ok || value < 1 || value > levels::kLevelCount)
        throw kit::Error("LEVEL must be a level number from 1 to 100, not '" + text + "'");
    return value;
}

int runBd4Export(const std::vector<std::string>& args) {
    if (args.size() != 3) throw kit::Error(std::string("usage: kitconv ") + kUsage);
    const std::string& in = args[0];
    const int level = levelNumber(args[1]);
    const kit::Bytes data = kit::readFile(in);
    if (!levels::isNativeMap(data)) throw kit::Error(in + " is not a native level map");
    auto set = std::make_unique<levels::LevelSet>();
    levels::readNativeMap(data, in, *set);
    if (!importers::fitsBd4(set->header(level)))
        throw kit::Error(in + ", level " + std::to_string(level) + ": " + importers::kBd4SizeMessage);
    importers::ExportBD4(*set, level, args[2]);
    return 0;
}

const kitconv::Registrar registerBd4Export({"bd4export", kUsage, runBd4Export});

}  // namespace
