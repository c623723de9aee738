/*
 * Starts an outside program with posix_spawnp, which looks it up on PATH, and opens its output and
 * error streams onto /dev/null. It waits with wait4 so that the kernel also reports the child's
 * resource usage. Wall time is measured from before the spawn to after reaping, so the cost of
 * starting the program is included.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace bench {

namespace {

double Milliseconds(const timeval& time)
{
    // Example: 2 s and 500 µs gives 2000 + 0.5 = 2000.5 ms.
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

}  // namespace

ChildTimes ChildProcess::Run(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));  // spawn only reads them
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + arguments[0] + ": " + std::strerror(error));

    int status = 0;
    rusage usage{};
    // An interrupting signal only retries the wait; any other error throws.
    while (wait4(child, &status, 0, &usage) < 0)
        if (errno != EINTR)
            throw std::runtime_error("cannot wait for " + arguments[0]);
    auto end = std::chrono::steady_clock::now();

    ChildTimes times;
    times.wallMs = std::chrono::duration<double, std::milli>(end - start).count();
    times.cpuMs = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    // A child killed by a signal reports -1.
    times.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return times;
}

}  // namespace bench
