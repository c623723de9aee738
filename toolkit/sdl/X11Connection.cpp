#include "X11Connection.h"

#include "StandardErrorCapture.h"

// libxcb rather than Xlib: it says which step failed, and errno is left
// as the failing system call set it.
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace toolkit {

namespace {

// The server's reason as one line: xcb writes it as the server sent it.
std::string OneLine(const std::string& text)
{
    std::string line;
    for (char c : text) {
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
        if (c != ' ' || (!line.empty() && line.back() != ' '))
            line += c;
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

std::string DescribeSystemError(int error)
{
    switch (error) {
    case ENOENT:
    case ECONNREFUSED:
        return "no X server is running there (connection refused)";
    case EMFILE:
    case ENFILE:
        return "too many open files";
    case EACCES:
    case EPERM:
        return "not allowed to connect";
    default:
        return std::strerror(error);
    }
}

}  // namespace

int X11ScreenNamed(const char* name)
{
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    if (xcb_parse_display(name, &host, &display, &screen) == 0)
        return 0;
    std::free(host);
    return screen;
}

std::string WhyX11DisplayFails(const char* name)
{
    StandardErrorCapture capture;
    errno = 0;
    // Asked for the screen number, xcb also checks that the screen exists.
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(name, &screen);
    const int systemError = errno;
    const int failure = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    const std::string serverReason = OneLine(capture.Release());

    switch (failure) {
    case 0:
        return {};
    case XCB_CONN_CLOSED_PARSE_ERR:
        return "not the name of an X display";
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return "the X server has no such screen";
    case XCB_CONN_CLOSED_MEM_INSUFFICIENT:
        return "out of memory";
    default:
        if (!serverReason.empty())
            return "the X server refused the connection: " + serverReason;
        if (systemError != 0)
            return DescribeSystemError(systemError);
        return "the connection failed";
    }
}

}  // namespace toolkit
