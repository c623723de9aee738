#pragma once

#include "Event.h"

#include <cstdint>

union SDL_Event;

namespace toolkit {

// Turns an SDL event for `window` into the toolkit's own event. Returns
// false for events the toolkit has no use for.
bool TranslateEvent(const SDL_Event& native, std::uint32_t windowId, Event& event);

}  // namespace toolkit
