#include "WineProgram.h"

#include "E2eSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace e2e {
namespace {

// Tamsidor.exe's window under Wine: 1024 x 768 of client area, centred on
// the 1280 x 1024 screen, titled, undecorated and off the taskbar.
TEST(WineWindowTest, IsCentredUndecoratedAndOffTheTaskbar)
{
    ViewerSession session(WineRunner, UnderWine());
    std::optional<Rect> geometry;
    WaitUntil([&] { return (geometry = session.window.Geometry()) == CentredWindow; }, 5s);
    EXPECT_EQ(geometry, CentredWindow);
    EXPECT_EQ(session.window.FrameGeometry(), CentredWindow);
    EXPECT_EQ(session.window.FrameExtents(), (std::array<long, 4>{0, 0, 0, 0}));
    EXPECT_EQ(session.window.Name(), WindowTitle);
    EXPECT_THAT(session.window.NetWmState(), testing::Contains("_NET_WM_STATE_SKIP_TASKBAR"));
    const auto hints = session.window.MotifHints();
    ASSERT_TRUE(hints) << "no _MOTIF_WM_HINTS";
    EXPECT_EQ(hints->flags & MotifWmHints::DecorationsFlag, MotifWmHints::DecorationsFlag);
    EXPECT_EQ(hints->decorations, 0u);
}

// Its first frame: both photographs from their top-left corners, crosswise,
// column for column and row for row; colours within what WIC's decoding
// explains.
TEST(WineFirstFrameTest, ShowsBothPhotographsFromTheirCorners)
{
    ViewerSession session(WineRunner, UnderWine());
    EXPECT_TRUE(ShowsFirstFrameUnderWine(session));
    // One pixel off, across or down, is far outside the tolerance: the
    // comparison sees the geometry.
    const Image shot = session.screen.Copy(CentredWindow);
    for (Point pan : {Point{1, 0}, Point{0, 1}}) {
        const ColourDifference off = DifferenceFromPan(shot, pan);
        EXPECT_GT(off.mean, 2 * ColourDifference::MeanLimit) << pan << ": " << off;
    }
    EXPECT_TRUE(session.program.IsRunning()) << session.program.StandardError();
}

// Without a display Wine cannot make a window: the program says so in one
// line and ends with status 1.
TEST(WineNoDisplayTest, SaysSoAndEndsWithStatus1)
{
    ProgramOptions options;
    options.arguments = {WinePrefixWithoutDisplay.string(), WindowsProgram.string()};
    ProgramProcess program(WineRunner, options);
    // The first run makes the prefix.
    EXPECT_EQ(program.WaitForExit(60s), ExitStatus::Exited(1));
    // Windows text mode ends the line with CR LF.
    EXPECT_EQ(program.StandardError(), "tamsidor: cannot create the window (no display?)\r\n");
}

}  // namespace
}  // namespace e2e
