#include "common/core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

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

void saveFileAtomic(const std::filesystem::path& path, const Bytes& data) {
    const std::string name = path.string();
    std::filesystem::path dir = path.parent_path();
    std::string tmpl =
        (dir.empty() ? std::string(".") : dir.string()) + "/." + path.filename().string() + ".saving-XXXXXX";
    std::vector<char> tmpName(tmpl.begin(), tmpl.end());
    tmpName.push_back('\0');
    int fd = ::mkstemp(tmpName.data());
    if (fd < 0) saveFailed(name, errno, {});
    const std::string tmp(tmpName.data());

    // Keep the permissions an existing file had; a new one gets the usual 0644 less umask.
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0) {
        ::fchmod(fd, st.st_mode & 07777);
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }

    std::size_t done = 0;
    const bool inject = testing::failSave && testing::failSave(path);
    const std::size_t limit = inject ? data.size() / 2 : data.size();
    while (done < limit) {
        ssize_t n = ::write(fd, data.data() + done, limit - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            saveFailed(name, err, tmp);
        }
        done += static_cast<std::size_t>(n);
    }
    if (inject) {
        ::close(fd);
        saveFailed(name, ENOSPC, tmp);
    }
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        saveFailed(name, err, tmp);
    }
    if (::close(fd) != 0) saveFailed(name, errno, tmp);
    if (::rename(tmp.c_str(), name.c_str()) != 0) saveFailed(name, errno, tmp);
}

}  // namespace kit
