#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/core/bytes.h"

namespace kit {

// What a recovery copy is of: the program and document kind that wrote it, the document's
// real file (empty for one not yet saved), when it was written and by which process.
struct RecoveryRecord {
    std::string program;       // "animed", "spriteedit"
    std::string kind;          // "levels", "animation", "library", "sheet"
    std::string realPath;      // the document's own file
    std::int64_t savedAt = 0;  // seconds since the epoch
    std::int64_t pid = 0;
};

// One recovery copy found in the folder.
struct RecoveryEntry {
    RecoveryRecord record;
    std::filesystem::path data;  // the document in its own file format
    std::filesystem::path recordFile;
};

// $XDG_STATE_HOME/tilekit/recovery, or ~/.local/state/tilekit/recovery.
std::filesystem::path recoveryFolder();

// The copies of one document of one running process: "PROGRAM-PID-KIND.data" with its
// ".record" beside it, both written through the atomic save.
class RecoveryStore {
public:
    explicit RecoveryStore(std::filesystem::path folder = recoveryFolder()) : folder_(std::move(folder)) {}

    // Writes the copy, then its record (the record names a whole copy). Throws kit::Error.
    void write(const RecoveryRecord& record, const Bytes& content) const;
    // Removes the copy of this process's document of that kind, if there is one.
    void remove(const std::string& program, const std::string& kind, std::int64_t pid) const;
    static void remove(const RecoveryEntry& entry);
    // The copies `program` left behind in processes that no longer run, oldest first.
    std::vector<RecoveryEntry> leftBehind(const std::string& program) const;

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path baseName(const std::string& program, const std::string& kind, std::int64_t pid) const;
    std::filesystem::path folder_;
};

// The record's text form and back; parseRecoveryRecord returns false for anything else.
std::string formatRecoveryRecord(const RecoveryRecord& record);
bool parseRecoveryRecord(const std::string& text, RecoveryRecord& record);

// True while a process of that number runs.
bool processRuns(std::int64_t pid);

}  // namespace kit
