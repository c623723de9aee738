#include "XServer.h"

#include "Poll.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace e2e {
namespace {

constexpr auto StartTimeout = 10s;
// Display numbers well above those a person or another tool usually takes.
constexpr int FirstDisplay = 100;
constexpr int DisplayCount = 400;

// Xlib's default handler ends the process on any protocol error. The
// harness asks about windows that a program may destroy at any moment
// (SDL replaces its first X window), so an error just makes that query
// come back empty.
int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

void InstallErrorHandler()
{
    static std::once_flag once;
    std::call_once(once, [] { XSetErrorHandler(IgnoreXError); });
}

bool DisplayInUse(int number)
{
    const std::string n = std::to_string(number);
    return ::access(("/tmp/.X" + n + "-lock").c_str(), F_OK) == 0
        || ::access(("/tmp/.X11-unix/X" + n).c_str(), F_OK) == 0;
}

// Reads what Xvfb writes to -displayfd once it accepts connections: the
// display number and a newline. Empty when Xvfb ended first (the number was
// taken after all); nullopt when it said nothing within the timeout.
std::optional<std::string> ReadDisplayNumber(int fd)
{
    std::string text;
    const auto deadline = Clock::now() + StartTimeout;
    while (text.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= 0ms)
            return std::nullopt;
        pollfd request{fd, POLLIN, 0};
        const int ready = ::poll(&request, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        char buffer[32];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0)
            return std::string();
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text.substr(0, text.find('\n'));
}

// Written out because GCC 12 warns falsely (-Wrestrict) about ":" + string.
std::string DisplayNameFor(const std::string& number)
{
    std::string name(":");
    name += number;
    return name;
}

}  // namespace

void XServer::ConnectionCloser::operator()(XDisplay* display) const
{
    XCloseDisplay(display);
}

XServer::XServer(XServerOptions options)
    : options_(options)
    , directory_("tamsidor-xvfb")
{
    InstallErrorHandler();
    StartXvfb();
    display_.reset(XOpenDisplay(displayName_.c_str()));
    if (!display_)
        throw std::runtime_error("cannot connect to Xvfb on " + displayName_ + "\n" + Log());
    if (!options_.startWindowManagerLater)
        StartWindowManager();
}

XServer::~XServer()
{
    windowManager_.reset();
    display_.reset();
    xvfb_.reset();
}

void XServer::StartXvfb()
{
    const std::string size = std::to_string(options_.width) + "x" + std::to_string(options_.height) + "x24";
    const int first = FirstDisplay + static_cast<int>(::getpid() % DisplayCount);
    for (int attempt = 0; attempt < DisplayCount; ++attempt) {
        const int number = FirstDisplay + (first - FirstDisplay + attempt) % DisplayCount;
        if (DisplayInUse(number))
            continue;
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe2");
        ProcessOptions xvfb;
        xvfb.arguments = {"Xvfb", DisplayNameFor(std::to_string(number)), "-displayfd", std::to_string(ready[1]),
            "-noreset", "-nolisten", "tcp", "-fbdir", directory_.Path().string()};
        for (int screen = 0; screen < options_.screens; ++screen)
            xvfb.arguments.insert(xvfb.arguments.end(), {"-screen", std::to_string(screen), size});
        if (!options_.showCursor)
            xvfb.arguments.push_back("-nocursor");
        xvfb.stderrFile = directory_.Path() / "xvfb.log";
        xvfb.inheritedDescriptors = {ready[1]};
        try {
            xvfb_ = std::make_unique<ChildProcess>(xvfb);
        } catch (...) {
            ::close(ready[0]);
            ::close(ready[1]);
            throw;
        }
        ::close(ready[1]);
        const auto reported = ReadDisplayNumber(ready[0]);
        ::close(ready[0]);
        if (!reported)
            throw std::runtime_error("Xvfb did not start within 10 s\n" + Log());
        if (reported->empty()) {
            // Someone else took this number between our check and Xvfb's.
            xvfb_.reset();
            continue;
        }
        displayName_ = DisplayNameFor(*reported);
        if (options_.screen != 0) {
            displayName_ += '.';
            displayName_ += std::to_string(options_.screen);
        }
        framebufferFile_ = directory_.Path() / ("Xvfb_screen" + std::to_string(options_.screen));
        return;
    }
    throw std::runtime_error("no free X display number\n" + Log());
}

