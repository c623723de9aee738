/*
 * Turns a raw wait status into an ExitStatus, and prints one for failure messages with strsignal's
 * name for the signal.
 */
#include "ExitStatus.h"

#include <cstring>
#include <sys/wait.h>

namespace e2e {

ExitStatus ExitStatus::FromWaitStatus(int waitStatus)
{
    // Checked first, because WEXITSTATUS means nothing for a killed process.
    if (WIFSIGNALED(waitStatus))
        return Killed(WTERMSIG(waitStatus));
    return Exited(WEXITSTATUS(waitStatus));
}

std::ostream& operator<<(std::ostream& out, const ExitStatus& status)
{
    if (status.HasExited())
        return out << "exit status " << status.code;
    return out << "killed by signal " << status.signal << " (" << ::strsignal(status.signal) << ')';
}

}  // namespace e2e
