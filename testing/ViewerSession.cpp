/*
 * Builds a session in member order: the server, the screen mapped from its framebuffer, input,
 * then the program, started only after the pointer is placed. The window is then found, or the
 * constructor throws with the program's state, its windows, its standard error and the server log.
 */
#include "ViewerSession.h"

#include <sstream>
#include <stdexcept>

namespace e2e {
namespace {

XWindow FindWindow(ProgramProcess& program, const XServer& server, const ViewerSessionOptions& options)
{
    // Returns as soon as a window with the expected name appears.
    if (const auto window = program.WaitForWindow(options.windowName, options.windowTimeout))
        return *window;
    std::string state = "still running";
    // A zero wait only asks whether the program has already ended; if it has, its exit status
    // replaces "still running".
    if (const auto status = program.WaitForExit(0s)) {
        std::ostringstream text;
        text << *status;
        state = text.str();
    }
    throw std::runtime_error("no window \"" + options.windowName + "\" appeared (program " + state
        + ")\n--- windows\n" + program.DescribeWindows() + "--- program's standard error\n" + program.StandardError()
        + server.Log());
}

// Moves the pointer to its start before the program is there to see it
// move; hands on the program's options.
ProgramOptions PlacePointer(Input& input, const ViewerSessionOptions& options)
{
    // Runs inside the program member's initializer, so input already exists and the program has
    // not started yet.
    if (options.pointerStart)
        input.MoveTo(*options.pointerStart);
    return options.program;
}

}  // namespace

ViewerSession::ViewerSession(const std::filesystem::path& executable, ViewerSessionOptions options)
    : server(options.server)
    , screen(server)
    , input(server)
    , program(executable, server, PlacePointer(input, options))
    , window(server, FindWindow(program, server, options))
    , windowArea(window.Geometry().value_or(Rect{}))
{
}

}  // namespace e2e
