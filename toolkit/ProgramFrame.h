#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace toolkit {

// A program that cannot start at all, such as one without a display. It is
// told to the user in one line, with nothing else to show it on.
class StartupFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Tells the user why the program ended: `message` is one line; `showBox`
// says whether it deserves a message box where a display exists.
using ErrorReport = std::function<void(const std::string& message, bool showBox)>;

// The outermost frame of a program: runs `body` and turns the ways a
// program ends into its exit status. EndProgram's end gives its status; the
// run-time error, which nothing below handles, and any other failure are
// reported and give 1.
int RunToExitStatus(const std::function<void()>& body, const ErrorReport& report);

}  // namespace toolkit
