/*
 * Builds the settings for running Tamsidor.exe through the Wine runner and checks what its window
 * shows. DifferenceFromPan compares a screenshot with the embedded stereo pair, placed at
 * CentredWindow and panned. ShowsFirstFrameUnderWine uses it at pan {0, 0}.
 */
#include "WineProgram.h"

#include "StereoWindow.h"
#include "WindowChecks.h"

#include <optional>

namespace e2e {

ViewerSessionOptions UnderWine()
{
    ViewerSessionOptions options;
    options.pointerStart = OffWindow;
    // The runner is given the prefix first and the program second.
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
    // A window not at CentredWindow fails at once with the placement's own message, without
    // polling the picture.
    if (auto placed = LiesAt(session.window, CentredWindow); !placed)
        return placed;
    ColourDifference difference;
    // Each poll takes a fresh copy of the window, and difference keeps the last measurement, so
    // both the success and the failure message report it.
    if (WaitUntil([&] { return (difference = DifferenceFromPan(session.screen.Copy(CentredWindow), {0, 0})).WithinDecoderTolerance(); }, timeout))
        return testing::AssertionSuccess() << difference;
    return testing::AssertionFailure() << "the window does not show both photographs from their corners: " << difference;
}

}  // namespace e2e
