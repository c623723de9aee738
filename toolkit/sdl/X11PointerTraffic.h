#pragma once

struct _XDisplay;

namespace toolkit {

// The X side of LightenPointerTraffic (X11Window.h), for the window
// `window` of `display`.
void LightenPointerTrafficOf(_XDisplay* display, unsigned long window);

}  // namespace toolkit
