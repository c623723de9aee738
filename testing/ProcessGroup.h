#pragma once

#include <sys/types.h>
#include <vector>

namespace e2e {

// The processes of process group `group` that are still alive (zombies
// waiting to be reaped do not count): what a program left behind once it
// ended, since the harness starts each program in a group of its own.
std::vector<pid_t> LiveProcessesOfGroup(pid_t group);

}  // namespace e2e
