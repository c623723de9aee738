#include "ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <string_view>
#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

extern char** environ;

namespace e2e {
namespace {

std::chrono::nanoseconds Duration(const timeval& time)
{
    return std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
}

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

std::vector<char*> NullTerminated(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (auto& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Everything the child needs, made before it starts: it runs in the
// parent's memory until it execs, so it may not allocate.
struct ChildSetup {
    char* const* argv = nullptr;
    char* const* envp = nullptr;
    const char* directory = nullptr;  // empty: stay
    const char* outPath = nullptr;
    const char* errPath = nullptr;
    const std::vector<int>* inherited = nullptr;
    pid_t parent = 0;
    int error = 0;  // what went wrong in the child, as an errno value
};

// The child's stack: enough for the system calls below and the path
// search of execvpe.
constexpr std::size_t ChildStackSize = 256 * 1024;

// Not instrumented: the child runs on a stack that the sanitizers do not
// know, and must leave no trace in their bookkeeping of the shared memory.
#define TAMSIDOR_CHILD_CODE __attribute__((no_sanitize("address", "undefined")))

TAMSIDOR_CHILD_CODE [[noreturn]] void FailInChild(ChildSetup& setup)
{
    setup.error = errno;
    ::_exit(127);
}

TAMSIDOR_CHILD_CODE void RedirectInChild(ChildSetup& setup, const char* path, int flags, int target)
{
    const int fd = ::open(path, flags | O_CLOEXEC, 0644);
    if (fd < 0 || ::dup2(fd, target) < 0)
        FailInChild(setup);
    ::close(fd);
}

// Runs in the child between its start and exec, on a stack of its own in
// the parent's memory while the parent waits (clone with CLONE_VM and
// CLONE_VFORK, as posix_spawn does): no copy of the parent's address space
// is made and torn down again, which a parent holding large pictures (the
// benchmarks) would otherwise pay for in every run it times. posix_spawn
// itself cannot ask for the parent-death signal.
TAMSIDOR_CHILD_CODE int RunChild(void* argument)
{
    ChildSetup& setup = *static_cast<ChildSetup*>(argument);
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != setup.parent)
        ::_exit(127);
    // The parent blocked every signal before starting the child. A handler
    // of the parent's would run in the parent's memory, so every caught
    // signal goes back to its default before they are let through.
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction action {};
        if (::sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN
            && action.sa_handler != SIG_DFL)
            ::signal(signal, SIG_DFL);
    }
    ::signal(SIGPIPE, SIG_DFL);
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    RedirectInChild(setup, "/dev/null", O_RDONLY, STDIN_FILENO);
    RedirectInChild(setup, setup.outPath, O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
    RedirectInChild(setup, setup.errPath, O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
    ::close_range(3, ~0u, CLOSE_RANGE_CLOEXEC);
    for (const int fd : *setup.inherited)
        ::fcntl(fd, F_SETFD, 0);
    if (setup.directory[0] != '\0' && ::chdir(setup.directory) != 0)
        FailInChild(setup);
    ::execvpe(setup.argv[0], setup.argv, setup.envp);
    FailInChild(setup);
}

#undef TAMSIDOR_CHILD_CODE

}  // namespace

ChildProcess::ChildProcess(const ProcessOptions& options)
{
    if (options.arguments.empty())
        throw std::invalid_argument("ChildProcess: no executable given");

    std::vector<std::string> argumentStrings = options.arguments;
    std::vector<std::string> environmentStrings = BuildEnvironment(options.environment);
    std::vector<char*> argv = NullTerminated(argumentStrings);
    std::vector<char*> envp = NullTerminated(environmentStrings);
    const std::string directory = options.workingDirectory.string();
    const std::string outPath = options.stdoutFile.empty() ? "/dev/null" : options.stdoutFile.string();
    const std::string errPath = options.stderrFile.empty() ? "/dev/null" : options.stderrFile.string();
    ChildSetup setup;
    setup.argv = argv.data();
    setup.envp = envp.data();
    setup.directory = directory.c_str();
    setup.outPath = outPath.c_str();
    setup.errPath = errPath.c_str();
    setup.inherited = &options.inheritedDescriptors;
    setup.parent = ::getpid();

    void* stack = ::mmap(nullptr, ChildStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (stack == MAP_FAILED)
        throw std::system_error(errno, std::generic_category(), "mmap");
    sigset_t all;
    sigset_t previous;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    startTime_ = Clock::now();
    // The stack grows down: the child starts at the top of its mapping.
    pid_ = ::clone(RunChild, static_cast<char*>(stack) + ChildStackSize, CLONE_VM | CLONE_VFORK | SIGCHLD, &setup);
    const int cloneError = errno;
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    ::munmap(stack, ChildStackSize);
    if (pid_ < 0)
        throw std::system_error(cloneError, std::generic_category(), "clone");
    // The child has exec'd or ended by now; an error it met is in `setup`.
    if (setup.error != 0) {
        Reap(true);
        throw std::system_error(setup.error, std::generic_category(), "cannot start " + options.arguments[0]);
    }
}

ChildProcess::~ChildProcess()
{
    try {
        Stop();
    } catch (...) {
    }
}

bool ChildProcess::Reap(bool block)
{
    if (status_)
        return true;
    int waitStatus = 0;
    rusage usage{};
    pid_t result;
    do
        result = ::wait4(pid_, &waitStatus, block ? 0 : WNOHANG, &usage);
    while (result < 0 && errno == EINTR);
    if (result == 0)
        return false;
    endTime_ = Clock::now();
    // A failed wait means the child is gone without our seeing how.
    if (result == pid_) {
        status_ = ExitStatus::FromWaitStatus(waitStatus);
        cpuTime_ = CpuTimes{Duration(usage.ru_utime), Duration(usage.ru_stime)};
    } else {
        status_ = ExitStatus::Exited(-1);
    }
    return true;
}

bool ChildProcess::IsRunning()
{
    return !Reap(false);
}

std::optional<ExitStatus> ChildProcess::WaitForExit(Clock::duration timeout)
{
    WaitUntil([this] { return Reap(false); }, timeout);
    return status_;
}

ExitStatus ChildProcess::Wait()
{
    Reap(true);
    return *status_;
}

std::optional<Clock::duration> ChildProcess::WallTime() const
{
    if (!status_)
        return std::nullopt;
    return endTime_ - startTime_;
}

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
            Reap(true);
        }
    }
    return *status_;
}

}  // namespace e2e
