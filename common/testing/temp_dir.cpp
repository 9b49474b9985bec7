/*
 * Gives tests a throwaway folder, a temporary current directory, and child processes in which a
 * body runs with fewer rights. What such a body changes in memory stays in the child; only its
 * exit code comes back. The change of user and the mounts are also made in the child, so the test
 * process keeps its own rights and its own view of the file system.
 */
#include "common/testing/temp_dir.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/core/file_io.h"

namespace kit::testing {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "kit-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters, so it needs a writable buffer ending
    // in a null.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = buf.data();
}

TempDir::~TempDir() {
    // With an error_code remove_all does not throw on a file system error; an exception leaving a
    // destructor would end the program.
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

// The old directory is saved before the change. If dir cannot be entered the constructor throws,
// and the current directory is still the old one.
ScopedCwd::ScopedCwd(const std::filesystem::path& dir) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
}

ScopedCwd::~ScopedCwd() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
}

void copyDemoFolder(const std::filesystem::path& demoDir, const std::filesystem::path& dir) {
    // Only the generators' files: a demo folder that ./run has used also holds the settings,
    // recent files and test runs saved there, which would change what a test starts from.
    std::ifstream manifest(KIT_DEMO_MANIFEST);
    std::string name;
    while (std::getline(manifest, name)) {
        // Blank lines and names with no regular file in demoDir are skipped without an error.
        if (!name.empty() && std::filesystem::is_regular_file(demoDir / name))
            std::filesystem::copy_file(demoDir / name, dir / name, std::filesystem::copy_options::overwrite_existing);
    }
}

// Waiting reaps the child, so its number no longer belongs to a zombie; the system may later give
// it to another process.
std::int64_t endedProcess() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

namespace {

int inChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    // _exit skips the exit handlers and stream buffers inherited from the parent, which would
    // otherwise run or be flushed twice.
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

}  // namespace

int asOrdinaryUser(const std::filesystem::path& dir, const std::function<int()>& body) {
    return inChild([&] {
        if (::geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            // The order matters: chown needs root, and once setuid has given root up the group can
            // no longer be changed.
            if (::chown(dir.c_str(), kNobody, kNobody) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                return 77;
        }
        return body();
    });
}

int inReadOnlyFolder(const std::filesystem::path& dir, const std::function<void()>& fill,
                     const std::function<int()>& body) {
    return inChild([&] {
        if (::geteuid() != 0) {
            fill();
            ::chmod(dir.c_str(), 0555);
            // The code is held while write permission is put back, without which the files in the
            // folder could not be deleted.
            const int code = body();
            ::chmod(dir.c_str(), 0755);
            return code;
        }
        // Root writes into any folder: a file system mounted read-only stands in.
        if (::unshare(CLONE_NEWNS) != 0) return 77;
        // Made private first, because on a shared root the mounts below would spread to the
        // parent's namespace.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 77;
        if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=1m") != 0) return 77;
        // Filled after the mount, which hides what dir held before, and before the remount, which
        // refuses writes.
        fill();
        if (::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) return 77;
        return body();
    });
}

}  // namespace kit::testing
