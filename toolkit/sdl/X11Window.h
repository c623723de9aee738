#pragma once

struct SDL_Window;
union SDL_Event;

namespace toolkit {

// What the backend asks of X for its window beyond what SDL does. On any
// other window system these do nothing and report what SDL alone gives.

// Before the window is first mapped: asks every window manager, also one
// that starts later, for no border and no caption bar, and for closing as
// the one thing it may do to the window; and marks the window as the
// program's own for the error handlers (X11Errors.h).
void PrepareX11Window(SDL_Window* window);

// Keeps what the X server sends about the pointer to what the program can
// handle faster than any client can make the server send it, so that a
// flood of motion never piles up in the program's memory. The window's X
// window must be the final one (its surface made). From then on the
// window's pointer-moves and leaves reach the toolkit through
// HandOverPointerEvents (X11PointerTraffic.h), which gives them in their
// place among SDL's events when SDL reports a stand-in; SDL's own
// pointer-motion and leave events are then to be ignored. False, and
// nothing changed, when the window is not an X window.
bool LightenPointerTraffic(SDL_Window* window);

// SDL's report that it has taken a stand-in for the window's pointer
// events.
bool IsPointerStandIn(const SDL_Event& native);

// Mapped, and so is every ancestor (a window manager's frame included):
// only then does the server accept the input focus for it.
bool IsWindowViewable(SDL_Window* window);

// No window has the focus: none is active by the window manager's account
// (when one that keeps such an account runs), or the input focus is
// nowhere.
bool IsNothingActive(SDL_Window* window);

}  // namespace toolkit
