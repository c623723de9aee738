#pragma once

#include <cstdint>

namespace toolkit {

// Pointer-button and modifier-key bits as handlers receive them.
namespace Buttons {
constexpr std::int16_t Left = 1;
constexpr std::int16_t Right = 2;
constexpr std::int16_t Middle = 4;
}
namespace Modifiers {
constexpr std::int16_t Shift = 1;
constexpr std::int16_t Control = 2;
constexpr std::int16_t Alt = 4;
}

// A window-system event in the toolkit's own plain terms. Each backend
// translates its native events into these; nothing past a backend sees a
// native type. Pointer positions are window pixels.
struct Event {
    enum class Kind {
        PointerMove,
        PointerLeave,
        ButtonDown,
        ButtonUp,
        KeyDown,
        Activated,       // the window became the active window
        Exposed,         // the window's contents must be drawn again
        CloseRequested,  // by the window manager, or a quit signal
    };

    Kind kind = Kind::PointerMove;
    int x = 0;
    int y = 0;
    std::int16_t buttons = 0;    // the buttons held, or for ButtonDown/Up the one pressed
    std::int16_t modifiers = 0;
    int clicks = 0;              // ButtonDown: 1 for a single click, 2 for a double-click
};

// Every second click of a quick series with the left button is a
// double-click; other clicks have no handler.
inline bool IsDoubleClick(const Event& event)
{
    return event.kind == Event::Kind::ButtonDown && event.buttons == Buttons::Left && event.clicks >= 2 && event.clicks % 2 == 0;
}

}  // namespace toolkit
