#pragma once

#include "Event.h"

#include <cstdint>

namespace toolkit {

// Turns a window message into the toolkit's own event; false for messages
// the toolkit has no use for. The arguments are a window procedure's, in
// plain types (WPARAM is an unsigned and LPARAM a signed pointer-sized
// integer), so that this header needs no windows.h.
bool TranslateWindowMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam, Event& event);

}  // namespace toolkit
