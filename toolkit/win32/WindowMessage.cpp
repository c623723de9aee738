/*
 * Turns a Win32 window message's WPARAM and LPARAM into a toolkit Event, filling its kind, pointer
 * position, buttons, modifiers and click count, and returns false for messages the toolkit does
 * not use. Mouse messages take their buttons and Shift and Control state from the MK_ flags in
 * WPARAM. Key messages and Alt instead read the keyboard state through GetKeyState at the moment
 * of translation.
 */
#include "WindowMessage.h"

#include "WindowsHeaders.h"

namespace toolkit {

namespace {

// The buttons and modifiers that mouse messages carry in WPARAM. Alt is
// not among them: it is asked of the keyboard state.
std::int16_t ButtonsHeld(std::uintptr_t keys)
{
    std::int16_t buttons = 0;
    if (keys & MK_LBUTTON)
        buttons |= Buttons::Left;
    if (keys & MK_RBUTTON)
        buttons |= Buttons::Right;
    if (keys & MK_MBUTTON)
        buttons |= Buttons::Middle;
    return buttons;
}

std::int16_t ModifiersHeld(std::uintptr_t keys)
{
    std::int16_t modifiers = 0;
    if (keys & MK_SHIFT)
        modifiers |= Modifiers::Shift;
    if (keys & MK_CONTROL)
        modifiers |= Modifiers::Control;
    // GetKeyState's result is negative when its high bit is set, which means the key is down.
    if (GetKeyState(VK_MENU) < 0)
        modifiers |= Modifiers::Alt;
    return modifiers;
}

std::int16_t KeyboardModifiers()
{
    std::int16_t modifiers = 0;
    if (GetKeyState(VK_SHIFT) < 0)
        modifiers |= Modifiers::Shift;
    if (GetKeyState(VK_CONTROL) < 0)
        modifiers |= Modifiers::Control;
    if (GetKeyState(VK_MENU) < 0)
        modifiers |= Modifiers::Alt;
    return modifiers;
}

// Client coordinates are signed 16-bit halves of LPARAM: left of or above
// the window they are negative.
void PointerPosition(std::intptr_t lParam, Event& event)
{
    // The cast keeps the sign of the low word: 0xFFF6 becomes -10, a point ten pixels left of the
    // client area.
    event.x = static_cast<std::int16_t>(lParam & 0xFFFF);
    // The mask drops everything above the high word, so a 64-bit LPARAM's upper half has no
    // effect.
    event.y = static_cast<std::int16_t>((lParam >> 16) & 0xFFFF);
}

void Button(Event::Kind kind, std::int16_t button, int clicks, std::uintptr_t wParam, std::intptr_t lParam, Event& event)
{
    event.kind = kind;
    PointerPosition(lParam, event);
    event.buttons = button;
    event.modifiers = ModifiersHeld(wParam);
    // Callers pass 1 for a press, 2 for a double-click and 0 for a release.
    event.clicks = clicks;
}

}  // namespace

bool TranslateWindowMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam, Event& event)
{
    // Resetting first means that no field from an earlier translation survives in a reused Event.
    event = {};
    switch (message) {
    case WM_MOUSEMOVE:
        event.kind = Event::Kind::PointerMove;
        PointerPosition(lParam, event);
        event.buttons = ButtonsHeld(wParam);
        event.modifiers = ModifiersHeld(wParam);
        return true;
    case WM_MOUSELEAVE:
        // WM_MOUSELEAVE carries no position, so only the kind is set.
        event.kind = Event::Kind::PointerLeave;
        return true;
    // With CS_DBLCLKS the second press of a quick pair comes as a
    // double-click message in place of a button-down.
    case WM_LBUTTONDOWN: Button(Event::Kind::ButtonDown, Buttons::Left, 1, wParam, lParam, event); return true;
    case WM_LBUTTONDBLCLK: Button(Event::Kind::ButtonDown, Buttons::Left, 2, wParam, lParam, event); return true;
    case WM_LBUTTONUP: Button(Event::Kind::ButtonUp, Buttons::Left, 0, wParam, lParam, event); return true;
    case WM_RBUTTONDOWN: Button(Event::Kind::ButtonDown, Buttons::Right, 1, wParam, lParam, event); return true;
    case WM_RBUTTONDBLCLK: Button(Event::Kind::ButtonDown, Buttons::Right, 2, wParam, lParam, event); return true;
    case WM_RBUTTONUP: Button(Event::Kind::ButtonUp, Buttons::Right, 0, wParam, lParam, event); return true;
    case WM_MBUTTONDOWN: Button(Event::Kind::ButtonDown, Buttons::Middle, 1, wParam, lParam, event); return true;
    case WM_MBUTTONDBLCLK: Button(Event::Kind::ButtonDown, Buttons::Middle, 2, wParam, lParam, event); return true;
    case WM_MBUTTONUP: Button(Event::Kind::ButtonUp, Buttons::Middle, 0, wParam, lParam, event); return true;
    // Alt-held keys arrive as WM_SYSKEYDOWN and are folded into the same KeyDown. Their WPARAM is
    // a key code, not MK_ flags, so the modifiers come from the keyboard state.
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        event.kind = Event::Kind::KeyDown;
        event.modifiers = KeyboardModifiers();
        return true;
    case WM_ACTIVATE:
        // The low word holds the activation state. Losing focus is dropped, and both plain and
        // click activation become Activated.
        if ((wParam & 0xFFFF) == WA_INACTIVE)
            return false;
        event.kind = Event::Kind::Activated;
        return true;
    case WM_CLOSE:
        event.kind = Event::Kind::CloseRequested;
        return true;
    case WM_ENDSESSION:
        // A FALSE WPARAM means the session is not ending after all, so only a real end becomes a
        // close request.
        if (wParam == FALSE)
            return false;
        event.kind = Event::Kind::CloseRequested;
        return true;
    default:
        return false;
    }
}

}  // namespace toolkit
