/*
 * Helpers that start a session with the pointer off the window and check that its first frame is
 * centred and shows the embedded photographs.
 */
#include "FirstFrame.h"

#include "StereoWindow.h"
#include "WindowChecks.h"

namespace e2e {

ViewerSessionOptions PointerOffWindow()
{
    ViewerSessionOptions options;
    options.pointerStart = OffWindow;
    return options;
}

testing::AssertionResult ShowsFirstFrame(ViewerSession& session, Clock::duration timeout)
{
    // A misplaced window fails at once, keeping the placement check's own message, without waiting
    // for any frame.
    if (auto placed = LiesAt(session.window, CentredWindow); !placed)
        return placed;
    const auto shown = StereoWindow::Embedded().WaitForFirstFrame(session.screen, CentredWindow, timeout);
    if (!shown.Matches())
        return testing::AssertionFailure() << "the window does not show both photographs from their corners: "
                                           << shown.Describe();
    return testing::AssertionSuccess();
}

}  // namespace e2e
