/*
 * Reads the pointer's cursor from the X server through XFixes and copies the picture and hot spot
 * into a CursorImage. OfFontShape gets a font cursor to compare against: it maps a small
 * override-redirect window carrying that cursor, moves the pointer to the window's middle, reads
 * the current cursor, then destroys the window and the cursor. The constructor throws when the
 * server lacks XFixes.
 */
#include "Cursors.h"

#include "Input.h"
#include "XServer.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <stdexcept>

namespace e2e {
namespace {

constexpr int ProbeSize = 64;

}  // namespace

std::ostream& operator<<(std::ostream& out, const CursorImage& cursor)
{
    return out << "hot spot " << cursor.hotSpot << ", " << cursor.image;
}

Cursors::Cursors(const XServer& server)
    : display_(server.Connection())
{
    int eventBase = 0;
    int errorBase = 0;
    if (!XFixesQueryExtension(display_, &eventBase, &errorBase))
        throw std::runtime_error("the X server has no XFIXES extension");
    // A client sees cursor images only once it has said which version of
    // the extension it speaks.
    int major = 4;
    int minor = 0;
    // major and minor go in as the version asked for and come back as the version the server
    // agrees to.
    XFixesQueryVersion(display_, &major, &minor);
}

std::optional<CursorImage> Cursors::Current() const
{
    XFixesCursorImage* shown = XFixesGetCursorImage(display_);
    if (shown == nullptr)
        return std::nullopt;
    CursorImage cursor;
    cursor.image.width = shown->width;
    cursor.image.height = shown->height;
    cursor.hotSpot = {shown->xhot, shown->yhot};
    // Xlib hands the 32-bit pixels out as longs.
    const std::size_t count = std::size_t{shown->width} * std::size_t{shown->height};
    cursor.image.pixels.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        cursor.image.pixels.push_back(static_cast<std::uint32_t>(shown->pixels[i]));
    // The reply is freed only after its pixels are copied; the returned CursorImage owns its own
    // vector.
    XFree(shown);
    return cursor;
}

std::optional<CursorImage> Cursors::OfFontShape(FontCursor shape, Point where, Input& input) const
{
    const Window root = DefaultRootWindow(display_);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    const Cursor cursor = XCreateFontCursor(display_, static_cast<unsigned>(shape));
    attributes.cursor = cursor;
    const Window probe = XCreateWindow(display_, root, where.x, where.y, ProbeSize, ProbeSize, 0, CopyFromParent,
        InputOutput, CopyFromParent, CWOverrideRedirect | CWCursor, &attributes);
    XMapRaised(display_, probe);
    // The sync makes sure the window and its cursor are mapped before the pointer moves onto it,
    // so that Current() sees the probe's cursor.
    XSync(display_, False);
    input.MoveTo(where.x + ProbeSize / 2, where.y + ProbeSize / 2);
    const auto seen = Current();
    XDestroyWindow(display_, probe);
    XFreeCursor(display_, cursor);
    XSync(display_, False);
    return seen;
}

}  // namespace e2e
