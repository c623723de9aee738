#pragma once

#include "Event.h"

#include <cstddef>
#include <functional>

struct _XDisplay;
union _XEvent;

namespace toolkit {

// The X side of LightenPointerTraffic (X11Window.h), for the window
// `window` of `display`: from then on the window's pointer events reach
// the toolkit through HandOverPointerEvents, not through SDL's events.
// One window of one display.
void LightenPointerTrafficOf(_XDisplay* display, unsigned long window);

// Whether `event` is the stand-in that SDL sees for one stretch of the
// window's pointer events (see X11PointerTraffic.cpp).
bool IsPointerStandIn(const _XEvent& event);

// Gives `post`, in the order X sent them, the pointer events held behind
// every stand-in that SDL has taken: with `standInTaken`, one more than
// before; and all of them once Xlib's queue is empty. Returns how many it
// gave.
std::size_t HandOverPointerEvents(bool standInTaken, const std::function<void(const Event&)>& post);

}  // namespace toolkit
