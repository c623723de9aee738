#include "FirstFrame.h"

#include "StereoWindow.h"

namespace e2e {

ViewerSessionOptions PointerOffWindow()
{
    ViewerSessionOptions options;
    options.pointerStart = OffWindow;
    return options;
}

testing::AssertionResult ShowsFirstFrame(ViewerSession& session, Clock::duration timeout)
{
    const auto geometry = session.window.WaitForGeometry(CentredWindow, 5s);
    if (geometry != CentredWindow) {
        auto failure = testing::AssertionFailure() << "the window is not at " << CentredWindow << " but ";
        if (geometry)
            return failure << "at " << *geometry;
        return failure << "gone";
    }
    const auto shown = StereoWindow::Embedded().WaitForFirstFrame(session.screen, CentredWindow, timeout);
    if (!shown.Matches())
        return testing::AssertionFailure() << "the window does not show both photographs from their corners: "
                                           << shown.Describe();
    return testing::AssertionSuccess();
}

}  // namespace e2e
