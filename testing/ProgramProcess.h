#pragma once

#include "ChildProcess.h"
#include "TemporaryDirectory.h"
#include "XTypes.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

class XServer;

struct ProgramOptions {
    std::vector<std::string> arguments;          // after the executable's name
    std::filesystem::path workingDirectory;      // empty: the test's own
    // Changes to the environment: a value sets a variable, an empty
    // optional removes it. DISPLAY is set (or removed) by ProgramProcess.
    std::map<std::string, std::optional<std::string>> environment;
    // See ProcessOptions: standard error closed rather than kept, and
    // the most descriptors the program may have open.
    bool closeStandardError = false;
    std::optional<unsigned long> openFileLimit;
};

// The program under test, running as a child process with its standard
// output and standard error kept in files. The destructor kills it (and
// anything it started) if it is still running.
class ProgramProcess {
public:
    // Runs `executable` on `server`: DISPLAY names the server.
    ProgramProcess(const std::filesystem::path& executable, const XServer& server, ProgramOptions options = {});
    // Runs `executable` without a server of ours: DISPLAY and
    // WAYLAND_DISPLAY are removed from its environment unless `options`
    // set them.
    explicit ProgramProcess(const std::filesystem::path& executable, ProgramOptions options = {});

    pid_t Pid() const { return process_.Pid(); }
    // Taken just before the process was forked: the start of a start-up time.
    Clock::time_point StartTime() const { return process_.StartTime(); }
    bool IsRunning() { return process_.IsRunning(); }
    std::optional<ExitStatus> WaitForExit(Clock::duration timeout) { return process_.WaitForExit(timeout); }
    void Signal(int signal) { process_.Signal(signal); }
    std::string StandardOutput() const;
    std::string StandardError() const;

    // Waits for the program's top-level window named `name` (WM_NAME) to be
    // on screen, and to have stayed the same X window for `settle`: SDL
    // maps a first window and replaces it with another as soon as a
    // renderer is made, so a window seen only briefly may be gone the next
    // moment. Windows whose _NET_WM_PID names another process are passed
    // over. nullopt when there was none within `timeout`, or the program
    // ended.
    std::optional<XWindow> WaitForWindow(std::string_view name, Clock::duration timeout,
        Clock::duration settle = 250ms);

    // Every window in the server's tree, one a line with its id, parent,
    // state, position, WM_NAME and _NET_WM_PID: for failure messages.
    std::string DescribeWindows() const;

private:
    ProgramProcess(const std::filesystem::path& executable, const XServer* server, ProgramOptions options);

    std::vector<XWindow> WindowsNamed(std::string_view name) const;

    const XServer* server_;
    TemporaryDirectory directory_;
    ChildProcess process_;
};

}  // namespace e2e
