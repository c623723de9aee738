/*
 * Answers questions about a client window by asking the X server through Xlib on every call.
 * Property reads go through LongProperty, which yields an empty vector when the property is
 * missing, has another format or belongs to a window that is gone. Each accessor turns that into
 * nullopt, an empty result or false. ParentOf walks the window tree, both to find the frame and to
 * test focus. The three close methods finish with XSync, so the server has handled the request
 * before they return.
 */
#include "WindowProperties.h"

#include "XServer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace e2e {
namespace {

// A window property read as 32-bit items (Xlib hands them out as longs),
// up to 64 Ki of them: room for a 256 x 256 icon.
std::vector<unsigned long> LongProperty(Display* display, Window window, const char* name, Atom type)
{
    const Atom property = XInternAtom(display, name, False);
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    // The length is counted in 32-bit units, so up to 65536 items are read. Xlib returns format-32
    // items as an array of long, one item to each.
    if (XGetWindowProperty(display, window, property, 0, 1 << 16, False, type, &actualType, &format, &count, &after,
            &data) == Success
        && format == 32 && data != nullptr) {
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        values.assign(items, items + count);
    }
    // Freed whether or not it was used, since Xlib may hand back data in another format.
    if (data != nullptr)
        XFree(data);
    return values;
}

// Returns nullopt when the query fails, for example for a destroyed window. The root window's
// parent comes back as None. The list of children is not needed and is freed.
std::optional<Window> ParentOf(Display* display, Window window)
{
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0)
        return std::nullopt;
    if (children != nullptr)
        XFree(children);
    return parent;
}

}  // namespace

WindowProperties::WindowProperties(const XServer& server, XWindow client)
    : WindowProperties(server.Connection(), client)
{
}

WindowProperties::WindowProperties(XDisplay* display, XWindow client)
    : display_(display)
    , client_(client)
{
}

std::optional<Rect> WindowProperties::Geometry() const
{
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, client_, &attributes) == 0)
        return std::nullopt;
    int x = 0;
    int y = 0;
    Window child = None;
    // Translating the client's origin (0, 0) into root coordinates gives its position on the
    // screen, whatever frames lie in between.
    if (!XTranslateCoordinates(display_, client_, DefaultRootWindow(display_), 0, 0, &x, &y, &child))
        return std::nullopt;
    return RectOfSize(x, y, attributes.width, attributes.height);
}

std::optional<Rect> WindowProperties::WaitForGeometry(const Rect& expected, Clock::duration timeout) const
{
    std::optional<Rect> geometry;
    // The assignment inside the predicate keeps the last reading, so a mismatch at the timeout is
    // still returned.
    WaitUntil([&] { return (geometry = Geometry()) == expected; }, timeout);
    return geometry;
}

std::optional<Rect> WindowProperties::FrameGeometry() const
{
    const Window root = DefaultRootWindow(display_);
    Window topLevel = client_;
    for (;;) {
        // Climbs until the parent is the root; the window reached is the top-level frame, or the
        // client itself when it was never reparented.
        const auto parent = ParentOf(display_, topLevel);
        if (!parent)
            return std::nullopt;
        if (*parent == root || *parent == None)
            break;
        topLevel = *parent;
    }
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, topLevel, &attributes) == 0)
        return std::nullopt;
    const int border = attributes.border_width;
    // x and y are relative to the root, and width and height exclude the border: an 800-pixel-wide
    // frame with border 1 gives 802.
    return RectOfSize(attributes.x, attributes.y, attributes.width + 2 * border, attributes.height + 2 * border);
}

std::string WindowProperties::NameOf(XDisplay* display, XWindow window)
{
    XTextProperty text{};
    std::string name;
    if (XGetWMName(display, window, &text) != 0 && text.value != nullptr)
        name.assign(reinterpret_cast<const char*>(text.value), text.nitems);
    if (text.value != nullptr)
        XFree(text.value);
    return name;
}

std::string WindowProperties::Name() const
{
    return NameOf(display_, client_);
}

std::vector<std::string> WindowProperties::NetWmState() const
{
    std::vector<std::string> names;
    for (const unsigned long atom : LongProperty(display_, client_, "_NET_WM_STATE", XA_ATOM)) {
        // Each item is an atom id; its name is copied and freed, and an atom with no name is
        // skipped.
        char* name = XGetAtomName(display_, atom);
        if (name != nullptr) {
            names.emplace_back(name);
            XFree(name);
        }
    }
    return names;
}

