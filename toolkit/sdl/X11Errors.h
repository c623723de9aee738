#pragma once

namespace toolkit {

// Takes over Xlib's handlers for the X server's complaints, whose default
// is a multi-line dump and an exit. Losing the connection, or the window
// being destroyed by another client, ends the program with one line of its
// own on stderr and status 1; Xlib gives no way back from either, so the
// program ends there without unwinding. A failed request that the program
// can do without (focus, raising, a window property) is passed over. Set
// before the display is opened, so that SDL's own handler, which it puts in
// front while the display is open, hands errors on to these.
void InstallX11ErrorHandlers(const char* programName);

// The X window that the program shows (0: none). An error saying that it no
// longer exists means someone else destroyed it.
void SetOwnX11Window(unsigned long window);

}  // namespace toolkit
