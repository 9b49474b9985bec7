#include "common/core/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "common/core/error.h"

namespace kit {

namespace testing {
std::function<bool(const std::filesystem::path&)> failSave;
}

Bytes readFilePrefix(const std::filesystem::path& path, std::size_t limit) {
    const std::string name = path.string();
    int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throwFileError("open", name, errno);
    Bytes data;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        data.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(st.st_size), limit)));
    std::uint8_t buf[65536];
    while (data.size() < limit) {
        const std::size_t want = std::min(sizeof buf, limit - data.size());
        const ssize_t n = ::read(fd, buf, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            throwFileError("read", name, err);
        }
        if (n == 0) break;
        data.insert(data.end(), buf, buf + n);
    }
    ::close(fd);
    return data;
}

Bytes readFile(const std::filesystem::path& path) {
    return readFilePrefix(path, std::numeric_limits<std::size_t>::max());
}

namespace {

[[noreturn]] void saveFailed(const std::string& name, int err, const std::string& tmp) {
    if (!tmp.empty()) ::unlink(tmp.c_str());
    throw Error("Cannot save " + name + ": " + std::strerror(err) + "; the previous file is unchanged");
}

// The save works on names with the system's own calls: they are all it needs, and a
// command that saves once then starts sooner.

// The folder part of a name as the system reads it: "a/b" gives "a", "/b" gives "/", and a
// name without a folder gives "".
std::string parentOf(const std::string& name) {
    const auto slash = name.rfind('/');
    if (slash == std::string::npos) return {};
    std::size_t end = slash;
    while (end > 0 && name[end - 1] == '/') --end;
    return end == 0 ? std::string("/") : name.substr(0, end);
}

std::string folderOf(const std::string& file) {
    const std::string dir = parentOf(file);
    return dir.empty() ? std::string(".") : dir;
}

// `name` in folder `dir` ("" or ending in "/" taken as they are).
std::string inFolder(const std::string& dir, const std::string& name) {
    std::string out = dir;
    if (!out.empty() && out.back() != '/') out += '/';
    out += name;
    return out;
}

std::string fileNameOf(const std::string& name) {
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The text of a symbolic link; false when `name` is not one.
bool linkText(const std::string& name, std::string& text) {
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return false;
    std::vector<char> buf(std::max<std::size_t>(static_cast<std::size_t>(st.st_size) + 1, 256));
    for (;;) {
        const ssize_t n = ::readlink(name.c_str(), buf.data(), buf.size());
        if (n < 0) return false;
        if (static_cast<std::size_t>(n) < buf.size()) {
            text.assign(buf.data(), static_cast<std::size_t>(n));
            return true;
        }
        buf.resize(buf.size() * 2);
    }
}

// The file a save writes: a symbolic link is followed to its target (through a chain of
// links), so that the link stays a link and the target gets the content.
std::string saveTarget(const std::string& path) {
    std::string p = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::string to;
        if (!linkText(p, to) || to.empty()) return p;
        p = to[0] == '/' ? to : inFolder(parentOf(p), to);
    }
    return p;
}

// Temporaries of file `fileName` in folder `dir` left by a save that was killed:
// ".NAME.saving-PID-XXXXXX" of a process that no longer runs (a live one may be saving now).
void removeStaleTemporaries(const std::string& dir, const std::string& fileName) {
    const std::string prefix = "." + fileName + ".saving-";
    DIR* folder = ::opendir(dir.c_str());
    if (!folder) return;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        const auto dash = rest.find('-');
        if (dash == std::string::npos || dash == 0) continue;
        long pid = 0;
        bool digits = true;
        for (std::size_t i = 0; i < dash; ++i) {
            if (rest[i] < '0' || rest[i] > '9' || pid > 100000000) {
                digits = false;
                break;
            }
            pid = pid * 10 + (rest[i] - '0');
        }
        if (!digits || pid <= 0) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        ::unlink(inFolder(dir, name).c_str());
    }
    ::closedir(folder);
}

mode_t modeFor(const std::string& target) {
    // Keep the permissions an existing file had; a new one gets the usual 0666 less umask.
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

AtomicSave::AtomicSave(const std::filesystem::path& path) : name_(path.string()) {
    target_ = saveTarget(name_);
    const std::string dir = folderOf(target_);
    const std::string fileName = fileNameOf(target_);
    removeStaleTemporaries(dir, fileName);
    const mode_t mode = modeFor(target_);

    // An unnamed file in the target's folder, linked in only once it is whole: a save killed
    // on the way leaves nothing. Where the file system has no unnamed files, a named
    // temporary that carries the process number, so that a later save can tell it is stale.
#ifdef O_TMPFILE
    fd_ = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    unnamed_ = fd_ >= 0;
#endif
    tmpl_ = dir + "/." + fileName + ".saving-" + std::to_string(::getpid()) + "-";
    if (!unnamed_) {
        const std::string pattern = tmpl_ + "XXXXXX";
        std::vector<char> tmpName(pattern.begin(), pattern.end());
        tmpName.push_back('\0');
        fd_ = ::mkstemp(tmpName.data());
        if (fd_ < 0) saveFailed(name_, errno, {});
        tmp_ = tmpName.data();
    }
    ::fchmod(fd_, mode);
    inject_ = testing::failSave && testing::failSave(path);
}

AtomicSave::~AtomicSave() {
    if (fd_ >= 0) ::close(fd_);
    if (!tmp_.empty()) ::unlink(tmp_.c_str());
}

void AtomicSave::fail(int err) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    const std::string tmp = tmp_;
    tmp_.clear();
    saveFailed(name_, err, tmp);
}

void AtomicSave::write(const std::uint8_t* data, std::size_t size) {
    if (fd_ < 0) fail(EBADF);
    // An injected failure writes half of each piece, then stops at the commit as a full disk would.
    const std::size_t limit = inject_ ? size / 2 : size;
    std::size_t done = 0;
    while (done < limit) {
        const ssize_t n = ::write(fd_, data + done, limit - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

void AtomicSave::commit() {
    if (fd_ < 0) fail(EBADF);
    if (inject_) fail(ENOSPC);
    if (::fsync(fd_) != 0) fail(errno);
    if (unnamed_) {
        // linkat cannot replace a file: the whole file gets a name beside the target, which
        // the rename then puts in its place.
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        for (int attempt = 0; tmp_.empty() && attempt < 100; ++attempt) {
            const std::string candidate = tmpl_ + std::to_string(attempt);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) tmp_ = candidate;
            else if (errno != EEXIST) fail(errno);
        }
        if (tmp_.empty()) fail(EEXIST);
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail(errno);
    if (::rename(tmp_.c_str(), target_.c_str()) != 0) fail(errno);
    tmp_.clear();
}

void saveFileAtomic(const std::filesystem::path& path, const Bytes& data) {
    AtomicSave save(path);
    save.write(data.data(), data.size());
    save.commit();
}

}  // namespace kit
