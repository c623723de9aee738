/*
 * Drives fake pointer motion over a display connection of its own: the constructor connects or
 * throws, Send queues random motion events inside the area and flushes them, and Sync waits for
 * the server to handle them.
 */
#include "PointerStorm.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <stdexcept>

namespace stress {

PointerStorm::PointerStorm(const std::string& displayName, e2e::Rect area, std::uint32_t seed)
    : display_(XOpenDisplay(displayName.c_str()))
    , area_(area)
    , random_(seed)
{
    if (display_ == nullptr)
        throw std::runtime_error("PointerStorm: cannot connect to " + displayName);
}

PointerStorm::~PointerStorm()
{
    XCloseDisplay(display_);
}

void PointerStorm::Send(int count)
{
    // The top end is right - 1 because the area's right edge is exclusive. For example, the storm
    // area 104..1176 gives x from 104 to 1175.
    std::uniform_int_distribution<int> across(area_.left, area_.right - 1);
    std::uniform_int_distribution<int> down(area_.top, area_.bottom - 1);
    for (int i = 0; i < count; ++i) {
        const int x = across(random_);
        const int y = down(random_);
        XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
    }
    // There is one flush per batch, not per event, so no round trip paces the motions. Sent counts
    // events as queued, not as handled.
    XFlush(display_);
    sent_ += count;
}

void PointerStorm::Sync()
{
    XSync(display_, False);
}

}  // namespace stress
