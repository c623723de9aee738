#include "X11Window.h"

#include "X11Errors.h"
#include "X11PointerTraffic.h"

// Kept apart from the rest of the backend, like X11Errors.cpp: Xlib's
// header defines macros (Status, None, ...) that clash with the toolkit's
// names.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include <optional>

namespace toolkit {

namespace {

struct X11Handle {
    Display* display = nullptr;
    Window window = 0;
};

X11Handle HandleOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return {};
    return {info.info.x11.display, info.info.x11.window};
}

// The window manager hints that Motif defined and every common window
// manager reads: which functions a window offers and which decorations it
// wants.
constexpr unsigned long MotifFunctions = 1ul << 0;
constexpr unsigned long MotifDecorations = 1ul << 1;
constexpr unsigned long MotifFunctionClose = 1ul << 5;

// The one window named in a root window property; nullopt when unset.
std::optional<Window> RootWindowProperty(Display* display, const char* name)
{
    const Atom property = XInternAtom(display, name, True);
    if (property == None)
        return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::optional<Window> value;
    if (XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1, False, XA_WINDOW, &type, &format,
            &count, &after, &data) == Success
        && format == 32 && count == 1)
        value = *reinterpret_cast<const unsigned long*>(data);
    if (data != nullptr)
        XFree(data);
    return value;
}

// A window manager is running that predates the EWMH (twm): it takes
// over the placing of windows but has no _NET_SUPPORTING_WM_CHECK, and it
// frames every window it manages, whatever the window asks for.
bool HasFramingOnlyWindowManager(Display* display)
{
    XWindowAttributes rootAttributes;
    return XGetWindowAttributes(display, DefaultRootWindow(display), &rootAttributes) != 0
        && (rootAttributes.all_event_masks & SubstructureRedirectMask) != 0
        && !RootWindowProperty(display, "_NET_SUPPORTING_WM_CHECK");
}

}  // namespace

void PrepareX11Window(SDL_Window* window)
{
    const X11Handle x11 = HandleOf(window);
    if (x11.display == nullptr)
        return;
    SetOwnX11Window(x11.window);
    // SDL writes the hints only when some client has already made their
    // atom; otherwise it marks the window transient for the root window,
    // which twm ignores and which makes the window a dialogue of nothing
    // for others. Neither moving, resizing, minimising nor maximising fits
    // a window with no border or caption bar that stays centred; closing
    // does, as the window manager's close (Alt+F4, a pager) ends the
    // program like a double-click.
    const Atom hintsAtom = XInternAtom(x11.display, "_MOTIF_WM_HINTS", False);
    const long hints[5] = {static_cast<long>(MotifFunctions | MotifDecorations),
        static_cast<long>(MotifFunctionClose), 0, 0, 0};
    XChangeProperty(x11.display, x11.window, hintsAtom, hintsAtom, 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(hints), 5);
    Window transientFor = 0;
    if (XGetTransientForHint(x11.display, x11.window, &transientFor) != 0
        && transientFor == DefaultRootWindow(x11.display))
        XDeleteProperty(x11.display, x11.window, XA_WM_TRANSIENT_FOR);
    // Such a manager would add a caption bar and move the window by its
    // height; the window places itself instead, and takes the focus itself
    // as it does anyway.
    if (HasFramingOnlyWindowManager(x11.display)) {
        XSetWindowAttributes attributes;
        attributes.override_redirect = True;
        XChangeWindowAttributes(x11.display, x11.window, CWOverrideRedirect, &attributes);
    }
}

bool LightenPointerTraffic(SDL_Window* window)
{
    const X11Handle handle = HandleOf(window);
    if (handle.display == nullptr)
        return false;
    LightenPointerTrafficOf(handle.display, handle.window);
    // SDL reports each X event it handles, so that the pointer events held
    // behind a stand-in go out in their place.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return true;
}

bool IsPointerStandIn(const SDL_Event& native)
{
    return native.type == SDL_SYSWMEVENT && native.syswm.msg != nullptr && native.syswm.msg->subsystem == SDL_SYSWM_X11
        && IsPointerStandIn(native.syswm.msg->msg.x11.event);
}

bool IsWindowViewable(SDL_Window* window)
{
    const X11Handle x11 = HandleOf(window);
    if (x11.display == nullptr)
        return true;
    XWindowAttributes attributes;
    return XGetWindowAttributes(x11.display, x11.window, &attributes) != 0 && attributes.map_state == IsViewable;
}

bool IsNothingActive(SDL_Window* window)
{
    const X11Handle x11 = HandleOf(window);
    if (x11.display == nullptr)
        return false;
    if (RootWindowProperty(x11.display, "_NET_SUPPORTING_WM_CHECK"))
        return RootWindowProperty(x11.display, "_NET_ACTIVE_WINDOW").value_or(None) == None;
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(x11.display, &focus, &revertTo);
    return focus == None || focus == PointerRoot;
}

}  // namespace toolkit
