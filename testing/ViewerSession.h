#pragma once

#include "Input.h"
#include "Point.h"
#include "ProgramProcess.h"
#include "Screen.h"
#include "ScreenRect.h"
#include "WindowProperties.h"
#include "XServer.h"

#include <filesystem>
#include <optional>
#include <string>

namespace e2e {

struct ViewerSessionOptions {
    XServerOptions server;
    ProgramOptions program;
    std::string windowName = "Double Click to Quit";
    // Where the pointer rests when the program starts. Xvfb starts it at
    // the screen's centre, inside a centred window, so the program would
    // see it there from the first moment; nullopt leaves it so.
    std::optional<Point> pointerStart;
    Clock::duration windowTimeout = 10s;
};

// The usual start of an end-to-end test: a private X server (with openbox
// unless told otherwise), the program running on it, and its window on
// screen. Throws, with the program's standard error and the server's log in
// the message, when the window does not appear. Members are built in the
// order listed and torn down in reverse: the program ends before the server.
struct ViewerSession {
    ViewerSession(const std::filesystem::path& executable, ViewerSessionOptions options = {});

    XServer server;
    Screen screen;
    Input input;
    ProgramProcess program;
    WindowProperties window;
    // The client area when the window was found.
    Rect windowArea;
};

}  // namespace e2e
