#include "X11PointerTraffic.h"


#include <cstdint>
#include <deque>

// Kept apart from the rest of the backend, like X11Errors.cpp: Xlib's
// header defines macros (Status, None, ...) that clash with the toolkit's
// names. Xlibint.h gives the hook into how Xlib reads events, and its
// event queue; it also defines min and max, so it comes last.
#include <X11/Xlibint.h>
#include <X11/extensions/XInput2.h>

namespace toolkit {

namespace {

// Everything that Xlib reads goes into its event queue, whose memory it
// never gives back, and Xlib reads all the server has sent whenever it
// looks (also while it waits for a reply), far faster than SDL turns each
// event into its own. So under a flood of pointer motion the queue, and
// the program, grew by some thousands of entries of 200 bytes a burst.
//
// The window's motions and crossings are therefore taken out as Xlib reads
// them, and held here in 16 bytes each. Xlib's queue keeps one motion
// for each stretch of them that no other event interrupts: the stand-in.
// When SDL takes a stand-in (it reports each X event it handles), the
// stretch's events go to the toolkit's queue, in their place among the
// other events. The stand-in carries the stretch's last position, so SDL's
// own idea of the pointer (for counting the clicks of a double-click, and
// for the window the pointer is in) is the same as if it had seen each of
// them.

using WireToEvent = Bool (*)(Display*, XEvent*, xEvent*);

WireToEvent convertMotion = nullptr;
WireToEvent convertEnter = nullptr;
WireToEvent convertLeave = nullptr;
Display* ownDisplay = nullptr;
Window ownWindow = 0;

struct HeldEvent {
    std::uint64_t standIn;  // the number of the stand-in it waits behind
    std::int16_t x;
    std::int16_t y;
    bool leave;
    std::uint8_t buttons;
    std::uint8_t modifiers;
};

std::deque<HeldEvent> held;
std::uint64_t standInsQueued = 0;
std::uint64_t standInsTaken = 0;
// The latest stand-in while it is still the last entry of Xlib's queue:
// its entry, and the number Xlib gave it (an entry is reused once taken).
XEvent* openStandIn = nullptr;
unsigned long openStandInSerial = 0;

std::uint8_t ButtonsOf(unsigned state)
{
    std::uint8_t buttons = 0;
    if (state & Button1Mask)
        buttons |= Buttons::Left;
    if (state & Button3Mask)
        buttons |= Buttons::Right;
    if (state & Button2Mask)
        buttons |= Buttons::Middle;
    return buttons;
}

std::uint8_t ModifiersOf(unsigned state)
{
    std::uint8_t modifiers = 0;
    if (state & ShiftMask)
        modifiers |= Modifiers::Shift;
    if (state & ControlMask)
        modifiers |= Modifiers::Control;
    if (state & Mod1Mask)
        modifiers |= Modifiers::Alt;
    return modifiers;
}

// A crossing becomes a motion for SDL: at the point of entry, or outside
// the window for leaving, which SDL turns into the window's enter and
// leave without asking the server anything. (For a crossing SDL would
// make round trips: pointer and keyboard grabs released, each with a sync.)
void MakeStandIn(XEvent& standIn, const XEvent& from, const HeldEvent& last)
{
    if (from.type == MotionNotify) {
        standIn.xmotion = from.xmotion;
    } else {
        const XCrossingEvent& crossing = from.xcrossing;
        XMotionEvent motion{};
        motion.type = MotionNotify;
        motion.serial = crossing.serial;
        motion.send_event = crossing.send_event;
        motion.display = crossing.display;
        motion.window = crossing.window;
        motion.root = crossing.root;
        motion.subwindow = crossing.subwindow;
        motion.time = crossing.time;
        motion.x_root = crossing.x_root;
        motion.y_root = crossing.y_root;
        motion.state = crossing.state;
        motion.is_hint = NotifyNormal;
        motion.same_screen = crossing.same_screen;
        standIn.xmotion = motion;
    }
    standIn.xmotion.x = last.leave ? -1 : last.x;
    standIn.xmotion.y = last.leave ? -1 : last.y;
}

Bool TakePointerEvent(Display* display, XEvent* event, xEvent* wire, WireToEvent convert)
{
    const Bool keep = convert(display, event, wire);
    if (!keep || event->xany.window != ownWindow)
        return keep;
    HeldEvent taken{};
    if (event->type == MotionNotify) {
        taken.x = static_cast<std::int16_t>(event->xmotion.x);
        taken.y = static_cast<std::int16_t>(event->xmotion.y);
        taken.buttons = ButtonsOf(event->xmotion.state);
        taken.modifiers = ModifiersOf(event->xmotion.state);
    } else {
        // Crossings of a grab (a window manager's, say) are SDL's to see:
        // the pointer has not moved.
        if (event->xcrossing.mode != NotifyNormal)
            return keep;
        taken.leave = event->type == LeaveNotify;
        taken.x = static_cast<std::int16_t>(event->xcrossing.x);
        taken.y = static_cast<std::int16_t>(event->xcrossing.y);
        taken.buttons = ButtonsOf(event->xcrossing.state);
        taken.modifiers = ModifiersOf(event->xcrossing.state);
    }
    // Xlib hands the converter the entry it will queue: it is queued when
    // the converter keeps it, and numbered next.
    const bool stretchGoesOn = display->tail != nullptr && &display->tail->event == openStandIn
        && display->tail->qserial_num == openStandInSerial;
    if (!stretchGoesOn) {
        ++standInsQueued;
        openStandIn = event;
        openStandInSerial = display->next_event_serial_num;
    }
    taken.standIn = standInsQueued;
    held.push_back(taken);
    MakeStandIn(*openStandIn, *event, taken);
    return stretchGoesOn ? False : True;
}

Bool TakeMotion(Display* display, XEvent* event, xEvent* wire)
{
    return TakePointerEvent(display, event, wire, convertMotion);
}

Bool TakeEnter(Display* display, XEvent* event, xEvent* wire)
{
    return TakePointerEvent(display, event, wire, convertEnter);
}

Bool TakeLeave(Display* display, XEvent* event, xEvent* wire)
{
    return TakePointerEvent(display, event, wire, convertLeave);
}

Event ToolkitEventOf(const HeldEvent& event)
{
    Event toolkitEvent;
    toolkitEvent.kind = event.leave ? Event::Kind::PointerLeave : Event::Kind::PointerMove;
    if (!event.leave) {
        toolkitEvent.x = event.x;
        toolkitEvent.y = event.y;
    }
    toolkitEvent.buttons = event.buttons;
    toolkitEvent.modifiers = event.modifiers;
    return toolkitEvent;
}

// Each entry brings the keyboard's state (KeymapNotify), which SDL
// reconciles with four round trips. The program takes no keys.
void StopKeymapNotify(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes))
        XSelectInput(display, window, attributes.your_event_mask & ~KeymapStateMask);
}

