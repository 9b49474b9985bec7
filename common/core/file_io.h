#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "common/core/bytes.h"
#include "common/core/error.h"

namespace kit {

// The whole file; throws kit::Error "Cannot open NAME: reason" naming the path as given.
Bytes readFile(const std::filesystem::path& path);
// At most the file's first `limit` bytes (all of a shorter file); errors as readFile.
Bytes readFilePrefix(const std::filesystem::path& path, std::size_t limit);

// A save that failed: "Cannot save NAME: reason; the previous file is unchanged", with the
// system's error number (EACCES for a file the user may not write).
class SaveError : public Error {
public:
    SaveError(const std::string& text, int code) : Error(text), code_(code) {}
    int code() const noexcept { return code_; }

private:
    int code_;
};

// Writes to a temporary file beside the target and renames it over the target once
// everything is on disk, so a failed save leaves the previous file whole. A symbolic link is
// followed to its target (the link stays a link), the target keeps its permissions, and the
// temporary is unnamed where the file system allows, so a killed save leaves nothing behind.
// A file the user may not write is refused ("Cannot save NAME: it is read-only; ..."), and the
// temporaries that killed saves left in the folder go. Throws SaveError.
void saveFileAtomic(const std::filesystem::path& path, const Bytes& data);

// Removes the temporaries ".NAME.saving-PID-N" that saves killed part way left in `folder`
// (empty: the current one), of processes that no longer run. Every save does so for its
// folder, and every program for its working folder as it starts.
void removeStaleTemporaries(const std::filesystem::path& folder);

// The same save for a file written piece by piece: the pieces go to the temporary file, and
// commit() puts it in place. A save dropped before its commit (an error on the way) removes
// the temporary file and leaves the previous one whole. Errors as saveFileAtomic.
class AtomicSave {
public:
    explicit AtomicSave(const std::filesystem::path& path);
    ~AtomicSave();
    AtomicSave(const AtomicSave&) = delete;
    AtomicSave& operator=(const AtomicSave&) = delete;

    void write(const std::uint8_t* data, std::size_t size);
    void commit();

private:
    [[noreturn]] void fail(int err);

    std::string name_;              // as given, for messages
    std::filesystem::path target_;  // the file written: a symbolic link is followed to it
    std::string stem_;              // ".NAME.saving-PID-" beside the target
    std::string tmp_;               // the temporary's name once it has one
    std::filesystem::perms permissions_{};
    bool keepPermissions_ = false;  // the target is there: the new file gets its permissions
    int fd_ = -1;
    bool inject_ = false;
};

namespace testing {
// When set, a save whose target path makes it return true fails part way, as a full disk would.
extern std::function<bool(const std::filesystem::path&)> failSave;
// When set, runs once a save's temporary is whole and named, just before it is renamed over
// the target (where a test kills the save).
extern std::function<void()> beforeRename;
}  // namespace testing

}  // namespace kit
