#pragma once
#include <cstdint>
#include <string>

namespace kit {

// True while a process of that number runs (of any user).
bool processRuns(std::int64_t pid);

// What tells one run of a process from a later one that gets the same number: the id of the
// machine's boot and the process's start time in clock ticks since that boot, as /proc gives
// them. Empty (and 0) where the system says nothing.
struct ProcessIdentity {
    std::string bootId;
    std::int64_t startTicks = 0;
};
// Of the process of that number now; empty when none runs.
ProcessIdentity processIdentity(std::int64_t pid);

// True while the process that was `pid` with `identity` runs: a process of that number runs,
// and it started in the same boot at the same time. A part of the identity that is empty is
// not compared.
bool sameProcessRuns(std::int64_t pid, const ProcessIdentity& identity);

}  // namespace kit
