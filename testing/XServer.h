#pragma once

#include "ChildProcess.h"
#include "ScreenRect.h"
#include "TemporaryDirectory.h"
#include "XTypes.h"

#include <filesystem>
#include <memory>
#include <string>

namespace e2e {

// The window managers a test can run, as Debian packages them: openbox
// and fluxbox follow the EWMH; twm predates it.
enum class WindowManager { Absent, Openbox, Fluxbox, Twm };

struct XServerOptions {
    int width = 1280;
    int height = 1024;
    // Runs a window manager on the server, as on a desktop.
    WindowManager windowManager = WindowManager::Openbox;
    // Leaves starting it to StartWindowManager(), as when a program was
    // there before the window manager.
    bool startWindowManagerLater = false;
    // How many screens the server has, each width x height, and the one
    // that DisplayName() names ("-screen 1" gives ":104.1"): the harness's
    // own connection, the window manager and Screen use that one.
    int screens = 1;
    int screen = 0;
    // Xvfb draws the pointer's cursor into the framebuffer when it is shown;
    // hidden (the default), the framebuffer holds only what programs drew,
    // wherever the pointer is.
    bool showCursor = false;
};

// A private X server for one test: Xvfb on a display number of its own (so
// tests can run in parallel), optionally with a window manager, and one Xlib
// connection for the harness. Xvfb runs with -noreset, so programs may come
// and go without the server resetting, and with -fbdir, which keeps the
// screen as a live XWD file that Screen reads. The destructor ends the
// window manager and Xvfb and removes their files, also when the test
// failed.
class XServer {
public:
    explicit XServer(XServerOptions options = {});
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // The value for DISPLAY, e.g. ":104" (":104.1" for screen 1).
    const std::string& DisplayName() const { return displayName_; }
    XDisplay* Connection() const { return display_.get(); }
    int Width() const { return options_.width; }
    int Height() const { return options_.height; }
    Rect Bounds() const { return RectOfSize(0, 0, options_.width, options_.height); }
    bool HasWindowManager() const { return windowManager_ != nullptr; }
    const std::filesystem::path& FramebufferFile() const { return framebufferFile_; }
    // Starts the window manager that the options name, if it is not yet
    // running, and returns once it manages new windows.
    void StartWindowManager();
    // What Xvfb and the window manager wrote to standard error, for
    // failure messages.
    std::string Log() const;

    // Ends Xvfb while programs are still connected to it, as when the
    // session they run in ends. The harness's own connection is closed
    // first (Xlib would end the test process on a broken one), so nothing
    // that uses Connection() (Input, WindowProperties) may be used after.
    // Xvfb is asked to end (SIGTERM), so it removes its lock and socket.
    void Shutdown();

private:
    struct ConnectionCloser {
        void operator()(XDisplay* display) const;
    };

    void StartXvfb();
    bool WaitForRedirect() const;
    bool ProbeWindowManager() const;

    XServerOptions options_;
    TemporaryDirectory directory_;
    std::string displayName_;
    std::filesystem::path framebufferFile_;
    std::unique_ptr<ChildProcess> xvfb_;
    std::unique_ptr<XDisplay, ConnectionCloser> display_;
    std::unique_ptr<ChildProcess> windowManager_;
};

}  // namespace e2e
