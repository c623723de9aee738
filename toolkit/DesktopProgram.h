#pragma once

#include "FormLayout.h"
#include "Toolkit.h"

#include <functional>

namespace toolkit {

// The outermost frame of a program on the desktop: opens the display,
// creates the form's window from `layout`, runs `body` with the toolkit,
// and turns the ways a program ends into its exit status (RunToExitStatus).
// A run-time error that reaches it is reported on stderr and in a message
// box; nothing below installs a handler for it. Each window-system
// backend gives its own; the SDL one also ends the program on SIGINT and
// SIGTERM from any of these steps (QuitSignals.h).
int RunDesktopProgram(const char* programName, const FormLayout& layout, const std::function<void(Toolkit&)>& body);

}  // namespace toolkit