std::optional<MotifWmHints> WindowProperties::MotifHints() const
{
    const auto values = LongProperty(display_, client_, "_MOTIF_WM_HINTS", AnyPropertyType);
    // Fewer than five items counts as no hints; the fourth item is converted to long.
    if (values.size() < 5)
        return std::nullopt;
    return MotifWmHints{values[0], values[1], values[2], static_cast<long>(values[3]), values[4]};
}

std::optional<std::array<long, 4>> WindowProperties::FrameExtents() const
{
    const auto values = LongProperty(display_, client_, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    // Anything but exactly four items counts as unset.
    if (values.size() != 4)
        return std::nullopt;
    return std::array<long, 4>{static_cast<long>(values[0]), static_cast<long>(values[1]),
        static_cast<long>(values[2]), static_cast<long>(values[3])};
}

std::vector<ArgbImage> WindowProperties::NetWmIcons() const
{
    // Each icon is its width, its height, then its pixels, one to an item.
    const auto values = LongProperty(display_, client_, "_NET_WM_ICON", XA_CARDINAL);
    std::vector<ArgbImage> icons;
    std::size_t at = 0;
    // Items 5, 5 and 4 pixels give one icon. The fifth pixel is missing, so the loop stops and
    // that icon is left out. Each item keeps only its low 32 bits.
    while (values.size() - at >= 2) {
        ArgbImage icon;
        icon.width = static_cast<int>(values[at]);
        icon.height = static_cast<int>(values[at + 1]);
        const std::size_t count = values[at] * values[at + 1];
        at += 2;
        if (values.size() - at < count)
            break;
        for (std::size_t i = 0; i < count; ++i)
            icon.pixels.push_back(static_cast<std::uint32_t>(values[at + i]));
        at += count;
        icons.push_back(std::move(icon));
    }
    return icons;
}

std::optional<pid_t> WindowProperties::Pid() const
{
    const auto values = LongProperty(display_, client_, "_NET_WM_PID", XA_CARDINAL);
    // Anything but exactly one item counts as unset.
    if (values.size() != 1)
        return std::nullopt;
    return static_cast<pid_t>(values[0]);
}

bool WindowProperties::IsShown() const
{
    XWindowAttributes attributes{};
    // IsViewable means the window is mapped and so are all its ancestors; a failed query gives
    // false.
    return XGetWindowAttributes(display_, client_, &attributes) != 0 && attributes.map_state == IsViewable;
}

bool WindowProperties::HasInputFocus() const
{
    Window focus = None;
    int revertTo = 0;
    // Focus may be on a window inside the client, so the loop climbs from the focus window until
    // it meets the client or leaves the tree.
    XGetInputFocus(display_, &focus, &revertTo);
    const Window root = DefaultRootWindow(display_);
    // PointerRoot (1) and None (0) are no windows.
    while (focus != None && focus != PointerRoot && focus != root) {
        if (focus == client_)
            return true;
        const auto parent = ParentOf(display_, focus);
        if (!parent)
            return false;
        focus = *parent;
    }
    return false;
}

bool WindowProperties::IsActive() const
{
    const auto values = LongProperty(display_, DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    // Only a list of exactly one window, naming the client, counts.
    return values.size() == 1 && values[0] == client_;
}

void WindowProperties::RequestClose() const
{
    const Window root = DefaultRootWindow(display_);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = client_;
    event.xclient.message_type = XInternAtom(display_, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2;  // source: a pager or taskbar, i.e. the user
    // Sent to the root with the substructure masks, so the window manager, which selects
    // SubstructureRedirect on the root, receives it.
    XSendEvent(display_, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display_, False);
}

void WindowProperties::SendDeleteWindow() const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = client_;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask, XSendEvent delivers to the client that created the window.
    XSendEvent(display_, client_, False, NoEventMask, &event);
    XSync(display_, False);
}

void WindowProperties::Destroy() const
{
    XDestroyWindow(display_, client_);
    // XSync waits until the server has destroyed the window before returning.
    XSync(display_, False);
}

}  // namespace e2e
