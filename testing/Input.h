#pragma once

#include "Point.h"
#include "Poll.h"
#include "XTypes.h"

#include <string_view>

namespace e2e {

class XServer;

// Pointer and keyboard input through the XTEST extension, as if a person
// used the server's mouse and keyboard. Every call has reached the server
// when it returns (XSync); how soon the program sees it is up to the
// program. Positions are screen (root window) coordinates.
class Input {
public:
    explicit Input(const XServer& server);

    void MoveTo(Point point);
    void MoveTo(int x, int y) { MoveTo(Point{x, y}); }
    // Moves the pointer to the screen's bottom-right pixel, outside a
    // centred window (on a 1280 x 1024 screen; a window covering a smaller
    // screen covers that pixel too).
    void ParkPointer();

    // Buttons: 1 left, 2 middle, 3 right, 4 and 5 the wheel.
    void Press(int button = 1);
    void Release(int button = 1);
    void Click(int button = 1);
    // Press, release, press, release with `gap` between them: within the
    // 500 ms and 32 px that make a double-click for SDL.
    void DoubleClick(int button = 1, Clock::duration gap = 50ms);

    // Keys by X keysym name: "a", "space", "Escape", "Return", "F1".
    void KeyDown(std::string_view keysymName);
    void KeyUp(std::string_view keysymName);
    void Key(std::string_view keysymName);

private:
    unsigned int Keycode(std::string_view keysymName) const;

    XDisplay* display_;
    Point corner_;
};

}  // namespace e2e
