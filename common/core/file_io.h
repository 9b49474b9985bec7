#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "common/core/bytes.h"

namespace kit {

// The whole file; throws kit::Error "Cannot open NAME: reason" naming the path as given.
Bytes readFile(const std::filesystem::path& path);
// At most the file's first `limit` bytes (all of a shorter file); errors as readFile.
Bytes readFilePrefix(const std::filesystem::path& path, std::size_t limit);

// Writes to a temporary file beside the target and renames it over the target once
// everything is on disk, so a failed save leaves the previous file whole. A symbolic link is
// followed to its target (the link stays a link), the target keeps its permissions, and the
// temporary is unnamed where the file system allows, so a killed save leaves nothing behind.
// Throws kit::Error "Cannot save NAME: reason; the previous file is unchanged".
void saveFileAtomic(const std::filesystem::path& path, const Bytes& data);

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

    std::string name_;    // as given, for messages
    std::string target_;  // the file written: a symbolic link is followed to it
    std::string tmpl_;    // ".NAME.saving-PID-" beside the target
    std::string tmp_;     // the temporary's name once it has one
    int fd_ = -1;
    bool unnamed_ = false;
    bool inject_ = false;
};

namespace testing {
// When set, a save whose target path makes it return true fails part way, as a full disk would.
extern std::function<bool(const std::filesystem::path&)> failSave;
}  // namespace testing

}  // namespace kit
