#pragma once

#include "TestedProgram.h"

#include "E2eSupport.h"

#include <gtest/gtest.h>

namespace e2e {

// Options for a session on a 1280 x 1024 screen with the pointer off the
// window from the start.
ViewerSessionOptions PointerOffWindow();

// Waits until the window lies centred and shows both photographs from
// their top-left corners, as before the pointer ever moves over it: the
// program has then been activated and is panning. The failure says how
// the window differed.
testing::AssertionResult ShowsFirstFrame(ViewerSession& session, Clock::duration timeout = 10s);

}  // namespace e2e
