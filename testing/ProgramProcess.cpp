/*
 * Starts the program under test as a child, with a temporary directory of its own for standard
 * output and error. It finds the program's windows by walking the X server's window tree over the
 * harness's connection. Only viewable windows are gathered, and they are matched by WM_NAME and,
 * where present, _NET_WM_PID. WaitForWindow polls this until a single match has stayed the same
 * window for the settle time.
 */
#include "ProgramProcess.h"

#include "WindowProperties.h"
#include "XServer.h"

#include <X11/Xlib.h>

#include <sstream>
#include <stdexcept>

namespace e2e {
namespace {

ProcessOptions MakeProcessOptions(const std::filesystem::path& executable, const XServer* server,
    ProgramOptions options, const std::filesystem::path& outputDirectory)
{
    ProcessOptions process;
    process.arguments.push_back(executable.string());
    process.arguments.insert(process.arguments.end(), options.arguments.begin(), options.arguments.end());
    process.environment = std::move(options.environment);
    // With a server, DISPLAY replaces whatever the options set. Without one, try_emplace adds a
    // removal only for a variable the options left alone.
    if (server != nullptr) {
        process.environment["DISPLAY"] = server->DisplayName();
    } else {
        process.environment.try_emplace("DISPLAY", std::nullopt);
        process.environment.try_emplace("WAYLAND_DISPLAY", std::nullopt);
    }
    process.workingDirectory = std::move(options.workingDirectory);
    process.stdoutFile = outputDirectory / "stdout";
    process.stderrFile = outputDirectory / "stderr";
    process.closeStandardError = options.closeStandardError;
    process.openFileLimit = options.openFileLimit;
    return process;
}

// Calls `visit(child, attributes)` for each child of `window` that is still
// there to be asked about, bottom of the stacking order first. The program
// may destroy a window at any moment, so one gone between the query and
// the look at its attributes is passed over.
template <class Visit>
void ForEachChild(Display* display, Window window, Visit&& visit)
{
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    // XQueryTree returns 0 when it fails, for example on a window already destroyed, and then
    // there is nothing to visit.
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0)
        return;
    // The ids are copied, so the array Xlib allocated is freed before visit runs, and visit may
    // recurse into further queries.
    const std::vector<Window> listed(children, children + count);
    if (children != nullptr)
        XFree(children);
    for (const Window child : listed) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, child, &attributes) != 0)
            visit(child, attributes);
    }
}

void CollectShownWindows(Display* display, Window window, std::vector<Window>& found)
{
    ForEachChild(display, window, [&](Window child, const XWindowAttributes& attributes) {
        // A window that is not viewable is skipped together with its subtree, because its children
        // cannot be viewable either.
        if (attributes.map_state != IsViewable)
            return;
        found.push_back(child);
        CollectShownWindows(display, child, found);
    });
}

void DescribeTree(Display* display, Window window, int depth, std::ostringstream& text)
{
    ForEachChild(display, window, [&](Window child, const XWindowAttributes& attributes) {
        const WindowProperties properties(display, child);
        // map_state is IsUnmapped (0), IsUnviewable (1) or IsViewable (2), which indexes this
        // table.
        static const char* const states[] = {"unmapped", "unviewable", "viewable"};
        text << std::string(static_cast<std::size_t>(depth) * 2, ' ') << "0x" << std::hex << child << std::dec << ' '
             << states[attributes.map_state] << ' ' << attributes.width << 'x' << attributes.height << '+'
             << attributes.x << '+' << attributes.y << " \"" << properties.Name() << '"';
        if (const auto pid = properties.Pid())
            text << " pid " << *pid;
        text << '\n';
        DescribeTree(display, child, depth + 1, text);
    });
}

}  // namespace

ProgramProcess::ProgramProcess(const std::filesystem::path& executable, const XServer& server, ProgramOptions options)
    : ProgramProcess(executable, &server, std::move(options))
{
}

ProgramProcess::ProgramProcess(const std::filesystem::path& executable, ProgramOptions options)
    : ProgramProcess(executable, nullptr, std::move(options))
{
}

// directory_.Path() can be passed here because directory_ is declared, and therefore built, before
// process_.
ProgramProcess::ProgramProcess(const std::filesystem::path& executable, const XServer* server, ProgramOptions options)
    : server_(server)
    , directory_("tamsidor-program")
    , process_(MakeProcessOptions(executable, server, std::move(options), directory_.Path()))
{
}

std::string ProgramProcess::StandardOutput() const
{
    return directory_.ReadFile("stdout");
}

std::string ProgramProcess::StandardError() const
{
    return directory_.ReadFile("stderr");
}

std::vector<XWindow> ProgramProcess::WindowsNamed(std::string_view name) const
{
    // server_ is not checked here, because WaitForWindow, the only caller, has already thrown when
    // it is null.
    Display* display = server_->Connection();
    std::vector<Window> shown;
    CollectShownWindows(display, DefaultRootWindow(display), shown);
    std::vector<XWindow> named;
    for (const Window window : shown) {
        const WindowProperties properties(display, window);
        if (properties.Name() != name)
            continue;
        const auto pid = properties.Pid();
        // A window without _NET_WM_PID is kept as a possible match. Only a window that names
        // another process is dropped.
        if (!pid || *pid == Pid())
            named.push_back(window);
    }
    return named;
}

std::optional<XWindow> ProgramProcess::WaitForWindow(std::string_view name, Clock::duration timeout,
    Clock::duration settle)
{
    if (server_ == nullptr)
        throw std::logic_error("WaitForWindow: the program runs without a display");
    std::optional<XWindow> candidate;
    auto since = Clock::now();
    bool settled = false;
    WaitUntil(
        [&] {
            // The program has ended, so the wait stops at once; settled stays false and the result
            // is nullopt.
            if (!IsRunning())
                return true;
            const auto windows = WindowsNamed(name);
            // Zero matches, or several at once, count as none, so two windows with the same name
            // at once never settle.
            const std::optional<XWindow> seen = windows.size() == 1 ? std::optional(windows.front()) : std::nullopt;
            // Any change of the single match, including to none, restarts the settle clock. With
            // settle 250 ms, a window first seen alone at 1.00 s is returned at the first poll
            // from 1.25 s on.
            if (seen != candidate) {
                candidate = seen;
                since = Clock::now();
            }
            settled = candidate && Clock::now() - since >= settle;
            return settled;
        },
        timeout, 10ms);
    // The result depends on settled, not on WaitUntil: a candidate that had not lasted the settle
    // time by the deadline gives nullopt.
    return settled ? candidate : std::nullopt;
}

std::string ProgramProcess::DescribeWindows() const
{
    if (server_ == nullptr)
        return "no display\n";
    std::ostringstream text;
    DescribeTree(server_->Connection(), DefaultRootWindow(server_->Connection()), 0, text);
    return text.str();
}

}  // namespace e2e
