#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/core/bytes.h"
#include "common/core/process_info.h"

namespace kit {

// What a recovery copy is of: the program and document kind that wrote it, the document's
// real file (empty for one not yet saved), when it was written and by which process.
struct RecoveryRecord {
    std::string program;       // "animed", "spriteedit"
    std::string kind;          // "levels", "animation", "library", "sheet"
    std::string realPath;      // the document's own file
    std::int64_t savedAt = 0;  // seconds since the epoch
    std::int64_t pid = 0;
    // Which run of that process number wrote it (empty where the system did not say).
    ProcessIdentity process = {};
};

// One recovery copy found in the folder.
struct RecoveryEntry {
    RecoveryRecord record;
    std::filesystem::path data;  // the document in its own file format
    std::filesystem::path recordFile;
    // Why the record cannot be used (empty for one that can); `record` then holds nothing.
    std::string problem = {};
};

// What a program finds in the recovery folder as it starts.
struct RecoveryScan {
    std::vector<RecoveryEntry> copies;      // left by its processes that have ended, oldest first
    std::vector<RecoveryEntry> unreadable;  // records of its name that cannot be read
};

// $XDG_STATE_HOME/tilekit/recovery, or ~/.local/state/tilekit/recovery.
std::filesystem::path recoveryFolder();

// The copies of one document of one running process: "PROGRAM-PID-KIND.data" with its
// ".record" beside it, both written through the atomic save.
class RecoveryStore {
public:
    explicit RecoveryStore(std::filesystem::path folder = recoveryFolder()) : folder_(std::move(folder)) {}

    // Writes the copy, then its record (the record names a whole copy). Throws kit::Error
    // whose text says why, as in "Permission denied in FOLDER".
    void write(const RecoveryRecord& record, const Bytes& content) const;
    // Removes the copy of this process's document of that kind, if there is one.
    void remove(const std::string& program, const std::string& kind, std::int64_t pid) const;
    static void remove(const RecoveryEntry& entry);
    // The user is done with a copy (recovered or discarded, or a record that cannot be read):
    // it is removed, or, where it cannot be (a read-only folder), noted in the file beside the
    // folder so that it is not offered again. Throws kit::Error when neither can be done.
    void dismiss(const RecoveryEntry& entry) const;
    // A copy recovered into a document of process `pid`: it becomes that process's copy of
    // the kind (replacing one it had), so that the changes stay kept until that process's
    // own copy replaces it or a save removes it. Where it cannot be, it is dismissed.
    void adopt(const RecoveryEntry& entry, std::int64_t pid, const ProcessIdentity& process) const;
    // The copies `program` left behind in processes that no longer run, oldest first.
    std::vector<RecoveryEntry> leftBehind(const std::string& program) const { return scan(program).copies; }
    // Those copies, and the records of the program's name that cannot be read; copies
    // dismissed before are passed over.
    RecoveryScan scan(const std::string& program) const;

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path baseName(const std::string& program, const std::string& kind, std::int64_t pid) const;
    std::filesystem::path dismissedList() const;
    std::vector<std::string> dismissed() const;
    std::filesystem::path folder_;
};

// The record's text form and back; parseRecoveryRecord returns false for anything else (a
// key missing, repeated or unknown, a number with other characters), and says why in
// `problem` when it is given.
std::string formatRecoveryRecord(const RecoveryRecord& record);
bool parseRecoveryRecord(const std::string& text, RecoveryRecord& record, std::string* problem = nullptr);

}  // namespace kit
