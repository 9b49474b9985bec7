/*
 * Keeps recovery copies of documents in a folder, each as a data file with a small text record
 * beside it, and finds those whose process no longer runs. write() saves the pair under a name
 * made of program, process number and kind; scan() starts from the records, checks them and sorts
 * them into usable copies and unreadable records. A copy found this way can go to adopt(), which
 * hands it to another process, or to dismiss(), which removes it or notes it in a list beside the
 * folder. scan() reads that list first and passes over what it names.
 */
#include "common/core/recovery_store.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

#include "common/core/error.h"
#include "common/core/file_io.h"

namespace kit {

// An empty or relative XDG_STATE_HOME is passed over; when HOME is unset or empty too, the folder
// lies under the temporary directory.
std::filesystem::path recoveryFolder() {
    std::filesystem::path base;
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state && state[0] == '/') base = state;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "state";
    else base = std::filesystem::temp_directory_path();
    return base / "tilekit" / "recovery";
}

namespace {

constexpr const char* kHeading = "tilekit recovery ";
// Version 1 records name the process by its number alone; version 2 adds what tells a run of
// that number from a later one.
constexpr int kVersion = 2;

// A file name may hold line breaks: in the record they are "\n", a backslash is "\\".
std::string escaped(const std::string& text) {
    // The backslash has to be doubled as well, or a path that really holds a backslash followed by
    // n would be read back with a line break.
    std::string out;
    for (const char c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

// Undoes escaped(). False for a backslash at the end or before anything but n or another
// backslash; out then holds only the part read so far.
bool unescaped(const std::string& text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return false;
        if (text[i] == 'n') out += '\n';
        else if (text[i] == '\\') out += '\\';
        else return false;
    }
    return true;
}

// The whole text as a number, nothing before or after it.
bool wholeNumber(const std::string& text, std::int64_t& value) {
    // from_chars takes a minus sign but no plus sign or leading space, and a number too large for
    // 64 bits is an error. "12x" fails because stop is not at the end.
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

// The record's version from its first line; 0 when it is no record.
int recordVersion(const std::string& firstLine) {
    // The heading is compared first, so substr(size) is reached only when the line is long enough.
    // "tilekit recovery 2" gives 2; a version of 1000 or more gives 0 and counts as no record.
    const std::size_t size = std::strlen(kHeading);
    std::int64_t version = 0;
    if (firstLine.compare(0, size, kHeading) != 0 || !wholeNumber(firstLine.substr(size), version)) return 0;
    return version > 0 && version < 1000 ? static_cast<int>(version) : 0;
}

// The result is false in every case, so the parser can give its reason and leave in one statement.
bool refuse(std::string* problem, const std::string& why) {
    if (problem) *problem = why;
    return false;
}

// The count is in the file clock's own unit and serves only to be compared as text; "0" stands for
// a time that cannot be read.
std::string fileTime(const std::filesystem::path& file) {
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(file, ec);
    return ec ? std::string("0") : std::to_string(time.time_since_epoch().count());
}

// A copy in the list of dismissed ones: its record's name and when the record was written,
// so that a later copy under the same name is offered again.
std::string dismissedKey(const RecoveryEntry& entry) {
    return entry.recordFile.filename().string() + " " + fileTime(entry.recordFile);
}

// True when the file is gone afterwards, also when it was not there before; on false, ec says why.
bool removed(const std::filesystem::path& file, std::error_code& ec) {
    std::filesystem::remove(file, ec);
    if (ec == std::errc::no_such_file_or_directory) ec.clear();
    return !ec;
}

}  // namespace

// Writes the current version even for a record that was read as version 1. Only the path is
// escaped, so program, kind and boot id must hold no line break, which would split their line.
std::string formatRecoveryRecord(const RecoveryRecord& r) {
    return kHeading + std::to_string(kVersion) + "\nprogram=" + r.program + "\nkind=" + r.kind +
           "\npath=" + escaped(r.realPath) + "\nsaved=" + std::to_string(r.savedAt) + "\npid=" + std::to_string(r.pid) +
           "\nboot=" + r.process.bootId + "\nstarted=" + std::to_string(r.process.startTicks) + "\n";
}

bool parseRecoveryRecord(const std::string& text, RecoveryRecord& record, std::string* problem) {
    std::istringstream in(text);
    std::string line;
    const int version = std::getline(in, line) ? recordVersion(line) : 0;
    if (version != 1 && version != kVersion) return refuse(problem, "it is not a recovery record of this kit");
    std::vector<std::string> keys = {"program", "kind", "path", "saved", "pid"};
    if (version == kVersion) keys.insert(keys.end(), {"boot", "started"});
    std::map<std::string, std::string> values;
    while (std::getline(in, line)) {
        // The lines may come in any order. Each is cut at its first '=', so a path may hold more
        // of them; an empty line has none and is refused.
        const auto eq = line.find('=');
        const std::string key = line.substr(0, eq);
        if (eq == std::string::npos || std::find(keys.begin(), keys.end(), key) == keys.end())
            return refuse(problem, "it has a line that is no key of a record: \"" + shownBytes(line) + "\"");
        if (!values.emplace(key, line.substr(eq + 1)).second)
            return refuse(problem, "its key " + key + " is given twice");
    }
    for (const std::string& key : keys)
        if (!values.count(key)) return refuse(problem, "its key " + key + " is missing");
    RecoveryRecord r;
    r.program = values["program"];
    r.kind = values["kind"];
    if (r.program.empty() || r.kind.empty()) return refuse(problem, "it names no program or kind");
    if (!unescaped(values["path"], r.realPath)) return refuse(problem, "its path is not written as a record writes it");
    std::string badNumber;
    // Once one number is bad the later calls do nothing, so the message names the first bad key.
    auto number = [&](const char* key, std::int64_t& out) {
        if (badNumber.empty() && !wholeNumber(values[key], out)) badNumber = key;
    };
    number("saved", r.savedAt);
    number("pid", r.pid);
    if (version == kVersion) number("started", r.process.startTicks);
    if (!badNumber.empty())
        return refuse(problem, "its " + badNumber + " is not a number: \"" + shownBytes(values[badNumber]) + "\"");
    // A version 1 record has no such key: the lookup gives an empty string, startTicks stays 0,
    // and sameProcessRuns() then goes by the process number alone.
    r.process.bootId = values["boot"];
    // Assigned only here, so a refused text leaves the caller's record untouched.
    record = r;
    return true;
}

// "animed", "levels" and 41 give "animed-41-levels" in the folder; callers add ".data" or
// ".record" to it as text.
std::filesystem::path RecoveryStore::baseName(const std::string& program, const std::string& kind,
                                              std::int64_t pid) const {
    return folder_ / (program + "-" + std::to_string(pid) + "-" + kind);
}

void RecoveryStore::write(const RecoveryRecord& record, const Bytes& content) const {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) throw Error(ec.message() + " in " + folder_.string());
    const std::filesystem::path base = baseName(record.program, record.kind, record.pid);
    try {
        // scan() looks for records, so a stop between the two saves of a first write leaves data
        // that is not offered, rather than a record without its copy.
        saveFileAtomic(base.string() + ".data", content);
        const std::string text = formatRecoveryRecord(record);
        saveFileAtomic(base.string() + ".record", Bytes(text.begin(), text.end()));
    } catch (const SaveError& e) {
        throw Error(std::string(std::strerror(e.code())) + " in " + folder_.string());
    }
}

// The record goes first, so a stop halfway leaves no record without its copy. Failures end in ec
// and are dropped: a copy that is not there is no error.
void RecoveryStore::remove(const std::string& program, const std::string& kind, std::int64_t pid) const {
    const std::filesystem::path base = baseName(program, kind, pid);
    std::error_code ec;
    std::filesystem::remove(base.string() + ".record", ec);
    std::filesystem::remove(base.string() + ".data", ec);
}

void RecoveryStore::remove(const RecoveryEntry& entry) {
    std::error_code ec;
    std::filesystem::remove(entry.recordFile, ec);
    std::filesystem::remove(entry.data, ec);
}

// It lies outside the folder because it is needed when files in the folder cannot be removed:
// "recovery" gets "recovery.dismissed" beside it.
std::filesystem::path RecoveryStore::dismissedList() const {
    return folder_.parent_path() / (folder_.filename().string() + ".dismissed");
}

std::vector<std::string> RecoveryStore::dismissed() const {
    std::vector<std::string> keys;
    try {
        const Bytes b = readFilePrefix(dismissedList(), 1024 * 1024);
        std::istringstream in(std::string(b.begin(), b.end()));
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) keys.push_back(line);
    } catch (const Error&) {
        // No list: nothing was dismissed.
    }
    return keys;
}

