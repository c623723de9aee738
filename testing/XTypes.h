#pragma once

// The few Xlib types that the harness's headers hand out, declared here so
// that a test need not include <X11/Xlib.h>: that header defines macros such
// as Status, Bool, None and Success, and a global type named Screen, which
// collide with ordinary C++ names.
struct _XDisplay;

namespace e2e {

using XDisplay = ::_XDisplay;       // Xlib's Display
using XWindow = unsigned long;      // Xlib's Window (an XID)

}  // namespace e2e
