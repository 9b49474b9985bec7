/*
 * Gives tests a folder of their own on disk and a way to work inside it, both undone by
 * destructors. The destructors use the error_code overloads, so a failed cleanup is not thrown out
 * of them.
 */
#include "common/testing/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "common/core/file_io.h"

namespace kit::testing {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "kit-test-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in place, so it needs a writable, null-terminated copy of the
    // text.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = buf.data();
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, const Bytes& data) const {
    std::ofstream out(path_ / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

void TempDir::write(const std::string& name, const std::string& text) const {
    write(name, Bytes(text.begin(), text.end()));
}

Bytes TempDir::read(const std::string& name) const { return readFile(path_ / name); }

// The old folder is stored in the initializer, before the body changes it.
ScopedCwd::ScopedCwd(const std::filesystem::path& dir) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
}

ScopedCwd::~ScopedCwd() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
}

void copyDemoFolder(const std::filesystem::path& demoDir, const std::filesystem::path& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(demoDir)) {
        // Subfolders are skipped, and `dir` must already exist because copy_file does not create
        // it.
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), dir / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace kit::testing
