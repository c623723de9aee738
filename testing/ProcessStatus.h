#pragma once

#include "CpuTimes.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <sys/types.h>

namespace e2e {

// What Linux reports about a running process in /proc/PID: its resident
// memory now and at its peak, and the CPU time it has used. Every call
// reads afresh; nullopt once the process is gone (or was never there).
class ProcessStatus {
public:
    explicit ProcessStatus(pid_t pid) : pid_(pid) {}

    // VmRSS: resident memory now, in bytes.
    std::optional<std::size_t> ResidentBytes() const { return StatusBytes("VmRSS:"); }
    // VmHWM: the most resident memory the process has ever had, in bytes.
    std::optional<std::size_t> PeakResidentBytes() const { return StatusBytes("VmHWM:"); }
    // User and system time from /proc/PID/stat (counted in clock ticks
    // there, 10 ms on most kernels).
    std::optional<CpuTimes> CpuTime() const;

private:
    // A "Name:   1234 kB" line of /proc/PID/status.
    std::optional<std::size_t> StatusBytes(std::string_view field) const;

    pid_t pid_;
};

}  // namespace e2e
