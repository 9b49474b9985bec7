#pragma once
// Test support: runs the built kitconv program (KITCONV_PATH) with arguments passed as they
// are, no shell, and returns its exit status and what it printed.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "common/testing/temp_dir.h"

extern char** environ;

namespace kitconv::testing {

struct Run {
    int status = -1;
    std::string out;  // standard output
    std::string err;  // standard error
    std::string all() const { return out + err; }
};

// "a 'b c' d" -> {"a", "b c", "d"}: blanks separate, single quotes group.
inline std::vector<std::string> splitArgs(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '\'') {
            quoted = !quoted;
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any) out.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    if (any) out.push_back(cur);
    return out;
}

// `stdoutPath`, when given, is where the program's standard output goes (such as /dev/full);
// `out` is then empty.
inline Run run(const std::vector<std::string>& args, const std::string& stdoutPath = {}) {
    kit::testing::TempDir dir;
    const std::string outFile = stdoutPath.empty() ? (dir / "out.txt").string() : stdoutPath;
    const std::string errFile = (dir / "err.txt").string();
    std::vector<std::string> argv{KITCONV_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    cargv.reserve(argv.size() + 1);
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Run result;
    pid_t pid = 0;
    if (posix_spawn(&pid, KITCONV_PATH, &actions, nullptr, cargv.data(), environ) == 0) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.status = WEXITSTATUS(status);
        const kit::Bytes out = stdoutPath.empty() ? dir.read("out.txt") : kit::Bytes{};
        const kit::Bytes err = dir.read("err.txt");
        result.out.assign(out.begin(), out.end());
        result.err.assign(err.begin(), err.end());
    }
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

// The same with the arguments written as one line (see splitArgs).
inline Run run(const std::string& line) { return run(splitArgs(line)); }

}  // namespace kitconv::testing
