#pragma once

#include <string>

namespace toolkit {

// Why no connection can be made to the X display `name`, in a few words
// for a one-line report ("no X server is running there", "the X server
// refused the connection: <its reason>", "too many open files", ...);
// empty when a connection can be made after all. Tries once, with its
// own short-lived connection.
std::string WhyX11DisplayFails(const char* name);

// The screen that the X display name `name` names (":0.1": 1); 0 when it
// names none or is no display name.
int X11ScreenNamed(const char* name);

}  // namespace toolkit
