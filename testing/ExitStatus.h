#pragma once

#include <ostream>

namespace e2e {

// How a child process ended: an exit code, or the signal that killed it.
struct ExitStatus {
    int code = 0;     // meaningful when signal is 0
    int signal = 0;   // the terminating signal, or 0 when the process exited

    static ExitStatus Exited(int exitCode) { return {exitCode, 0}; }
    static ExitStatus Killed(int signalNumber) { return {0, signalNumber}; }
    static ExitStatus FromWaitStatus(int waitStatus);

    bool HasExited() const { return signal == 0; }
    bool IsSuccess() const { return signal == 0 && code == 0; }
    bool operator==(const ExitStatus&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ExitStatus& status);

}  // namespace e2e
