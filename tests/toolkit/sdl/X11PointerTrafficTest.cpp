#include "X11PointerTraffic.h"

#include "Input.h"
#include "XServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Last: Xlib's macros (None, Bool, ...) would break googletest's headers.
#include <X11/Xlib.h>

namespace toolkit {
namespace {

// What a pump of the window's events sees, in order: X's own events by
// type, stand-ins with the position SDL reads from them, and the pointer
// events handed over behind them.
std::vector<std::string> Pump(Display* display)
{
    std::vector<std::string> seen;
    auto post = [&](const Event& event) {
        seen.push_back(event.kind == Event::Kind::PointerLeave
                ? std::string("leave")
                : "move " + std::to_string(event.x) + "," + std::to_string(event.y) + " buttons " + std::to_string(event.buttons));
    };
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (IsPointerStandIn(event)) {
            seen.push_back("stand-in at " + std::to_string(event.xmotion.x) + "," + std::to_string(event.xmotion.y));
            HandOverPointerEvents(true, post);
        } else {
            seen.push_back("X event " + std::to_string(event.type));
        }
    }
    HandOverPointerEvents(false, post);
    return seen;
}

// However many motions arrive together, Xlib's queue holds one entry for
// them; each stretch of pointer events reaches the handlers whole, in its
// place among the other events, once its stand-in is taken, and the
// stand-in tells SDL where the stretch left the pointer.
TEST(X11PointerTraffic, HoldsEachStretchOfPointerEventsBehindOneStandIn)
{
    e2e::XServerOptions options;
    options.windowManager = e2e::WindowManager::Absent;
    e2e::XServer server(options);
    e2e::Input input(server);
    input.MoveTo(600, 600);
    Display* display = XOpenDisplay(server.DisplayName().c_str());
    ASSERT_NE(display, nullptr);
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 100, 100, 400, 300, 0, 0, 0);
    XSelectInput(display, window, PointerMotionMask | EnterWindowMask | LeaveWindowMask | ButtonPressMask | ButtonReleaseMask);
    XMapWindow(display, window);
    XSync(display, False);
    LightenPointerTrafficOf(display, window);

    constexpr int StretchLength = 5000;
    for (int i = 0; i < StretchLength; ++i)
        input.MoveTo(110 + i % 300, 120 + i % 200);
    input.Click(1);
    input.MoveTo(150, 160);
    input.MoveTo(600, 600);
    XSync(display, False);

    // Two stand-ins, a press and a release.
    EXPECT_EQ(XEventsQueued(display, QueuedAlready), 4);
    // Nothing is handed over before its stand-in is taken.
    EXPECT_EQ(HandOverPointerEvents(false, [](const Event&) { ADD_FAILURE() << "handed over too soon"; }), 0u);

    std::vector<std::string> expected;
    const int last = StretchLength - 1;
    expected.push_back("stand-in at " + std::to_string(10 + last % 300) + "," + std::to_string(20 + last % 200));
    // Entering brings a crossing and a motion at the same point.
    expected.push_back("move 10,20 buttons 0");
    for (int i = 0; i < StretchLength; ++i)
        expected.push_back("move " + std::to_string(10 + i % 300) + "," + std::to_string(20 + i % 200) + " buttons 0");
    expected.push_back("X event " + std::to_string(ButtonPress));
    expected.push_back("X event " + std::to_string(ButtonRelease));
    expected.push_back("stand-in at -1,-1");
    expected.push_back("move 50,60 buttons 0");
    expected.push_back("leave");
    EXPECT_EQ(Pump(display), expected);

    XCloseDisplay(display);
}

}  // namespace
}  // namespace toolkit
