/*
 * Decides which folder a program works in and, on the first start of an installed one, makes that
 * folder from the demo content. chooseWorkingFolder leads: it keeps the start folder if a default
 * file lies there or no demo folder belongs to the executable, and otherwise goes through
 * userFolder and seedUserFolder. Environment and executable are passed in as values, so the choice
 * can be tested without touching the real ones.
 */
#include "common/startup/core/install_location.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "common/core/error.h"

namespace fs = std::filesystem;

namespace kit::startup {

Environment processEnvironment() {
    Environment env;
    // getenv gives null for an unset variable, from which no std::string may be built; the field
    // then stays empty.
    if (const char* home = std::getenv("HOME")) env.home = home;
    if (const char* data = std::getenv("XDG_DATA_HOME")) env.xdgDataHome = data;
    return env;
}

fs::path currentExecutable() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // An empty path is taken by installedDemoFolder as a program that was not installed.
    return ec ? fs::path() : exe;
}

std::vector<std::string> defaultFiles(const std::string& program) {
    if (program == "animed") return {"Emerald.iml", "Emerald.bam", "objectlist.txt"};
    if (program == "spriteedit") return {"Sprite.bdi"};
    if (program == "v4import") return {"obj"};
    if (program == "v6import") return {"Gfx-ECS", "Gfx-AGA"};
    if (program == "kitplay") return {"test.tmp", "Emerald.iml", "Emerald.bam"};
    return {};
}

std::optional<fs::path> installedDemoFolder(const fs::path& executable) {
    if (executable.empty()) return std::nullopt;
    std::error_code ec;
    // Links are resolved first, so a program started through a link elsewhere is still found in
    // its real bin folder.
    const fs::path exe = fs::weakly_canonical(executable, ec);
    if (ec) return std::nullopt;
    // For /usr/bin/animed this gives /usr/share/tilekit/demo.
    const fs::path demo = (exe.parent_path() / kDemoFromBin).lexically_normal();
    if (!fs::is_directory(demo, ec)) return std::nullopt;
    return demo;
}

fs::path userFolder(const Environment& env) {
    // Relative values of the XDG variables are to be ignored.
    if (!env.xdgDataHome.empty() && fs::path(env.xdgDataHome).is_absolute())
        return fs::path(env.xdgDataHome) / kKitName;
    if (!env.home.empty() && fs::path(env.home).is_absolute())
        return fs::path(env.home) / ".local" / "share" / kKitName;
    throw kit::Error("The folder for your kit files cannot be found: HOME is not set");
}

// One file is enough, and a folder of that name does not count. An empty list, as for an unknown
// program, gives false.
bool holdsAny(const fs::path& folder, const std::vector<std::string>& names) {
    std::error_code ec;
    for (const auto& name : names)
        if (fs::is_regular_file(folder / name, ec)) return true;
    return false;
}

bool seedUserFolder(const fs::path& demo, const fs::path& user) {
    std::error_code ec;
    // The link itself is looked at, not its target, so even a dangling link counts as existing and
    // is left alone.
    if (fs::exists(fs::symlink_status(user, ec))) return false;
    const fs::path parent = user.parent_path();
    fs::create_directories(parent, ec);
    if (ec) throw kit::Error("Cannot create " + parent.string() + ": " + ec.message());

    // Lies in the same parent so that the rename need not cross file systems; the process id keeps
    // two programs starting together apart.
    const fs::path staging = parent / ("." + user.filename().string() + ".new-" + std::to_string(::getpid()));
    fs::remove_all(staging, ec);
    auto fail = [&](const std::string& what, const std::error_code& why) {
        std::error_code ignored;
        fs::remove_all(staging, ignored);
        throw kit::Error(what + ": " + why.message());
    };
    fs::create_directory(staging, ec);
    if (ec) fail("Cannot create " + staging.string(), ec);
    for (fs::directory_iterator it(demo, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        fs::copy_file(it->path(), staging / it->path().filename(), ec);
        if (ec) fail("Cannot copy " + it->path().string() + " to " + staging.string(), ec);
    }
    if (ec) fail("Cannot read " + demo.string(), ec);

    fs::rename(staging, user, ec);
    if (ec) {
        // Another program of the kit starting at the same moment may have won the race.
        const bool exists = fs::is_directory(user);
        if (exists) {
            std::error_code ignored;
            fs::remove_all(staging, ignored);
            return false;
        }
        fail("Cannot create " + user.string(), ec);
    }
    return true;
}

WorkingFolder chooseWorkingFolder(const fs::path& startFolder, const fs::path& executable, const Environment& env,
                                  const std::vector<std::string>& files) {
    WorkingFolder result{startFolder, false, false};
    if (holdsAny(startFolder, files)) return result;
    const auto demo = installedDemoFolder(executable);
    if (!demo) return result;
    const fs::path user = userFolder(env);
    std::error_code ec;
    // While the user folder does not exist yet this is false, and seeding goes ahead.
    if (fs::equivalent(user, startFolder, ec)) return result;
    result.seeded = seedUserFolder(*demo, user);
    // Seeding also returns false when a plain file has the folder's name, so that case is caught
    // here.
    if (!fs::is_directory(user, ec)) throw kit::Error(user.string() + " is not a folder");
    result.folder = user;
    result.moved = true;
    return result;
}

}  // namespace kit::startup
