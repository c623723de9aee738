#include "WineProgram.h"

#include "StereoWindow.h"

#include <optional>

namespace e2e {

ViewerSessionOptions UnderWine()
{
    ViewerSessionOptions options;
    options.pointerStart = OffWindow;
    options.program.arguments = {WinePrefix.string(), WindowsProgram.string()};
    // Wine's own start comes first.
    options.windowTimeout = 20s;
    return options;
}

ColourDifference DifferenceFromPan(const Image& shot, Point pan)
{
    return ColourDifference::Of(shot, StereoWindow::Embedded().InWindow(CentredWindow, pan));
}

testing::AssertionResult ShowsFirstFrameUnderWine(ViewerSession& session, Clock::duration timeout)
{
    const auto geometry = session.window.WaitForGeometry(CentredWindow, 5s);
    if (geometry != CentredWindow) {
        auto failure = testing::AssertionFailure() << "the window is not at " << CentredWindow << " but ";
        if (geometry)
            return failure << "at " << *geometry;
        return failure << "gone";
    }
    ColourDifference difference;
    if (WaitUntil([&] { return (difference = DifferenceFromPan(session.screen.Copy(CentredWindow), {0, 0})).WithinDecoderTolerance(); }, timeout))
        return testing::AssertionSuccess() << difference;
    return testing::AssertionFailure() << "the window does not show both photographs from their corners: " << difference;
}

}  // namespace e2e