void RecoveryStore::dismiss(const RecoveryEntry& entry) const {
    // The key holds the record file's time, so it must be made before that file is removed.
    const std::string key = dismissedKey(entry);
    std::error_code ec;
    if (removed(entry.recordFile, ec)) {
        removed(entry.data, ec);  // without its record, a copy is never offered
        return;
    }
    // The list keeps only the copies still there.
    std::string list;
    for (const std::string& line : dismissed()) {
        // The name is what stands before the space that dismissedKey() puts in. Lines whose record
        // is gone are dropped, and an equal key is left out here since it is added once below.
        const std::string name = line.substr(0, line.find(' '));
        if (line != key && std::filesystem::exists(folder_ / name)) list += line + "\n";
    }
    list += key + "\n";
    try {
        saveFileAtomic(dismissedList(), Bytes(list.begin(), list.end()));
    } catch (const SaveError& e) {
        // ec still tells why the record could not be removed, and e why the list could not be
        // written.
        throw Error("The recovery copy " + entry.data.string() + " cannot be removed (" + ec.message() +
                    ") and will be offered again: " + std::strerror(e.code()) + " in " +
                    dismissedList().parent_path().string());
    }
}

void RecoveryStore::adopt(const RecoveryEntry& entry, std::int64_t pid, const ProcessIdentity& process) const {
    // Program, kind, path and time of saving stay as they were. Only the process changes, so
    // scan() takes the copy as in use while that process runs.
    RecoveryRecord record = entry.record;
    record.pid = pid;
    record.process = process;
    const std::string base = baseName(record.program, record.kind, pid).string();
    // The copy gets its second name before its first record goes: a crash on the way leaves
    // it offered, at worst twice.
    std::error_code ec;
    std::filesystem::remove(base + ".data", ec);
    std::filesystem::create_hard_link(entry.data, base + ".data", ec);
    if (!ec) {
        try {
            const std::string text = formatRecoveryRecord(record);
            saveFileAtomic(base + ".record", Bytes(text.begin(), text.end()));
            remove(entry);
            return;
        } catch (const Error&) {
            // Without its record the new name would not be offered, so it is taken back and the
            // copy is dismissed below, as when the link could not be made.
            std::filesystem::remove(base + ".data", ec);
        }
    }
    dismiss(entry);
}

