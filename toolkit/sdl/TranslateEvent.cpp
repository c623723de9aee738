/*
 * Maps SDL events for one window onto the toolkit's Event and drops the rest. Pointer events from
 * touch or from other windows are rejected. Motion reports every held button, while a press or
 * release reports only the button that changed. Modifiers come from SDL's current keyboard state,
 * not from the event.
 */
#include "TranslateEvent.h"

#include <SDL.h>

namespace toolkit {

namespace {

std::int16_t ButtonsHeld(std::uint32_t state)
{
    std::int16_t buttons = 0;
    if (state & SDL_BUTTON_LMASK)
        buttons |= Buttons::Left;
    if (state & SDL_BUTTON_RMASK)
        buttons |= Buttons::Right;
    if (state & SDL_BUTTON_MMASK)
        buttons |= Buttons::Middle;
    return buttons;
}

std::int16_t OneButton(std::uint8_t button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return Buttons::Left;
    case SDL_BUTTON_RIGHT: return Buttons::Right;
    case SDL_BUTTON_MIDDLE: return Buttons::Middle;
    // Any other button, such as SDL_BUTTON_X1, maps to no button, yet the event still goes out as
    // a press or release with buttons 0.
    default: return 0;
    }
}

std::int16_t ModifiersHeld()
{
    // SDL mouse events carry no modifier state, so it is taken from SDL's current keyboard state.
    SDL_Keymod mod = SDL_GetModState();
    std::int16_t modifiers = 0;
    if (mod & KMOD_SHIFT)
        modifiers |= Modifiers::Shift;
    if (mod & KMOD_CTRL)
        modifiers |= Modifiers::Control;
    if (mod & KMOD_ALT)
        modifiers |= Modifiers::Alt;
    return modifiers;
}

bool TranslateWindowEvent(const SDL_WindowEvent& native, Event& event)
{
    switch (native.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: event.kind = Event::Kind::Activated; return true;
    case SDL_WINDOWEVENT_EXPOSED: event.kind = Event::Kind::Exposed; return true;
    case SDL_WINDOWEVENT_LEAVE: event.kind = Event::Kind::PointerLeave; return true;
    case SDL_WINDOWEVENT_CLOSE: event.kind = Event::Kind::CloseRequested; return true;
    default: return false;
    }
}

}  // namespace

bool TranslateEvent(const SDL_Event& native, std::uint32_t windowId, Event& event)
{
    // Cleared first, so fields a kind does not set (clicks on motion, x and y on keys) are zero
    // rather than left over from the caller's last event.
    event = {};
    switch (native.type) {
    case SDL_MOUSEMOTION:
        if (native.motion.windowID != windowId || native.motion.which == SDL_TOUCH_MOUSEID)
            return false;
        event.kind = Event::Kind::PointerMove;
        event.x = native.motion.x;
        event.y = native.motion.y;
        event.buttons = ButtonsHeld(native.motion.state);
        event.modifiers = ModifiersHeld();
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (native.button.windowID != windowId || native.button.which == SDL_TOUCH_MOUSEID)
            return false;
        event.kind = native.type == SDL_MOUSEBUTTONDOWN ? Event::Kind::ButtonDown : Event::Kind::ButtonUp;
        event.x = native.button.x;
        event.y = native.button.y;
        event.buttons = OneButton(native.button.button);
        event.modifiers = ModifiersHeld();
        event.clicks = native.button.clicks;
        return true;
    case SDL_KEYDOWN:
        event.kind = Event::Kind::KeyDown;
        event.modifiers = ModifiersHeld();
        return true;
    case SDL_WINDOWEVENT:
        // Only this window's events count, and TranslateWindowEvent drops the kinds it does not
        // list, focus lost among them.
        return native.window.windowID == windowId && TranslateWindowEvent(native.window, event);
    case SDL_QUIT:
        // SDL's quit event is treated the same as the window's close button.
        event.kind = Event::Kind::CloseRequested;
        return true;
    default:
        return false;
    }
}

}  // namespace toolkit
