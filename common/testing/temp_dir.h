#pragma once
#include <filesystem>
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

// Copies every file of the demo folder into dir.
void copyDemoFolder(const std::filesystem::path& demoDir, const std::filesystem::path& dir);

}  // namespace kit::testing
