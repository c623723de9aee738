/*
 * Starts a program as a child process and keeps its exit status. The constructor builds argv and
 * the environment before fork. In the child it moves the process into its own group, ties it to
 * the parent's death, resets its signal state, redirects standard streams to files or /dev/null
 * and execs. An exec or setup failure comes back as an errno value through a close-on-exec pipe
 * and is thrown in the parent. Reap caches the status once collected, and IsRunning, WaitForExit,
 * Signal and Stop all go through it.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <string_view>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

extern char** environ;

namespace e2e {
namespace {

// Starts from this process's environment and applies the changes, where nullopt removes a name.
// The map sorts names and, through emplace, keeps the first of any duplicates. For example,
// {"XDG_RUNTIME_DIR", nullopt} drops that variable.
std::vector<std::string> BuildEnvironment(const std::map<std::string, std::optional<std::string>>& changes)
{
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string_view text(*entry);
        const auto equals = text.find('=');
        if (equals != std::string_view::npos)
            variables.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    for (const auto& [name, value] : changes) {
        if (value)
            variables[name] = *value;
        else
            variables.erase(name);
    }
    std::vector<std::string> result;
    for (const auto& [name, value] : variables)
        result.push_back(name + "=" + value);
    return result;
}

// The pointers point into `strings`, which must stay alive and unresized until exec.
std::vector<char*> NullTerminated(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (auto& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Between fork and exec only async-signal-safe calls are allowed: failures
// travel to the parent as an errno value through a close-on-exec pipe.
[[noreturn]] void FailInChild(int errorPipe, int error)
{
    [[maybe_unused]] const auto written = ::write(errorPipe, &error, sizeof error);
    ::_exit(127);
}

// dup2 gives the target descriptor no close-on-exec flag, so only the temporary descriptor is
// closed on exec.
void RedirectInChild(const char* path, int flags, int target, int errorPipe)
{
    const int fd = ::open(path, flags | O_CLOEXEC, 0644);
    if (fd < 0 || ::dup2(fd, target) < 0)
        FailInChild(errorPipe, errno);
    ::close(fd);
}

}  // namespace

ChildProcess::ChildProcess(const ProcessOptions& options)
{
    if (options.arguments.empty())
        throw std::invalid_argument("ChildProcess: no executable given");

    // Everything the child needs is prepared before fork.
    std::vector<std::string> argumentStrings = options.arguments;
    std::vector<std::string> environmentStrings = BuildEnvironment(options.environment);
    std::vector<char*> argv = NullTerminated(argumentStrings);
    std::vector<char*> envp = NullTerminated(environmentStrings);
    const std::string directory = options.workingDirectory.string();
    const std::string outPath = options.stdoutFile.empty() ? "/dev/null" : options.stdoutFile.string();
    const std::string errPath = options.stderrFile.empty() ? "/dev/null" : options.stderrFile.string();
    const std::vector<int> inherited = options.inheritedDescriptors;

    int errorPipe[2];
    if (::pipe2(errorPipe, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe2");

    // Taken before fork so the child can tell whether the parent died before PR_SET_PDEATHSIG was
    // in place.
    const pid_t parent = ::getpid();
    startTime_ = Clock::now();
    pid_ = ::fork();
    if (pid_ < 0) {
        const int error = errno;
        ::close(errorPipe[0]);
        ::close(errorPipe[1]);
        throw std::system_error(error, std::generic_category(), "fork");
    }
    if (pid_ == 0) {
        ::close(errorPipe[0]);
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent is already gone, the death signal would never arrive, so the child exits.
        if (::getppid() != parent)
            ::_exit(127);
        // The signal mask and an ignored SIGPIPE would survive exec, so both are reset.
        sigset_t none;
        ::sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::signal(SIGPIPE, SIG_DFL);
        RedirectInChild("/dev/null", O_RDONLY, STDIN_FILENO, errorPipe[1]);
        RedirectInChild(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO, errorPipe[1]);
        RedirectInChild(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO, errorPipe[1]);
        ::close_range(3, ~0u, CLOSE_RANGE_CLOEXEC);
        for (const int fd : inherited)
            ::fcntl(fd, F_SETFD, 0);
        if (!directory.empty() && ::chdir(directory.c_str()) != 0)
            FailInChild(errorPipe[1], errno);
        ::execvpe(argv[0], argv.data(), envp.data());
        FailInChild(errorPipe[1], errno);
    }

    ::setpgid(pid_, pid_);  // also here, so that the group exists before we return
    ::close(errorPipe[1]);
    // The read sees end-of-file when exec succeeded, because close-on-exec shut the write end. A
    // full int is a failure.
    int childError = 0;
    ssize_t got;
    do
        got = ::read(errorPipe[0], &childError, sizeof childError);
    while (got < 0 && errno == EINTR);
    ::close(errorPipe[0]);
    if (got == static_cast<ssize_t>(sizeof childError)) {
        // Reaped before throwing, so no zombie remains.
        Reap(true);
        throw std::system_error(childError, std::generic_category(), "cannot start " + options.arguments[0]);
    }
}

ChildProcess::~ChildProcess()
{
    try {
        Stop();
    } catch (...) {
    }
}

// With WNOHANG, a result of 0 means the child is still running. Once status_ is set, later calls
// return true without waiting.
bool ChildProcess::Reap(bool block)
{
    if (status_)
        return true;
    int waitStatus = 0;
    pid_t result;
    do
        result = ::waitpid(pid_, &waitStatus, block ? 0 : WNOHANG);
    while (result < 0 && errno == EINTR);
    if (result == 0)
        return false;
    // A failed waitpid means the child is gone without our seeing how.
    status_ = result == pid_ ? ExitStatus::FromWaitStatus(waitStatus) : ExitStatus::Exited(-1);
    return true;
}

bool ChildProcess::IsRunning()
{
    return !Reap(false);
}

// Returns nullopt if the child has not ended within the timeout.
std::optional<ExitStatus> ChildProcess::WaitForExit(Clock::duration timeout)
{
    WaitUntil([this] { return Reap(false); }, timeout);
    return status_;
}

// Only the leader is signalled, and only while it is unreaped, so its pid cannot belong to another
// process.
void ChildProcess::Signal(int signal)
{
    if (!Reap(false))
        ::kill(pid_, signal);
}

ExitStatus ChildProcess::Stop(Clock::duration grace)
{
    // The group is signalled only while the leader is unreaped: until then
    // its id cannot have been given to another process group.
    if (!Reap(false)) {
        ::kill(-pid_, SIGTERM);
        if (!WaitForExit(grace)) {
            ::kill(-pid_, SIGKILL);
            // The blocking reap after SIGKILL leaves status_ set for the return below.
            Reap(true);
        }
    }
    return *status_;
}

}  // namespace e2e
