#include "QuitSignals.h"

#include <atomic>
#include <csignal>
#include <pthread.h>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>

namespace toolkit {

namespace {

std::atomic<ProgramPhase> phase{ProgramPhase::Starting};
sigset_t quitSignals;
pid_t forkingProcess = 0;

void BeforeFork()
{
    forkingProcess = getpid();
}

// Runs in every child the program forks (SDL shows its message box from
// one). The child goes when the program goes, however it ends, and takes
// quit signals like any process.
void InForkedChild()
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != forkingProcess)
        _exit(1);
    pthread_sigmask(SIG_UNBLOCK, &quitSignals, nullptr);
}

[[noreturn]] void EndBySignal(int signal)
{
    switch (phase.load()) {
    case ProgramPhase::Running:
        _exit(0);
    case ProgramPhase::Failing:
        _exit(1);
    case ProgramPhase::Starting:
        break;
    }
    // Nothing was shown yet: the start was interrupted, which the shell
    // and scripts learn from a process ended by the signal itself.
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    _exit(128 + signal);
}

void WaitForQuitSignals()
{
    for (;;) {
        int signal = 0;
        if (sigwait(&quitSignals, &signal) == 0)
            EndBySignal(signal);
    }
}

bool IsIgnored(int signal)
{
    struct sigaction current{};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

void HandleQuitSignals()
{
    sigemptyset(&quitSignals);
    for (int signal : {SIGINT, SIGTERM})
        if (!IsIgnored(signal))
            sigaddset(&quitSignals, signal);
    pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);
    pthread_atfork(BeforeFork, nullptr, InForkedChild);
    // It lives as long as the process: nothing joins it.
    std::thread(WaitForQuitSignals).detach();
}

void SetProgramPhase(ProgramPhase newPhase)
{
    phase.store(newPhase);
}

}  // namespace toolkit
