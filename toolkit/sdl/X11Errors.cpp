#include "X11Errors.h"

// Kept apart from the rest of the backend: Xlib's header defines macros
// (Status, None, ...) that clash with the toolkit's names.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <cstdio>
#include <unistd.h>

namespace toolkit {

namespace {

const char* reportedName = "program";
unsigned long ownWindow = 0;

[[noreturn]] void EndWith(const char* message, const char* detail)
{
    std::fprintf(stderr, "%s: %s%s\n", reportedName, message, detail);
    std::fflush(stderr);
    _exit(1);
}

int OnLostDisplay(Display* display)
{
    EndWith("lost the connection to the display ", DisplayString(display));
}

// Requests whose failure leaves the program working as before: the focus
// and raising are asked for again until the window is active, and a
// property is a wish to the window manager. A focus request can fail for a
// window that the window manager has not yet made viewable.
bool CanDoWithout(unsigned char requestCode)
{
    switch (requestCode) {
    case X_SetInputFocus:
    case X_ConfigureWindow:
    case X_ChangeProperty:
    case X_DeleteProperty:
    case X_SendEvent:
        return true;
    default:
        return false;
    }
}

int OnRequestError(Display* display, XErrorEvent* error)
{
    const bool windowGone = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (windowGone && ownWindow != 0 && error->resourceid == ownWindow)
        EndWith("the window was destroyed by another program", "");
    // Any other window that is gone was one that SDL replaced, or a window
    // manager's frame: nothing the program still uses.
    if (windowGone || CanDoWithout(error->request_code))
        return 0;
    char text[160];
    XGetErrorText(display, error->error_code, text, sizeof text);
    char detail[200];
    std::snprintf(detail, sizeof detail, "%s (request %d)", text, error->request_code);
    EndWith("the display refused a request: ", detail);
}

}  // namespace

void InstallX11ErrorHandlers(const char* programName)
{
    reportedName = programName;
    XSetIOErrorHandler(OnLostDisplay);
    XSetErrorHandler(OnRequestError);
}

void SetOwnX11Window(unsigned long window)
{
    ownWindow = window;
}

}  // namespace toolkit
