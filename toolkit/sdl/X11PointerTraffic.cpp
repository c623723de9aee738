#include "X11PointerTraffic.h"

// Kept apart from the rest of the backend, like X11Errors.cpp: Xlib's
// header defines macros (Status, None, ...) that clash with the toolkit's
// names. Xlibint.h gives the hook into how Xlib reads events.
#include <X11/Xlibint.h>
#include <X11/extensions/XInput2.h>

namespace toolkit {

namespace {

// Whatever Xlib reads while it waits for a reply to a request goes into
// its event queue, whose memory it never gives back. So under a flood of
// pointer motion, everything that makes the program slower than the server
// lets the backlog, and the program, grow without end. Three things did:

using WireToEvent = Bool (*)(Display*, XEvent*, xEvent*);

WireToEvent convertEnter = nullptr;
WireToEvent convertLeave = nullptr;
Window crossedWindow = 0;

// 1. SDL answers every crossing of the window's edge with round trips
// (pointer and keyboard grabs released, each with a sync). Crossings reach
// SDL as plain motions instead: one at the point of entry, and one outside
// the window for leaving, which SDL turns into the window's enter and
// leave events without asking the server anything.
Bool CrossingAsMotion(Display* display, XEvent* event, xEvent* wire, WireToEvent convert)
{
    const Bool keep = convert(display, event, wire);
    const XCrossingEvent crossing = event->xcrossing;
    if (!keep || crossing.window != crossedWindow || crossing.mode != NotifyNormal)
        return keep;
    const bool leaving = crossing.type == LeaveNotify;
    XMotionEvent motion{};
    motion.type = MotionNotify;
    motion.serial = crossing.serial;
    motion.send_event = crossing.send_event;
    motion.display = crossing.display;
    motion.window = crossing.window;
    motion.root = crossing.root;
    motion.subwindow = crossing.subwindow;
    motion.time = crossing.time;
    motion.x = leaving ? -1 : crossing.x;
    motion.y = leaving ? -1 : crossing.y;
    motion.x_root = crossing.x_root;
    motion.y_root = crossing.y_root;
    motion.state = crossing.state;
    motion.is_hint = NotifyNormal;
    motion.same_screen = crossing.same_screen;
    event->xmotion = motion;
    return keep;
}

Bool EnterAsMotion(Display* display, XEvent* event, xEvent* wire)
{
    return CrossingAsMotion(display, event, wire, convertEnter);
}

Bool LeaveAsMotion(Display* display, XEvent* event, xEvent* wire)
{
    return CrossingAsMotion(display, event, wire, convertLeave);
}

// 2. Each entry also brings the keyboard's state (KeymapNotify), which SDL
// reconciles with four more round trips. The program takes no keys.
void StopKeymapNotify(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes))
        XSelectInput(display, window, attributes.your_event_mask & ~KeymapStateMask);
}

// 3. SDL selects XInput2's raw motion on the root window (for a relative
// mouse mode the program never uses) and XInput2 motion on the window:
// two generic events a motion, each costlier to read than the core
// motion event that the server sends in their place.
void Unselect(Display* display, Window window, int type)
{
    int count = 0;
    XIEventMask* masks = XIGetSelectedEvents(display, window, &count);
    if (masks == nullptr)
        return;
    for (int i = 0; i < count; ++i)
        if (masks[i].mask_len > type / 8)
            masks[i].mask[type / 8] = static_cast<unsigned char>(masks[i].mask[type / 8] & ~(1u << (type % 8)));
    XISelectEvents(display, window, masks, count);
    XFree(masks);
}

}  // namespace

void LightenPointerTrafficOf(Display* display, Window window)
{
    crossedWindow = window;
    convertEnter = XESetWireToEvent(display, EnterNotify, EnterAsMotion);
    convertLeave = XESetWireToEvent(display, LeaveNotify, LeaveAsMotion);
    StopKeymapNotify(display, window);
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    if (XQueryExtension(display, "XInputExtension", &opcode, &firstEvent, &firstError)) {
        Unselect(display, DefaultRootWindow(display), XI_RawMotion);
        Unselect(display, window, XI_Motion);
    }
}

}  // namespace toolkit
