#pragma once
// Programs run as processes by the benchmarks: the wall time from start to end, the peak
// memory the process held and, when asked for, what it wrote to its standard output.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

struct ProcessRun {
    std::chrono::steady_clock::time_point started;
    double seconds = 0;
    double peakMegabytes = 0;
    int status = 0;
    std::string output;  // standard output, when kept
};

enum class Output { Discard, Keep };

// Runs `argv` (argv[0] a path) in `folder` with `extraEnvironment` ("NAME=value") added, its
// error output thrown away and its standard output too unless kept (a few kilobytes at most:
// it is read once the process has ended). Throws when it cannot start or does not end with
// status 0.
inline ProcessRun runProcess(const std::vector<std::string>& argv, const std::filesystem::path& folder = {},
                             const std::vector<std::string>& extraEnvironment = {}, Output output = Output::Discard) {
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> envStrings(extraEnvironment);
    for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);
    std::vector<char*> env;
    env.reserve(envStrings.size() + 1);
    for (auto& e : envStrings) env.push_back(e.data());
    env.push_back(nullptr);

    int pipeEnds[2] = {-1, -1};
    if (output == Output::Keep && pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output == Output::Keep) {
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string dir = folder.string();
    if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int started = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (output == Output::Keep) close(pipeEnds[1]);
    if (started != 0) {
        if (output == Output::Keep) close(pipeEnds[0]);
        throw std::runtime_error("cannot start " + argv[0]);
    }
    int status = 0;
    struct rusage usage {};
    while (wait4(pid, &status, 0, &usage) < 0) {
    }
    ProcessRun run;
    run.started = t0;
    if (output == Output::Keep) {
        char buffer[4096];
        for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            run.output.append(buffer, static_cast<std::size_t>(n));
        close(pipeEnds[0]);
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    run.status = status;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(argv[0] + " failed");
    return run;
}

// A program of the build, or the one the environment variable `variable` names (to measure
// another build's program beside this one).
inline std::string programPath(const char* variable, const char* built) {
    const char* other = std::getenv(variable);
    return other && *other ? other : built;
}

}  // namespace bench
