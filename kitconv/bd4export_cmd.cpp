// kitconv bd4export IN.map LEVEL TARGET.lev: level LEVEL of a native map written into an
// existing BoulderDash 4 level file as its record 82, as the level editor's BD4 export writes
// it; the game is not started.
#include <memory>
#include <string>
#include <vector>

#include "animed/importers/bd4_export.h"
#include "animed/levels/core/level_set.h"
#include "animed/levels/core/native_map.h"
#include "common/core/error.h"
#include "common/core/file_io.h"
#include "kitconv/commands.h"
#include "kitconv/level_number.h"

namespace {

constexpr const char* kUsage =
    "bd4export IN.map LEVEL TARGET.lev   write level LEVEL into record 82 of a BD4 level file";

int runBd4Export(const std::vector<std::string>& args) {
    if (args.size() != 3) throw kit::Error(std::string("usage: kitconv ") + kUsage);
    const std::string& in = args[0];
    const int level = kitconv::levelNumber(args[1]);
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
