#include "XServer.h"

#include "Poll.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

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
    if (options_.windowManager)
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
    const std::string screen = std::to_string(options_.width) + "x" + std::to_string(options_.height) + "x24";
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
            "-noreset", "-nolisten", "tcp", "-fbdir", directory_.Path().string(), "-screen", "0", screen};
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
        framebufferFile_ = directory_.Path() / "Xvfb_screen0";
        return;
    }
    throw std::runtime_error("no free X display number\n" + Log());
}

void XServer::StartWindowManager()
{
    // A home and configuration of its own, so that openbox runs with its
    // stock settings whatever the person running the tests has configured.
    const auto home = directory_.Path() / "home";
    std::filesystem::create_directories(home);
    ProcessOptions openbox;
    openbox.arguments = {"openbox", "--sm-disable"};
    openbox.environment = {{"DISPLAY", displayName_}, {"HOME", home.string()},
        {"XDG_CONFIG_HOME", (home / ".config").string()}, {"XDG_CACHE_HOME", (home / ".cache").string()},
        {"XDG_DATA_HOME", (home / ".local/share").string()}};
    openbox.stderrFile = directory_.Path() / "openbox.log";
    windowManager_ = std::make_unique<ChildProcess>(openbox);

    Display* display = display_.get();
    const Atom selection = XInternAtom(display, "WM_S0", False);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Window root = DefaultRootWindow(display);
    const bool running = WaitUntil(
        [&] {
            if (!windowManager_->IsRunning())
                return true;
            if (XGetSelectionOwner(display, selection) == None)
                return false;
            Atom type = None;
            int format = 0;
            unsigned long count = 0;
            unsigned long after = 0;
            unsigned char* data = nullptr;
            const bool present = XGetWindowProperty(display, root, check, 0, 1, False, XA_WINDOW, &type, &format,
                                     &count, &after, &data) == Success
                && count == 1;
            if (data != nullptr)
                XFree(data);
            return present;
        },
        StartTimeout, 5ms);
    if (!running || !windowManager_->IsRunning())
        throw std::runtime_error("openbox did not take over the screen within 10 s\n" + Log());
    if (!ProbeWindowManager(display))
        throw std::runtime_error("openbox does not manage new windows after 10 s\n" + Log());
}

// Openbox owns WM_S0 and announces itself well before it handles its first
// MapRequest, and a window mapped in between can stay unmapped for good
// (seen under ctest -j8: the program then hangs in SDL, which waits for its
// window to be mapped). So a throwaway window is mapped, again and again
// until openbox lists it in _NET_CLIENT_LIST, and destroyed, and the server
// is ready once openbox has let go of it.
bool XServer::ProbeWindowManager(XDisplay* display)
{
    const Window root = DefaultRootWindow(display);
    const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
    const auto listed = [&](Window window) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        bool found = false;
        if (XGetWindowProperty(display, root, clientList, 0, 4096, False, XA_WINDOW, &type, &format, &count, &after,
                &data) == Success
            && format == 32 && data != nullptr) {
            const auto* windows = reinterpret_cast<const unsigned long*>(data);
            for (unsigned long i = 0; i < count; ++i)
                found = found || windows[i] == window;
        }
        if (data != nullptr)
            XFree(data);
        return found;
    };

    const Window probe = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    XStoreName(display, probe, "tamsidor-e2e probe");
    auto lastMap = Clock::time_point{};
    const bool managed = WaitUntil(
        [&] {
            if (listed(probe))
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
    return managed && WaitUntil([&] { return !listed(probe); }, StartTimeout, 5ms);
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
    for (const char* name : {"xvfb.log", "openbox.log"}) {
        if (std::filesystem::exists(directory_.Path() / name))
            log += std::string("--- ") + name + "\n" + directory_.ReadFile(name);
    }
    return log;
}

}  // namespace e2e
