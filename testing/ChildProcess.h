#pragma once

#include "CpuTimes.h"
#include "ExitStatus.h"
#include "Poll.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace e2e {

// What to start and how.
struct ProcessOptions {
    // arguments[0] is the executable: a path, or a name looked up in PATH.
    std::vector<std::string> arguments;
    // Changes to the test's own environment: a value sets the variable, an
    // empty optional removes it.
    std::map<std::string, std::optional<std::string>> environment;
    // Empty: the test's own working directory.
    std::filesystem::path workingDirectory;
    // Where standard output and standard error go; empty: /dev/null.
    // Standard input is always /dev/null.
    std::filesystem::path stdoutFile;
    std::filesystem::path stderrFile;
    // Descriptors of the test that the child inherits under the same number
    // (every other one is closed on exec).
    std::vector<int> inheritedDescriptors;
};

// A child process in a process group of its own. The destructor ends the
// whole group (SIGTERM, then SIGKILL after a grace period) and reaps the
// child, so nothing outlives a failed test. Should the test process itself
// be killed (a CTest timeout), the kernel kills the child too
// (PR_SET_PDEATHSIG), so no Xvfb is left behind either.
class ChildProcess {
public:
    explicit ChildProcess(const ProcessOptions& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid_; }
    Clock::time_point StartTime() const { return startTime_; }

    bool IsRunning();
    // The exit status once the child has ended within `timeout`.
    std::optional<ExitStatus> WaitForExit(Clock::duration timeout);
    // Sends `signal` to the child alone; ignored once it has been reaped.
    void Signal(int signal);
    // Waits as long as it takes for the child to end, without polling, so
    // that the moment it ended is seen at once: for timing a whole run.
    ExitStatus Wait();
    // Ends the process group and reaps the child; returns how it ended.
    ExitStatus Stop(Clock::duration grace = 2s);

    // Once the child is reaped: the time from StartTime() to its reaping,
    // and the CPU time it used itself (with any children it waited for).
    std::optional<Clock::duration> WallTime() const;
    std::optional<CpuTimes> CpuTime() const { return cpuTime_; }

private:
    bool Reap(bool block);

    pid_t pid_ = -1;
    Clock::time_point startTime_;
    Clock::time_point endTime_;
    std::optional<ExitStatus> status_;
    std::optional<CpuTimes> cpuTime_;
};

}  // namespace e2e
