/*
 * Sends fake pointer and key events through XTEST over the harness's own X connection, and the
 * constructor requires the server to have that extension. Each event is followed by XSync, so the
 * server has handled it before the call returns. Keys are named by keysym and turned into the
 * server's keycode on every call.
 */
#include "Input.h"

#include "XServer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace e2e {

// The corner is the screen's last pixel, e.g. (1279, 1023) on a 1280 x 1024 screen, and
// ParkPointer moves there.
Input::Input(const XServer& server)
    : display_(server.Connection())
    , corner_{server.Width() - 1, server.Height() - 1}
{
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display_, &eventBase, &errorBase, &major, &minor))
        throw std::runtime_error("the X server has no XTEST extension");
}

void Input::MoveTo(Point point)
{
    XTestFakeMotionEvent(display_, DefaultScreen(display_), point.x, point.y, CurrentTime);
    XSync(display_, False);
}

void Input::ParkPointer()
{
    MoveTo(corner_);
}

void Input::Press(int button)
{
    XTestFakeButtonEvent(display_, static_cast<unsigned int>(button), True, CurrentTime);
    XSync(display_, False);
}

void Input::Release(int button)
{
    XTestFakeButtonEvent(display_, static_cast<unsigned int>(button), False, CurrentTime);
    XSync(display_, False);
}

void Input::Click(int button)
{
    Press(button);
    Release(button);
}

void Input::DoubleClick(int button, Clock::duration gap)
{
    // Each Press and Release syncs before the sleep, so the pauses also separate the four events
    // in time at the server.
    Press(button);
    std::this_thread::sleep_for(gap);
    Release(button);
    std::this_thread::sleep_for(gap);
    Press(button);
    std::this_thread::sleep_for(gap);
    Release(button);
}

unsigned int Input::Keycode(std::string_view keysymName) const
{
    const std::string name(keysymName);
    const KeySym keysym = XStringToKeysym(name.c_str());
    // Both NoSymbol for an unknown name and 0 from XKeysymToKeycode for a keysym with no key reach
    // the exception below.
    const KeyCode keycode = keysym == NoSymbol ? 0 : XKeysymToKeycode(display_, keysym);
    if (keycode == 0)
        throw std::invalid_argument("no key for keysym " + name);
    return keycode;
}

void Input::KeyDown(std::string_view keysymName)
{
    XTestFakeKeyEvent(display_, Keycode(keysymName), True, CurrentTime);
    XSync(display_, False);
}

void Input::KeyUp(std::string_view keysymName)
{
    XTestFakeKeyEvent(display_, Keycode(keysymName), False, CurrentTime);
    XSync(display_, False);
}

void Input::Key(std::string_view keysymName)
{
    KeyDown(keysymName);
    KeyUp(keysymName);
}

}  // namespace e2e