void XServer::StartWindowManager()
{
    if (options_.windowManager == WindowManager::Absent || windowManager_)
        return;
    // A home and configuration of its own, so that the window manager runs
    // with its stock settings whatever the person running the tests has
    // configured.
    const auto home = directory_.Path() / "home";
    std::filesystem::create_directories(home);
    ProcessOptions manager;
    switch (options_.windowManager) {
    case WindowManager::Openbox: manager.arguments = {"openbox", "--sm-disable"}; break;
    case WindowManager::Fluxbox: manager.arguments = {"fluxbox"}; break;
    case WindowManager::Twm: manager.arguments = {"twm"}; break;
    case WindowManager::Absent: return;
    }
    manager.environment = {{"DISPLAY", displayName_}, {"HOME", home.string()},
        {"XDG_CONFIG_HOME", (home / ".config").string()}, {"XDG_CACHE_HOME", (home / ".cache").string()},
        {"XDG_DATA_HOME", (home / ".local/share").string()}};
    manager.stderrFile = directory_.Path() / "windowmanager.log";
    windowManager_ = std::make_unique<ChildProcess>(manager);

    const std::string name = manager.arguments.front();
    if (!WaitForRedirect() || !windowManager_->IsRunning())
        throw std::runtime_error(name + " did not take over the screen within 10 s\n" + Log());
    if (!ProbeWindowManager())
        throw std::runtime_error(name + " does not manage new windows after 10 s\n" + Log());
}

// A window manager has taken over once it holds the root window's
// substructure redirect, which only one client can: the one sign that
// every window manager gives, twm, which knows nothing of the EWMH, too.
bool XServer::WaitForRedirect() const
{
    Display* display = display_.get();
    return WaitUntil(
        [&] {
            if (!windowManager_->IsRunning())
                return true;
            XWindowAttributes root{};
            return XGetWindowAttributes(display, DefaultRootWindow(display), &root) != 0
                && (root.all_event_masks & SubstructureRedirectMask) != 0;
        },
        StartTimeout, 5ms);
}

// A window manager takes the redirect well before it handles its first
// MapRequest, and a window mapped in between can stay unmapped for good
// (seen with openbox under ctest -j8: the program then hangs in SDL, which
// waits for its window to be mapped). So a throwaway window is mapped,
// again and again until the window manager has framed it (reparented it
// away from the root), and destroyed, and the server is ready once the
// frame is gone too. The window asks to stay where it is, else twm would
// wait for someone to place it.
bool XServer::ProbeWindowManager() const
{
    Display* display = display_.get();
    const Window root = DefaultRootWindow(display);
    const auto parentOf = [&](Window window) {
        Window rootReturn = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, window, &rootReturn, &parent, &children, &count) == 0)
            return Window{None};
        if (children != nullptr)
            XFree(children);
        return parent;
    };

    const Window probe = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    XStoreName(display, probe, "tamsidor-e2e probe");
    XSizeHints hints{};
    hints.flags = USPosition | USSize;
    XSetWMNormalHints(display, probe, &hints);
    Window frame = None;
    auto lastMap = Clock::time_point{};
    const bool managed = WaitUntil(
        [&] {
            frame = parentOf(probe);
            if (frame != None && frame != root)
                return true;
            if (Clock::now() - lastMap > 100ms) {
                XMapWindow(display, probe);
                XSync(display, False);
                lastMap = Clock::now();
            }
            return false;
        },
        StartTimeout, 5ms);
    XDestroyWindow(display, probe);
    XSync(display, False);
    if (!managed)
        return false;
    // Each of them destroys the frame, or at least unmaps it, when its
    // client goes.
    return WaitUntil(
        [&] {
            XWindowAttributes attributes{};
            return XGetWindowAttributes(display, frame, &attributes) == 0 || attributes.map_state == IsUnmapped;
        },
        StartTimeout, 5ms);
}

void XServer::Shutdown()
{
    display_.reset();
    if (xvfb_)
        xvfb_->Stop();
}

std::string XServer::Log() const
{
    std::string log;
    for (const char* name : {"xvfb.log", "windowmanager.log"}) {
        if (std::filesystem::exists(directory_.Path() / name))
            log += std::string("--- ") + name + "\n" + directory_.ReadFile(name);
    }
    return log;
}

}  // namespace e2e
