#pragma once

#include <E2eSupport.h>

#include <gtest/gtest.h>

namespace e2e {

// Where the pointer rests while the program starts: off the window that
// the program centres on the 1280 x 1024 screen, so that no pointer-move
// reaches it before the test moves the pointer.
inline constexpr Point OffWindow{5, 5};
// The window, centred on that screen.
inline constexpr Rect CentredWindow = RectOfSize(128, 128, 1024, 768);

// Options for a session on a 1280 x 1024 screen with the pointer off the
// window from the start.
ViewerSessionOptions PointerOffWindow();

// Waits until the window lies centred and shows both photographs from
// their top-left corners, as before the pointer ever moves over it: the
// program has then been activated and is panning. The failure says how
// the window differed.
testing::AssertionResult ShowsFirstFrame(ViewerSession& session, Clock::duration timeout = 10s);

}  // namespace e2e
