#include "common/core/process_info.h"

#include <signal.h>
#include <sys/types.h>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <iterator>

namespace kit {

namespace {

std::string fileText(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A process that has ended but is not yet waited for by its parent: state Z (or X) in
// /proc/PID/stat, the field after the program's name in brackets.
bool endedUnreaped(std::int64_t pid) {
    const std::string stat = fileText("/proc/" + std::to_string(pid) + "/stat");
    const auto close = stat.rfind(')');
    if (close == std::string::npos || close + 2 >= stat.size()) return false;
    const char state = stat[close + 2];
    return state == 'Z' || state == 'X';
}

}  // namespace

bool processRuns(std::int64_t pid) {
    if (pid <= 0 || pid > 0x7fffffff) return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return false;
    return !endedUnreaped(pid);
}

namespace {

std::string currentBootId() {
    std::string id = fileText("/proc/sys/kernel/random/boot_id");
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
    return id;
}

// Field 22 of /proc/PID/stat. The second field, the program's name in brackets, may hold
// spaces and brackets itself: the fields after it are counted from its last ')'.
std::int64_t startTicks(std::int64_t pid) {
    const std::string stat = fileText("/proc/" + std::to_string(pid) + "/stat");
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    std::size_t at = close + 1;
    for (int field = 3; field < 22; ++field) {
        at = stat.find(' ', at + 1);
        if (at == std::string::npos) return 0;
    }
    std::int64_t ticks = 0;
    const char* begin = stat.data() + at + 1;
    const auto [end, error] = std::from_chars(begin, stat.data() + stat.size(), ticks);
    return error == std::errc() && end != begin ? ticks : 0;
}

}  // namespace

ProcessIdentity processIdentity(std::int64_t pid) {
    if (!processRuns(pid)) return {};
    return {currentBootId(), startTicks(pid)};
}

bool sameProcessRuns(std::int64_t pid, const ProcessIdentity& identity) {
    if (!processRuns(pid)) return false;
    // After a restart of the machine any process may have the number.
    if (!identity.bootId.empty()) {
        const std::string boot = currentBootId();
        if (!boot.empty() && boot != identity.bootId) return false;
    }
    if (identity.startTicks > 0) {
        const std::int64_t now = startTicks(pid);
        if (now > 0 && now != identity.startTicks) return false;
    }
    return true;
}

}  // namespace kit
