#pragma once

#include "E2eSupport.h"

#include <string>
#include <sys/types.h>

namespace figures {

// How often a process makes one system call, counted by the kernel's
// tracepoint for it through `perf stat` over a span. Needs perf (Debian's
// linux-perf) and the right to trace (root, or perf_event_paranoid <= -1);
// without them the figure says why it is missing.
class SyscallRateFigure {
public:
    SyscallRateFigure(pid_t pid, std::string syscall);

    struct Result {
        double perSecond = 0;
        std::string failure;  // empty when measured
    };
    Result Measure(e2e::Clock::duration span) const;

private:
    pid_t pid_;
    std::string syscall_;
};

}  // namespace figures
