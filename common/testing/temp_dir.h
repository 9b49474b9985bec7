#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "common/core/bytes.h"

namespace kit::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    void write(const std::string& name, const Bytes& data) const;
    void write(const std::string& name, const std::string& text) const;
    Bytes read(const std::string& name) const;

private:
    std::filesystem::path path_;
};

// Makes a folder the current directory for the lifetime of the object.
class ScopedCwd {
public:
    explicit ScopedCwd(const std::filesystem::path& dir);
    ~ScopedCwd();

private:
    std::filesystem::path previous_;
};

// Copies the files the demo generators wrote into the demo folder to dir (none of what a
// program started there has saved beside them).
void copyDemoFolder(const std::filesystem::path& demoDir, const std::filesystem::path& dir);

// The number of a process that ran and has ended.
std::int64_t endedProcess();

// These run `body` in a child process and give back its exit code (100 when it did not exit);
// 77 when the machine does not allow what they set up. Only for tests without threads.
//
// `body` as an ordinary user: as root, as "nobody" (65534), who is given `dir` first.
int asOrdinaryUser(const std::filesystem::path& dir, const std::function<int()>& body);
// `body` with `dir` read-only once `fill` has filled it: as root, on a small file system of
// its own (a mount namespace) remounted read-only; otherwise with the folder's write
// permission taken away.
int inReadOnlyFolder(const std::filesystem::path& dir, const std::function<void()>& fill,
                     const std::function<int()>& body);

}  // namespace kit::testing
