#include "common/core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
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
        data.reserve(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), limit));
    std::uint8_t buf[65536];
    while (data.size() < limit) {
        const std::size_t want = std::min(sizeof buf, limit - data.size());
        ssize_t n = ::read(fd, buf, want);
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

}  // namespace

AtomicSave::AtomicSave(const std::filesystem::path& path) : name_(path.string()) {
    const std::filesystem::path dir = path.parent_path();
    const std::string tmpl =
        (dir.empty() ? std::string(".") : dir.string()) + "/." + path.filename().string() + ".saving-XXXXXX";
    std::vector<char> tmpName(tmpl.begin(), tmpl.end());
    tmpName.push_back('\0');
    fd_ = ::mkstemp(tmpName.data());
    if (fd_ < 0) saveFailed(name_, errno, {});
    tmp_ = tmpName.data();

    // Keep the permissions an existing file had; a new one gets the usual 0644 less umask.
    struct stat st {};
    if (::stat(name_.c_str(), &st) == 0) {
        ::fchmod(fd_, st.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd_, 0666 & ~mask);
    }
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
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail(errno);
    if (::rename(tmp_.c_str(), name_.c_str()) != 0) fail(errno);
    tmp_.clear();
}

void saveFileAtomic(const std::filesystem::path& path, const Bytes& data) {
    AtomicSave save(path);
    save.write(data.data(), data.size());
    save.commit();
}

}  // namespace kit