// SDL selects XInput2's raw motion on the root window (for a relative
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
    ownDisplay = display;
    ownWindow = window;
    convertMotion = XESetWireToEvent(display, MotionNotify, TakeMotion);
    convertEnter = XESetWireToEvent(display, EnterNotify, TakeEnter);
    convertLeave = XESetWireToEvent(display, LeaveNotify, TakeLeave);
    StopKeymapNotify(display, window);
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    if (XQueryExtension(display, "XInputExtension", &opcode, &firstEvent, &firstError)) {
        Unselect(display, DefaultRootWindow(display), XI_RawMotion);
        Unselect(display, window, XI_Motion);
    }
}

bool IsPointerStandIn(const XEvent& event)
{
    return event.type == MotionNotify && event.xmotion.window == ownWindow && ownWindow != 0;
}

std::size_t HandOverPointerEvents(bool standInTaken, const std::function<void(const Event&)>& post)
{
    if (ownDisplay == nullptr)
        return 0;
    if (standInTaken && standInsTaken != standInsQueued)
        ++standInsTaken;
    // With nothing left in Xlib's queue, SDL has taken every stand-in.
    if (ownDisplay->head == nullptr)
        standInsTaken = standInsQueued;
    std::size_t count = 0;
    while (!held.empty() && held.front().standIn <= standInsTaken) {
        post(ToolkitEventOf(held.front()));
        held.pop_front();
        ++count;
    }
    return count;
}

}  // namespace toolkit
