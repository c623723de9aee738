#pragma once

#include "ArgbImage.h"
#include "MotifWmHints.h"
#include "Poll.h"
#include "ScreenRect.h"
#include "XTypes.h"

#include <array>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace e2e {

class XServer;

// What the X server and the window manager know about a program's
// top-level (client) window, asked afresh on every call. A query about a
// window that no longer exists comes back empty (nullopt, empty string,
// false) rather than ending the test.
class WindowProperties {
public:
    WindowProperties(const XServer& server, XWindow client);
    WindowProperties(XDisplay* display, XWindow client);

    XWindow Id() const { return client_; }

    // The client area on the screen (inside any frame), from
    // XTranslateCoordinates and the window's size.
    std::optional<Rect> Geometry() const;
    // Geometry() once it is `expected`, or as it was when `timeout` ran
    // out: a window manager may still be placing a window just after it is
    // mapped.
    std::optional<Rect> WaitForGeometry(const Rect& expected, Clock::duration timeout) const;
    // The outer rectangle of the top-level window that holds the client:
    // the window manager's frame (borders included), or the client itself
    // when no window manager reparented it.
    std::optional<Rect> FrameGeometry() const;
    // WM_NAME as stored (its bytes; a plain ASCII title reads the same in
    // every encoding); empty when unset.
    std::string Name() const;
    // The atoms in _NET_WM_STATE, by name.
    std::vector<std::string> NetWmState() const;
    std::optional<MotifWmHints> MotifHints() const;
    // _NET_FRAME_EXTENTS: left, right, top, bottom.
    std::optional<std::array<long, 4>> FrameExtents() const;
    std::optional<pid_t> Pid() const;  // _NET_WM_PID
    // _NET_WM_ICON: the icons the program gave the window manager.
    std::vector<ArgbImage> NetWmIcons() const;
    bool IsShown() const;  // mapped, and so are all its ancestors

    // Keyboard focus is on the client or a window inside it.
    bool HasInputFocus() const;
    // The window manager names the client in _NET_ACTIVE_WINDOW.
    bool IsActive() const;

    // Asks to close the window the way a taskbar or pager does: a
    // _NET_CLOSE_WINDOW message to the root window, which the window
    // manager turns into WM_DELETE_WINDOW. Needs a window manager.
    void RequestClose() const;
    // Sends WM_DELETE_WINDOW to the client directly, as a window manager
    // does when its close button is pressed.
    void SendDeleteWindow() const;
    // Destroys the window from this other client, as `xdotool windowclose`
    // does.
    void Destroy() const;

    static std::string NameOf(XDisplay* display, XWindow window);

private:
    XDisplay* display_;
    XWindow client_;
};

}  // namespace e2e
