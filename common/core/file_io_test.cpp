#include "common/core/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>

#include "common/core/error.h"
#include "common/testing/temp_dir.h"

using kit::testing::TempDir;

TEST(FileIo, MissingFileNamesTheFileAndTheReason) {
    TempDir dir;
    try {
        kit::readFile(dir / "Tiles.bam");
        FAIL();
    } catch (const kit::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open " + (dir / "Tiles.bam").string() + ": No such file or directory");
    }
}

// Every size around the reads' 64 KB steps, whole and cut at every kind of limit.
TEST(FileIo, AReadGivesTheWholeFileOrTheAskedPrefix) {
    TempDir dir;
    for (const std::size_t size : {0u, 1u, 65535u, 65536u, 65537u, 300001u}) {
        kit::Bytes bytes(size);
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 13 + i / 997);
        dir.write("f.bin", bytes);
        EXPECT_EQ(kit::readFile(dir / "f.bin"), bytes) << size;
        for (const std::size_t limit : {std::size_t{0}, std::size_t{4}, size / 2, size, size + 1, size + 70000}) {
            const std::size_t n = std::min(limit, size);
            EXPECT_EQ(kit::readFilePrefix(dir / "f.bin", limit),
                      kit::Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)))
                << size << " " << limit;
        }
    }
}

// A device is never a file of the kit: /dev/zero typed in an open dialog or given to kitconv
// would be read without end. It is refused at once.
TEST(FileIo, ADeviceIsNotRead) {
    for (const char* device : {"/dev/zero", "/dev/null"}) {
        try {
            kit::readFile(device);
            ADD_FAILURE() << device;
        } catch (const kit::Error& e) {
            EXPECT_EQ(e.message(), std::string("Cannot open ") + device + ": it is not a file");
        }
    }
}

// A file the system gives no size, here a pipe, is read to its end, however long.
TEST(FileIo, AFileWithoutASizeIsReadToItsEnd) {
    TempDir dir;
    const auto fifo = dir / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    kit::Bytes bytes(200000);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i % 251);
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        std::size_t done = 0;
        while (fd >= 0 && done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, std::min<std::size_t>(4000, bytes.size() - done));
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(done == bytes.size() ? 0 : 1);
    }
    EXPECT_EQ(kit::readFile(fifo), bytes);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(FileIo, AtomicSaveReplacesTheFileAndLeavesNoTemporary) {
    TempDir dir;
    dir.write("a.bin", kit::Bytes{1, 2, 3});
    kit::saveFileAtomic(dir / "a.bin", kit::Bytes{9, 8});
    EXPECT_EQ(dir.read("a.bin"), (kit::Bytes{9, 8}));
    int files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1);
}

TEST(FileIo, FailedSaveLeavesThePreviousFileWholeAndSaysSo) {
    TempDir dir;
    dir.write("a.bin", kit::Bytes{1, 2, 3});
    kit::testing::failSave = [](const std::filesystem::path&) { return true; };
    try {
        kit::saveFileAtomic(dir / "a.bin", kit::Bytes(1000, 7));
        kit::testing::failSave = nullptr;
        FAIL();
    } catch (const kit::Error& e) {
        kit::testing::failSave = nullptr;
        EXPECT_NE(std::string(e.what()).find("the previous file is unchanged"), std::string::npos);
    }
    EXPECT_EQ(dir.read("a.bin"), (kit::Bytes{1, 2, 3}));
    int files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1);
}

TEST(FileIo, SaveIntoAMissingFolderFails) {
    TempDir dir;
    EXPECT_THROW(kit::saveFileAtomic(dir / "nowhere" / "a.bin", kit::Bytes{1}), kit::Error);
}

namespace {

std::vector<std::string> namesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs `body` in a child process with a fresh tmpfs mounted on `dir` (mount options
// `options`), in a mount namespace of its own. The child's exit code comes back; 77 when the
// machine does not allow it (not root, no namespaces).
int inTmpfs(const std::filesystem::path& dir, const std::string& options, const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::unshare(CLONE_NEWNS) != 0) ::_exit(77);
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(77);
        if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) != 0) ::_exit(77);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

}  // namespace

TEST(FileIo, SaveThroughALinkWritesTheTargetAndKeepsItsPermissions) {
    TempDir dir;
    std::filesystem::create_directory(dir / "real");
    dir.write("real/levels.map", kit::Bytes{1, 2, 3});
    ::chmod((dir / "real/levels.map").c_str(), 0640);
    std::filesystem::create_symlink("real/levels.map", dir / "link.map");
    std::filesystem::create_symlink("link.map", dir / "link2.map");  // a chain of two
    kit::saveFileAtomic(dir / "link2.map", kit::Bytes{4, 5});
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.map"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link2.map"));
    EXPECT_EQ(dir.read("real/levels.map"), (kit::Bytes{4, 5}));
    struct stat st {};
    ASSERT_EQ(::stat((dir / "real/levels.map").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(namesIn(dir / "real"), std::vector<std::string>{"levels.map"});
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"link.map", "link2.map", "real"}));
    // A link to a file not there yet: the file is made where the link points.
    std::filesystem::create_symlink("real/new.map", dir / "dangling.map");
    kit::saveFileAtomic(dir / "dangling.map", kit::Bytes{7});
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "dangling.map"));
    EXPECT_EQ(dir.read("real/new.map"), (kit::Bytes{7}));
}

