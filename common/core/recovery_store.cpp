/*
 * Keeps recovery copies of documents on disk and finds those whose process has ended. A copy is a
 * pair of files with one base name, the content in ".data" and a short text record in ".record".
 * The record is what makes a copy count: write saves it last, remove deletes it first, and
 * leftBehind starts from it, so content without a record is never offered. The base name comes
 * from program, pid and kind, so a later write with the same three replaces the earlier copy.
 */
#include "common/core/recovery_store.h"

#include <signal.h>
#include <sys/types.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "common/core/error.h"
#include "common/core/file_io.h"

namespace kit {

std::filesystem::path recoveryFolder() {
    std::filesystem::path base;
    // An empty or relative value is passed over. With neither variable usable, the copies go below
    // the system's temporary folder.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state && state[0] == '/') base = state;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "state";
    else base = std::filesystem::temp_directory_path();
    return base / "tilekit" / "recovery";
}

bool processRuns(std::int64_t pid) {
    // kill reads zero and negative numbers as process groups, and a number above 0x7fffffff would
    // not survive the cast to pid_t, so neither may reach the call.
    if (pid <= 0 || pid > 0x7fffffff) return false;
    // Signal 0 delivers nothing and only asks whether the process exists. An error other than
    // ESRCH, such as EPERM for another user's process, still means that it does.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

namespace {

// A file name may hold line breaks: in the record they are "\n", a backslash is "\\".
std::string escaped(const std::string& text) {
    // Backslashes are doubled so that a name with a real backslash followed by n is not read back
    // as a line break.
    std::string out;
    for (const char c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

bool unescaped(const std::string& text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps onto the character behind the backslash; a backslash that ends the text has none,
        // and the text is refused.
        if (++i == text.size()) return false;
        if (text[i] == 'n') out += '\n';
        else if (text[i] == '\\') out += '\\';
        else return false;
    }
    return true;
}

}  // namespace

std::string formatRecoveryRecord(const RecoveryRecord& r) {
    return "tilekit recovery 1\nprogram=" + r.program + "\nkind=" + r.kind + "\npath=" + escaped(r.realPath) +
           "\nsaved=" + std::to_string(r.savedAt) + "\npid=" + std::to_string(r.pid) + "\n";
}

bool parseRecoveryRecord(const std::string& text, RecoveryRecord& record) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != "tilekit recovery 1") return false;
    RecoveryRecord r;
    int fields = 0;
    while (std::getline(in, line)) {
        // Only the first '=' splits the line, so a path such as /a/x=1.map keeps its own.
        const auto eq = line.find('=');
        if (eq == std::string::npos) return false;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        // stoll throws when there is no number at the start or when it does not fit; either way
        // the record is refused.
        try {
            if (key == "program") r.program = value;
            else if (key == "kind") r.kind = value;
            else if (key == "path") {
                if (!unescaped(value, r.realPath)) return false;
            } else if (key == "saved") r.savedAt = std::stoll(value);
            else if (key == "pid") r.pid = std::stoll(value);
            else return false;
        } catch (const std::exception&) {
            return false;
        }
        ++fields;
    }
    if (fields != 5 || r.program.empty() || r.kind.empty()) return false;
    // The caller's record is assigned only after the whole text has passed, so a refused text
    // leaves it as it was.
    record = r;
    return true;
}

std::filesystem::path RecoveryStore::baseName(const std::string& program, const std::string& kind,
                                              std::int64_t pid) const {
    return folder_ / (program + "-" + std::to_string(pid) + "-" + kind);
}

void RecoveryStore::write(const RecoveryRecord& record, const Bytes& content) const {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) throw Error("Cannot make the recovery folder " + folder_.string() + ": " + ec.message());
    const std::filesystem::path base = baseName(record.program, record.kind, record.pid);
    saveFileAtomic(base.string() + ".data", content);
    const std::string text = formatRecoveryRecord(record);
    saveFileAtomic(base.string() + ".record", Bytes(text.begin(), text.end()));
}

void RecoveryStore::remove(const std::string& program, const std::string& kind, std::int64_t pid) const {
    const std::filesystem::path base = baseName(program, kind, pid);
    std::error_code ec;
    // Removing a file that does not exist is not an error, and other failures are not reported to
    // the caller.
    std::filesystem::remove(base.string() + ".record", ec);
    std::filesystem::remove(base.string() + ".data", ec);
}

void RecoveryStore::remove(const RecoveryEntry& entry) {
    std::error_code ec;
    std::filesystem::remove(entry.recordFile, ec);
    std::filesystem::remove(entry.data, ec);
}

std::vector<RecoveryEntry> RecoveryStore::leftBehind(const std::string& program) const {
    std::vector<RecoveryEntry> found;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder_, ec);
    // A folder that cannot be opened, for instance because nothing was ever written, gives an
    // empty list.
    if (ec) return found;
    for (const auto& e : it) {
        if (e.path().extension() != ".record") continue;
        RecoveryEntry entry;
        entry.recordFile = e.path();
        try {
            // The limit keeps a huge file that merely ends in ".record" from being read whole.
            const Bytes b = readFilePrefix(e.path(), 64 * 1024);
            if (!parseRecoveryRecord(std::string(b.begin(), b.end()), entry.record)) continue;
        } catch (const Error&) {
            continue;
        }
        if (entry.record.program != program || processRuns(entry.record.pid)) continue;
        // The name must be the one this record's writer gives it: no record points elsewhere.
        const std::filesystem::path base = baseName(entry.record.program, entry.record.kind, entry.record.pid);
        // For example, a record of animed, pid 42 and kind levels counts only in
        // animed-42-levels.record. Both sides are built from folder_, so comparing them as text is
        // enough.
        if (base.string() + ".record" != e.path().string()) continue;
        entry.data = base.string() + ".data";
        if (!std::filesystem::is_regular_file(entry.data, ec)) continue;
        found.push_back(std::move(entry));
    }
    std::sort(found.begin(), found.end(),
              [](const RecoveryEntry& a, const RecoveryEntry& b) { return a.record.savedAt < b.record.savedAt; });
    return found;
}

}  // namespace kit
