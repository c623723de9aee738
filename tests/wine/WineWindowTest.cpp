#include "WineProgram.h"

#include "Assets.h"
#include "IconDecoder.h"

#include "WindowChecks.h"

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
    EXPECT_TRUE(LiesAt(session.window, CentredWindow));
    EXPECT_EQ(session.window.FrameGeometry(), CentredWindow);
    EXPECT_EQ(session.window.FrameExtents(), (std::array<long, 4>{0, 0, 0, 0}));
    EXPECT_EQ(session.window.Name(), WindowTitle);
    EXPECT_THAT(session.window.NetWmState(), testing::Contains("_NET_WM_STATE_SKIP_TASKBAR"));
    const auto hints = session.window.MotifHints();
    ASSERT_TRUE(hints) << "no _MOTIF_WM_HINTS";
    EXPECT_EQ(hints->flags & MotifWmHints::DecorationsFlag, MotifWmHints::DecorationsFlag);
    EXPECT_EQ(hints->decorations, 0u);
}

// One image of the program's icon group, as the window manager is given
// it: every pixel as the icon file holds it, but Wine gives the
// transparent ones no colour.
ArgbImage IconImage(int size)
{
    const toolkit::IPictureDisp picture = toolkit::DecodeIconImage(assets::ProgramIcon(), size, 4);
    ArgbImage image{picture->width, picture->height, {}};
    for (std::uint32_t pixel : picture->pixels)
        image.pixels.push_back((pixel & 0xFF000000u) == 0 ? 0 : pixel);
    return image;
}

// The window carries the program's own icon group, which Wine takes from
// the exe's resources: its 32 x 32 and 16 x 16 16-colour images.
TEST(WineWindowTest, CarriesTheProgramIconFromTheIconGroup)
{
    ViewerSession session(WineRunner, UnderWine());
    const auto icons = session.window.NetWmIcons();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0], IconImage(32));
    EXPECT_EQ(icons[1], IconImage(16));
}

// Over either half the pointer is a cross-hair: Wine shows IDC_CROSS as the
// X cursor font's cross-hair. Off the window it is not.
TEST(WineWindowTest, ThePointerIsACrossHairOverEitherHalf)
{
    ViewerSessionOptions options = UnderWine();
    options.server.showCursor = true;
    ViewerSession session(WineRunner, options);
    ASSERT_TRUE(ShowsFirstFrameUnderWine(session));
    const Cursors cursors(session.server);
    const auto crossHair = cursors.OfFontShape(FontCursor::CrossHair, {0, 0}, session.input);
    ASSERT_TRUE(crossHair);
    EXPECT_TRUE(ShowsCursorOverEitherHalf(session, cursors, crossHair));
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