TEST(FileIo, AFullDiskSaysSoAndLeavesTheOldFileAndNoTemporary) {
    TempDir dir;
    std::filesystem::create_directory(dir / "small");
    const std::filesystem::path small = dir / "small";
    const int code = inTmpfs(small, "size=64k", [&] {
        const kit::Bytes old(20000, 1);
        kit::saveFileAtomic(small / "levels.map", old);
        try {
            kit::saveFileAtomic(small / "levels.map", kit::Bytes(200000, 2));
            return 1;
        } catch (const kit::Error& e) {
            if (std::string(e.what()).rfind(
                    "Cannot save " + (small / "levels.map").string() + ": No space left on device", 0) != 0)
                return 2;
        }
        if (kit::readFile(small / "levels.map") != old) return 3;
        if (namesIn(small) != std::vector<std::string>{"levels.map"}) return 4;
        return 0;
    });
    if (code == 77) GTEST_SKIP() << "needs root and mount namespaces for a small file system";
    EXPECT_EQ(code, 0);
}

TEST(FileIo, AReadOnlyFolderSaysWhyAndKeepsTheOldFile) {
    TempDir dir;
    std::filesystem::create_directory(dir / "ro");
    const std::filesystem::path ro = dir / "ro";
    auto check = [&](const char* reason) {
        try {
            kit::saveFileAtomic(ro / "levels.map", kit::Bytes(10, 2));
            return 1;
        } catch (const kit::Error& e) {
            if (std::string(e.what()).rfind("Cannot save " + (ro / "levels.map").string() + ": " + reason, 0) != 0)
                return 2;
        }
        if (kit::readFile(ro / "levels.map") != kit::Bytes(5, 1)) return 3;
        if (namesIn(ro) != std::vector<std::string>{"levels.map"}) return 4;
        return 0;
    };
    if (::geteuid() != 0) {
        dir.write("ro/levels.map", kit::Bytes(5, 1));
        ::chmod(ro.c_str(), 0555);
        EXPECT_EQ(check("Permission denied"), 0);
        ::chmod(ro.c_str(), 0755);
        return;
    }
    // Root writes into any folder: a file system mounted read-only stands in.
    const int code = inTmpfs(ro, "size=64k", [&] {
        kit::saveFileAtomic(ro / "levels.map", kit::Bytes(5, 1));
        if (::mount(nullptr, ro.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) return 77;
        return check("Read-only file system");
    });
    if (code == 77) GTEST_SKIP() << "needs mount namespaces for a read-only file system";
    EXPECT_EQ(code, 0);
}

// A name without a folder is saved in the current folder, whose stale temporaries go; an
// absolute link is followed to its target.
TEST(FileIo, ABareNameSavesInTheCurrentFolderAndAnAbsoluteLinkIsFollowed) {
    TempDir dir;
    const kit::testing::ScopedCwd cwd(dir.path());
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    dir.write(".a.bin.saving-" + std::to_string(gone) + "-Ab12Cd", kit::Bytes(3, 9));
    kit::saveFileAtomic("a.bin", kit::Bytes{7});
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"a.bin"});
    EXPECT_EQ(dir.read("a.bin"), kit::Bytes{7});

    std::filesystem::create_directory(dir / "real");
    std::filesystem::create_symlink(dir / "real" / "b.bin", "b.bin");
    kit::saveFileAtomic("b.bin", kit::Bytes{8, 9});
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "b.bin"));
    EXPECT_EQ(dir.read("real/b.bin"), (kit::Bytes{8, 9}));
    EXPECT_EQ(namesIn(dir / "real"), std::vector<std::string>{"b.bin"});
}

TEST(FileIo, AKilledSaveLeavesNoTemporaryAfterTheNextSave) {
    TempDir dir;
    dir.write("a.bin", kit::Bytes{1, 2, 3});
    // A temporary of a process that no longer runs, as an older save left it, and one of a
    // process that runs (this one), which may be saving right now and stays.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    dir.write(".a.bin.saving-" + std::to_string(gone) + "-Ab12Cd", kit::Bytes(3, 9));
    const std::string live = ".a.bin.saving-" + std::to_string(::getpid()) + "-Xy34Zw";
    dir.write(live, kit::Bytes(3, 9));
    // Another file's: every save in the folder removes those of ended processes.
    dir.write(".b.bin.saving-" + std::to_string(gone) + "-Ab12Cd", kit::Bytes(3, 9));

    // A save killed after its temporary was made and before it was whole.
    const pid_t child = ::fork();
    if (child == 0) {
        kit::testing::failSave = [](const std::filesystem::path&) {
            ::raise(SIGKILL);
            return false;
        };
        kit::saveFileAtomic(dir / "a.bin", kit::Bytes(100000, 5));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(dir.read("a.bin"), (kit::Bytes{1, 2, 3}));
    const int unnamed = ::open(dir.path().c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (unnamed >= 0) {
        ::close(unnamed);
        // Where the file system has unnamed files, the killed save left nothing at all (and
        // removed the dead process's temporaries on its way in).
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{live, "a.bin"}));
    }
    kit::saveFileAtomic(dir / "a.bin", kit::Bytes{4});
    EXPECT_EQ(dir.read("a.bin"), (kit::Bytes{4}));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{live, "a.bin"}));
}

