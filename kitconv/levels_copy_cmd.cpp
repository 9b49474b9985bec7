// kitconv levels-copy IN.map OUT.map FROM TO: level FROM of a native map (header and cells)
// replaces level TO of another, or of the same; the other levels of OUT.map stay as they are.
// OUT.map is made when it does not exist, its other levels 1 x 1 and empty.
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "animed/levels/core/level_set.h"
#include "animed/levels/core/native_map.h"
#include "common/core/error.h"
#include "common/core/file_io.h"
#include "kitconv/commands.h"
#include "kitconv/level_number.h"

namespace {

constexpr const char* kUsage =
    "levels-copy IN.map OUT.map FROM TO   level FROM of IN.map replaces level TO of OUT.map (made if missing)";

std::unique_ptr<levels::LevelSet> readMap(const std::string& file) {
    const kit::Bytes data = kit::readFile(file);
    if (!levels::isNativeMap(data)) throw kit::Error(file + " is not a native level map");
    auto set = std::make_unique<levels::LevelSet>();
    levels::readNativeMap(data, file, *set);
    return set;
}

int runLevelsCopy(const std::vector<std::string>& args) {
    if (args.size() != 4) throw kit::Error(std::string("usage: kitconv ") + kUsage);
    const std::string &in = args[0], &out = args[1];
    const int from = kitconv::levelNumber(args[2]);
    const int to = kitconv::levelNumber(args[3]);
    const auto source = readMap(in);
    std::error_code ec;
    auto target = std::filesystem::exists(out, ec) ? readMap(out) : std::make_unique<levels::LevelSet>();
    target->level(to) = source->level(from);
    levels::Writelevel(out, *target);
    return 0;
}

const kitconv::Registrar registerLevelsCopy({"levels-copy", kUsage, runLevelsCopy});

}  // namespace
