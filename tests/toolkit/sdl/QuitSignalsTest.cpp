#include "QuitSignals.h"

#include "E2eSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// After GoogleTest: Xlib's header defines macros (None, ...) that clash
// with its names.
#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace toolkit {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct QuitCase {
    const char* what;
    ProgramPhase phase;
    int signal;
    bool forksAChild;  // as SDL does to show its message box
    bool exits;        // otherwise the signal itself ends it
    int exitCode;
};

// A program as the desktop frame runs it: quit signals handled, in a
// phase, optionally with a child it waits for, its main thread blocked in
// a system call. It writes the child's pid (or 0) once it stands.
[[noreturn]] void RunProgram(const QuitCase& c, int ready)
{
    HandleQuitSignals();
    SetProgramPhase(c.phase);
    pid_t child = 0;
    if (c.forksAChild) {
        child = fork();
        if (child == 0) {
            for (;;)
                pause();
        }
    }
    if (write(ready, &child, sizeof child) != sizeof child)
        _exit(90);
    if (child > 0)
        waitpid(child, nullptr, 0);
    for (;;)
        pause();
}

// Gone, or a zombie that nobody has reaped yet.
bool IsGone(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text))
        return true;
    const auto close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'Z';
}

std::optional<int> WaitStatus(pid_t pid, Clock::duration timeout)
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return status;
        if (Clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(2ms);
    }
}

// A quit signal ends the program within a second whatever its main thread
// is doing, with the status its phase calls for, and takes the program's
// child (the message box's process) with it.
TEST(QuitSignals, EndTheProgramByItsPhaseAndLeaveNoChildBehind)
{
    const QuitCase cases[] = {
        {"running, SIGTERM", ProgramPhase::Running, SIGTERM, false, true, 0},
        {"running, SIGINT", ProgramPhase::Running, SIGINT, false, true, 0},
        {"starting, SIGTERM", ProgramPhase::Starting, SIGTERM, false, false, 0},
        {"starting, SIGINT", ProgramPhase::Starting, SIGINT, false, false, 0},
        {"reporting an error with its box up, SIGTERM", ProgramPhase::Failing, SIGTERM, true, true, 1},
        {"reporting an error with its box up, SIGINT", ProgramPhase::Failing, SIGINT, true, true, 1},
        {"running with a child, SIGTERM", ProgramPhase::Running, SIGTERM, true, true, 0},
    };
    for (const QuitCase& c : cases) {
        SCOPED_TRACE(c.what);
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t program = fork();
        ASSERT_GE(program, 0);
        if (program == 0) {
            close(pipeEnds[0]);
            RunProgram(c, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        pollfd readable{pipeEnds[0], POLLIN, 0};
        pid_t child = -1;
        const bool ready = poll(&readable, 1, 5000) == 1 && read(pipeEnds[0], &child, sizeof child) == sizeof child;
        close(pipeEnds[0]);
        if (!ready) {
            kill(program, SIGKILL);
            waitpid(program, nullptr, 0);
            FAIL() << "the program never stood";
        }

        kill(program, c.signal);
        const auto status = WaitStatus(program, 1s);
        if (!status) {
            kill(program, SIGKILL);
            waitpid(program, nullptr, 0);
        }
        ASSERT_TRUE(status) << "still running a second after the signal";
        if (c.exits) {
            EXPECT_TRUE(WIFEXITED(*status)) << "killed by signal " << WTERMSIG(*status);
            EXPECT_EQ(WEXITSTATUS(*status), c.exitCode);
        } else {
            EXPECT_TRUE(WIFSIGNALED(*status));
            EXPECT_EQ(WTERMSIG(*status), c.signal);
        }
        if (child > 0) {
            const auto deadline = Clock::now() + 1s;
            while (!IsGone(child) && Clock::now() < deadline)
                std::this_thread::sleep_for(2ms);
            EXPECT_TRUE(IsGone(child)) << "the program's child outlived it";
            if (!IsGone(child))
                kill(child, SIGKILL);
        }
    }
}

// Whether a top-level window named `name` is on the server's screen.
bool ShowsWindowNamed(Display* display, const char* name)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
        return false;
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i) {
        // SDL names the box in UTF-8, which XFetchName does not read.
        XWindowAttributes attributes;
        XTextProperty windowName{};
        if (XGetWindowAttributes(display, children[i], &attributes) != 0 && attributes.map_state == IsViewable
            && XGetWMName(display, children[i], &windowName) != 0 && windowName.value != nullptr) {
            found = std::string(reinterpret_cast<const char*>(windowName.value), windowName.nitems) == name;
            XFree(windowName.value);
        }
    }
    XFree(children);
    return found;
}

// SDL shows its message box from a process of its own. A quit signal
// while the box is up ends the program with status 1, as the error being
// reported calls for, and the box's process and the box go with it.
TEST(QuitSignals, TakeSdlsMessageBoxWithThem)
{
    e2e::XServerOptions options;
    options.windowManager = e2e::WindowManager::Absent;
    e2e::XServer server(options);
    const char* title = "quit signals under test";
    const pid_t program = fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        setpgid(0, 0);
        setenv("DISPLAY", server.DisplayName().c_str(), 1);
        HandleQuitSignals();
        SetProgramPhase(ProgramPhase::Failing);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, "a run-time error", nullptr);
        _exit(91);
    }
    Display* display = reinterpret_cast<Display*>(server.Connection());
    const bool shown = e2e::WaitUntil([&] { return ShowsWindowNamed(display, title); }, 20s, 10ms);
    if (!shown)
        kill(program, SIGKILL);
    ASSERT_TRUE(shown) << "the message box never came up";

    kill(program, SIGTERM);
    const auto status = WaitStatus(program, 1s);
    if (!status)
        kill(-program, SIGKILL);
    ASSERT_TRUE(status) << "still running a second after SIGTERM";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << "wait status " << *status;
    EXPECT_TRUE(e2e::WaitUntil([&] { return e2e::LiveProcessesOfGroup(program).empty(); }, 1s))
        << "the message box's process outlived the program";
    EXPECT_TRUE(e2e::WaitUntil([&] { return !ShowsWindowNamed(display, title); }, 1s)) << "the box stayed on screen";
}

}  // namespace
}  // namespace toolkit
