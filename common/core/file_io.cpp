#include "common/core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "common/core/error.h"
#include "common/core/process_info.h"

namespace kit {

namespace testing {
std::function<bool(const std::filesystem::path&)> failSave;
std::function<void()> beforeRename;
}

Bytes readFilePrefix(const std::filesystem::path& path, std::size_t limit) {
    const std::string name = path.string();
    int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throwFileError("open", name, errno);
    Bytes data;
    struct stat st {};
    const bool status = ::fstat(fd, &st) == 0;
    // A device (/dev/zero, a terminal) would be read without end or wait for typing; a pipe
    // ends when its writer does, and is read.
    if (status && (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) || S_ISSOCK(st.st_mode))) {
        ::close(fd);
        throw Error("Cannot open " + name + ": it is not a file");
    }
    if (status && st.st_size > 0)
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

namespace fs = std::filesystem;

// A temporary is named ".NAME.saving-PID-N" beside its target, so that any later save can
// tell a killed save's temporary from one being written now.
constexpr std::string_view kSaving = ".saving-";

[[noreturn]] void saveFailed(const std::string& name, int err, const std::string& reason = {}) {
    throw SaveError("Cannot save " + name + ": " + (reason.empty() ? std::strerror(err) : reason) +
                        "; the previous file is unchanged",
                    err);
}

// The file a save writes: a symbolic link is followed to its target (through a chain of
// links), so that the link stays a link and the target gets the content.
fs::path saveTarget(fs::path path) {
    std::error_code ec;
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(path, ec)); ++hops) {
        const fs::path to = fs::read_symlink(path, ec);
        if (ec || to.empty()) break;
        path = to.is_absolute() ? to : path.parent_path() / to;
    }
    return path;
}

// The process that made a temporary of the name: its number, or 0 for any other name.
std::int64_t temporaryOwner(const std::string& name) {
    const auto at = name.rfind(kSaving);
    if (name.size() < 2 || name[0] != '.' || at == std::string::npos || at < 2) return 0;
    std::int64_t pid = 0;
    const char* begin = name.data() + at + kSaving.size();
    const auto [end, error] = std::from_chars(begin, name.data() + name.size(), pid);
    if (error != std::errc() || end == begin || *begin == '-' || *end != '-' || end + 1 == name.data() + name.size())
        return 0;
    return pid;
}

// Gives the temporary the first free name "STEM0", "STEM1", ...: `make` makes it under a
// name and returns 0, or the errno that stopped it.
std::string firstFreeName(const std::string& stem, const std::string& name,
                          const std::function<int(const std::string&)>& make) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = stem + std::to_string(attempt);
        const int err = make(candidate);
        if (err == 0) return candidate;
        if (err != EEXIST) saveFailed(name, err);
    }
    saveFailed(name, EEXIST);
}

}  // namespace

void removeStaleTemporaries(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::int64_t pid = temporaryOwner(it->path().filename().string());
        std::error_code ignored;
        if (pid > 0 && !processRuns(pid)) fs::remove(it->path(), ignored);
    }
}

AtomicSave::AtomicSave(const fs::path& path) : name_(path.string()), target_(saveTarget(path)) {
    const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
    removeStaleTemporaries(folder);
    // A file the user may not write is not replaced behind the system's back, as a plain
    // write would be refused. Root may write it, and does.
    std::error_code ec;
    const fs::file_status status = fs::status(target_, ec);
    if (fs::exists(status)) {
        // The rename would put a plain file in the place of a device, a pipe or a socket (a
        // folder it cannot replace, and says so).
        if (!fs::is_regular_file(status) && !fs::is_directory(status)) saveFailed(name_, EINVAL, "it is not a file");
        if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM))
            saveFailed(name_, errno, "it is read-only");
        keepPermissions_ = true;
        permissions_ = status.permissions();
    }
    stem_ = (folder / ("." + target_.filename().string() + std::string(kSaving) + std::to_string(::getpid()) + "-"))
                .string();

    // An unnamed file in the target's folder, linked in only once it is whole: a save killed
    // on the way leaves nothing. Where the file system has no unnamed files, a named
    // temporary that carries the process number, so that a later save can tell it is stale.
    // A new file gets the usual 0666 less the umask from the system.
#ifdef O_TMPFILE
    fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#endif
    if (fd_ < 0) {
        tmp_ = firstFreeName(stem_, name_, [this](const std::string& candidate) {
            fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return fd_ < 0 ? errno : 0;
        });
    }
    inject_ = testing::failSave && testing::failSave(path);
}

AtomicSave::~AtomicSave() {
    if (fd_ >= 0) ::close(fd_);
    std::error_code ec;
    if (!tmp_.empty()) fs::remove(tmp_, ec);
}

void AtomicSave::fail(int err) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    std::error_code ec;
    if (!tmp_.empty()) fs::remove(tmp_, ec);
    tmp_.clear();
    saveFailed(name_, err);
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
    if (tmp_.empty()) {
        // linkat cannot replace a file: the whole file gets a name beside the target, which
        // the rename then puts in its place.
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        tmp_ = firstFreeName(stem_, name_, [&self](const std::string& candidate) {
            return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
        });
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail(errno);
    std::error_code ec;
    if (keepPermissions_) fs::permissions(tmp_, permissions_, fs::perm_options::replace, ec);
    if (ec) fail(ec.value());
    if (testing::beforeRename) testing::beforeRename();
    fs::rename(tmp_, target_, ec);
    if (ec) fail(ec.value());
    tmp_.clear();
}

void saveFileAtomic(const fs::path& path, const Bytes& data) {
    AtomicSave save(path);
    save.write(data.data(), data.size());
    save.commit();
}

}  // namespace kit
