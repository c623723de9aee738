#include "LostDisplay.h"

// Kept apart from the rest of the backend: Xlib's header defines macros
// (Status, None, ...) that clash with the toolkit's names.
#include <X11/Xlib.h>

#include <cstdio>
#include <unistd.h>

namespace toolkit {

namespace {

const char* reportedName = "program";

int OnLostDisplay(Display* display)
{
    std::fprintf(stderr, "%s: lost the connection to the display %s\n", reportedName, DisplayString(display));
    std::fflush(stderr);
    _exit(1);
}

}  // namespace

void ReportLostDisplay(const char* programName)
{
    reportedName = programName;
    XSetIOErrorHandler(OnLostDisplay);
}

}  // namespace toolkit