RecoveryScan RecoveryStore::scan(const std::string& program) const {
    RecoveryScan found;
    const std::vector<std::string> passedOver = dismissed();
    std::error_code ec;
    std::filesystem::directory_iterator it(folder_, ec);
    if (ec) return found;
    // The dash belongs to the prefix, so "animed" does not pick up the records of a program called
    // "animed2".
    const std::string prefix = program + "-";
    for (const auto& e : it) {
        if (e.path().extension() != ".record" || e.path().filename().string().rfind(prefix, 0) != 0) continue;
        RecoveryEntry entry;
        entry.recordFile = e.path();
        entry.data = e.path();
        entry.data.replace_extension(".data");
        if (std::find(passedOver.begin(), passedOver.end(), dismissedKey(entry)) != passedOver.end()) {
            // A failure here is ignored; the copy is passed over either way.
            remove(entry);  // goes once the folder can be written again
            continue;
        }
        std::string text;
        try {
            const Bytes b = readFilePrefix(e.path(), 64 * 1024);
            text.assign(b.begin(), b.end());
        } catch (const Error& error) {
            entry.problem = error.message();
        }
        // A record of a later version of the kit is left for that version.
        const std::string firstLine = text.substr(0, text.find('\n'));
        // This must come before the parser, which refuses versions other than 1 and 2 and would
        // put the record among the unreadable ones. A first line that is no heading gives 0 and
        // goes on to be refused there.
        if (entry.problem.empty() && recordVersion(firstLine) > kVersion) continue;
        // The returned bool is not needed, as a refusal fills entry.problem.
        if (entry.problem.empty()) parseRecoveryRecord(text, entry.record, &entry.problem);
        if (entry.problem.empty()) {
            // The name must be the one this record's writer gives it: no record points elsewhere.
            const std::filesystem::path base = baseName(entry.record.program, entry.record.kind, entry.record.pid);
            // A file "animed-41-levels.record" that says pid=42 leads to "animed-42-levels" and is
            // refused. Both paths start from folder_, so they can be compared as text. This comes
            // before the process check, so a misnamed record is reported even if its process
            // number is in use.
            if (entry.record.program != program || base.string() + ".record" != e.path().string())
                entry.problem = "it is not the record its name says";
            else if (sameProcessRuns(entry.record.pid, entry.record.process)) continue;  // still in use
            else if (!std::filesystem::is_regular_file(entry.data, ec))
                entry.problem = "its copy " + entry.data.filename().string() + " is missing";
        }
        if (!entry.problem.empty()) {
            // Parsing may have succeeded before a later check failed, so the values read are
            // cleared again.
            entry.record = {};
            found.unreadable.push_back(std::move(entry));
        } else {
            found.copies.push_back(std::move(entry));
        }
    }
    // Copies saved in the same second come in no fixed order, and the unreadable records stay as
    // the directory listed them.
    std::sort(found.copies.begin(), found.copies.end(),
              [](const RecoveryEntry& a, const RecoveryEntry& b) { return a.record.savedAt < b.record.savedAt; });
    return found;
}

}  // namespace kit
