// kitconv boulderoid OUT.map LEVEL FILE... [--into BASE.map]: Boulderoid level files imported
// into consecutive levels from LEVEL on, as the level editor's import does, into a new set or
// into the levels of BASE.map, and saved as a native map.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "animed/importers/boulderoid_import.h"
#include "animed/levels/core/level_set.h"
#include "animed/levels/core/native_map.h"
#include "common/core/error.h"
#include "common/core/file_io.h"
#include "kitconv/commands.h"
#include "kitconv/level_number.h"

namespace {

constexpr const char* kUsage =
    "boulderoid OUT.map LEVEL FILE... [--into BASE.map]   import Boulderoid levels from level LEVEL on";

[[noreturn]] void usage() { throw kit::Error(std::string("usage: kitconv ") + kUsage); }

int runBoulderoid(const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    std::string base;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--into") {
            if (i + 1 >= args.size() || !base.empty()) usage();
            base = args[++i];
        } else {
            rest.push_back(args[i]);
        }
    }
    if (rest.size() < 3) usage();
    const std::string& out = rest[0];
    const int first = kitconv::levelNumber(rest[1]);
    const std::vector<std::filesystem::path> files(rest.begin() + 2, rest.end());

    auto set = std::make_unique<levels::LevelSet>();
    if (!base.empty()) {
        const kit::Bytes data = kit::readFile(base);
        if (!levels::isNativeMap(data)) throw kit::Error(base + " is not a native level map");
        levels::readNativeMap(data, base, *set);
    }
    set->setCurrentLevel(first);
    const importers::BoulderoidImport result = importers::importBoulderoidFiles(files, *set);
    levels::Writelevel(out, *set);
    if (!result.left.empty()) std::cerr << importers::leftFilesMessage(result.left) << "\n";
    return 0;
}

const kitconv::Registrar registerBoulderoid({"boulderoid", kUsage, runBoulderoid});

}  // namespace
