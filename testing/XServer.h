#pragma once

#include "ChildProcess.h"
#include "ScreenRect.h"
#include "TemporaryDirectory.h"
#include "XTypes.h"

#include <filesystem>
#include <memory>
#include <string>

namespace e2e {

struct XServerOptions {
    int width = 1280;
    int height = 1024;
    // Runs openbox on the server, as on a desktop.
    bool windowManager = true;
    // Xvfb draws the pointer's cursor into the framebuffer when it is shown;
    // hidden (the default), the framebuffer holds only what programs drew,
    // wherever the pointer is.
    bool showCursor = false;
};

// A private X server for one test: Xvfb on a display number of its own (so
// tests can run in parallel), optionally with openbox, and one Xlib
// connection for the harness. Xvfb runs with -noreset, so programs may come
// and go without the server resetting, and with -fbdir, which keeps the
// screen as a live XWD file that Screen reads. The destructor ends openbox
// and Xvfb and removes their files, also when the test failed.
class XServer {
public:
    explicit XServer(XServerOptions options = {});
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // The value for DISPLAY, e.g. ":104".
    const std::string& DisplayName() const { return displayName_; }
    XDisplay* Connection() const { return display_.get(); }
    int Width() const { return options_.width; }
    int Height() const { return options_.height; }
    Rect Bounds() const { return RectOfSize(0, 0, options_.width, options_.height); }
    bool HasWindowManager() const { return windowManager_ != nullptr; }
    const std::filesystem::path& FramebufferFile() const { return framebufferFile_; }
    // What Xvfb and openbox wrote to standard error, for failure messages.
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
    void StartWindowManager();
    static bool ProbeWindowManager(XDisplay* display);

    XServerOptions options_;
    TemporaryDirectory directory_;
    std::string displayName_;
    std::filesystem::path framebufferFile_;
    std::unique_ptr<ChildProcess> xvfb_;
    std::unique_ptr<XDisplay, ConnectionCloser> display_;
    std::unique_ptr<ChildProcess> windowManager_;
};

}  // namespace e2e