// Killed once its temporary is whole and named, the save leaves that temporary beside the old
// file; the next save of any file in the folder removes it, as does a program as it starts.
TEST(FileIo, ASaveKilledAtItsRenameLeavesATemporaryThatTheNextSaveInTheFolderRemoves) {
    TempDir dir;
    dir.write("a.bin", kit::Bytes{1, 2, 3});
    auto killedSave = [&] {
        const pid_t child = ::fork();
        if (child == 0) {
            kit::testing::beforeRename = [] { ::raise(SIGKILL); };
            kit::saveFileAtomic(dir / "a.bin", kit::Bytes(5000, 5));
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        return ".a.bin.saving-" + std::to_string(child) + "-0";
    };
    const std::string left = killedSave();
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{left, "a.bin"}));
    EXPECT_EQ(dir.read(left), kit::Bytes(5000, 5));
    EXPECT_EQ(dir.read("a.bin"), (kit::Bytes{1, 2, 3}));

    kit::saveFileAtomic(dir / "b.bin", kit::Bytes{4});
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.bin", "b.bin"}));

    const std::string again = killedSave();
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{again, "a.bin", "b.bin"}));
    kit::removeStaleTemporaries(dir.path());
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.bin", "b.bin"}));
    // Names that only look like a temporary stay.
    for (const char* name : {".a.bin.saving-0-1", ".saving-1-1", ".a.bin.saving-12", ".a.bin.saving--1-x"})
        dir.write(name, kit::Bytes{1});
    kit::removeStaleTemporaries(dir.path());
    EXPECT_EQ(namesIn(dir.path()).size(), 6u);
}

// A rename that fails (the target became a folder) takes its temporary with it.
TEST(FileIo, AFailedRenameLeavesNoTemporary) {
    TempDir dir;
    std::filesystem::create_directory(dir / "a.bin");
    dir.write("a.bin/inside", kit::Bytes{1});
    try {
        kit::saveFileAtomic(dir / "a.bin", kit::Bytes(100, 5));
        FAIL();
    } catch (const kit::SaveError& e) {
        EXPECT_EQ(e.message(), "Cannot save " + (dir / "a.bin").string() + ": " + std::strerror(e.code()) +
                                   "; the previous file is unchanged");
    }
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"a.bin"});
    EXPECT_EQ(namesIn(dir / "a.bin"), std::vector<std::string>{"inside"});
}

// A file the user may not write is not replaced, as a plain write would be refused; root may
// write it, and its permissions stay.
TEST(FileIo, ASaveOverAFileTheUserMayNotWriteIsRefused) {
    TempDir dir;
    const int code = kit::testing::asOrdinaryUser(dir.path(), [&] {
        const kit::testing::ScopedCwd cwd(dir.path());
        kit::saveFileAtomic("ro.map", kit::Bytes{1, 2});
        ::chmod("ro.map", 0444);
        try {
            kit::saveFileAtomic("ro.map", kit::Bytes{3});
            return 1;
        } catch (const kit::Error& e) {
            if (e.message() != "Cannot save ro.map: it is read-only; the previous file is unchanged") return 2;
        }
        if (kit::readFile("ro.map") != kit::Bytes{1, 2}) return 3;
        if (namesIn(".") != std::vector<std::string>{"ro.map"}) return 4;
        return 0;
    });
    if (code == 77) GTEST_SKIP() << "needs an ordinary user";
    EXPECT_EQ(code, 0);
    if (::geteuid() == 0) {
        kit::saveFileAtomic(dir / "ro.map", kit::Bytes{4});
        EXPECT_EQ(dir.read("ro.map"), kit::Bytes{4});
        struct stat st {};
        ASSERT_EQ(::stat((dir / "ro.map").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0444u);
    }
}

// A save replaces a file by renaming a new one over it: a device, a pipe or a socket of that
// name would be replaced by a plain file (as root, /dev/full or a terminal). It is refused.
TEST(FileIo, ASaveOverSomethingThatIsNoFileIsRefused) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe.map").c_str(), 0644), 0);
    std::filesystem::create_symlink("pipe.map", dir / "link.map");
    for (const char* name : {"pipe.map", "link.map"}) {
        try {
            kit::saveFileAtomic(dir / name, kit::Bytes{1, 2});
            ADD_FAILURE() << name;
        } catch (const kit::SaveError& e) {
            EXPECT_EQ(e.message(),
                      "Cannot save " + (dir / name).string() + ": it is not a file; the previous file is unchanged");
        }
        EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe.map"));
    }
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"link.map", "pipe.map"}));
}
