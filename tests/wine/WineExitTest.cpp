#include "WineProgram.h"

#include "E2eSupport.h"

#include <gtest/gtest.h>

namespace e2e {
namespace {

class WineExitTest : public testing::TestWithParam<Point> {};

// A left double-click on either view ends Tamsidor.exe with status 0.
TEST_P(WineExitTest, ADoubleClickEndsItWithStatus0)
{
    ViewerSession session(WineRunner, UnderWine());
    ASSERT_TRUE(ShowsFirstFrameUnderWine(session));
    DoubleClickAt(session, GetParam());
    EXPECT_EQ(session.program.WaitForExit(5s), ExitStatus::Exited(0)) << session.program.StandardError();
}

INSTANTIATE_TEST_SUITE_P(Views, WineExitTest, testing::Values(Point{256, 384}, Point{768, 384}),
    [](const testing::TestParamInfo<Point>& view) { return view.param.x < 512 ? "Left" : "Right"; });

// A single click, a right double-click and keys end nothing; a left
// double-click afterwards still does.
TEST(WineInputTest, OnlyALeftDoubleClickEndsIt)
{
    ViewerSession session(WineRunner, UnderWine());
    ASSERT_TRUE(ShowsFirstFrameUnderWine(session));
    session.input.MoveTo(At(CentredWindow, 256, 384));
    session.input.Click(1);
    // Well past the double-click time: the next click is a single one too.
    EXPECT_FALSE(session.program.WaitForExit(1s)) << "a single click ended it";
    // Under openbox the window has the X input focus only once clicked
    // (Wine activates it within Windows at once): keys must reach it for
    // the key cases to mean anything.
    ASSERT_TRUE(WaitUntil([&] { return session.window.HasInputFocus(); }, 5s));
    session.input.DoubleClick(3);
    EXPECT_FALSE(session.program.WaitForExit(1s)) << "a right double-click ended it";
    for (const char* key : {"a", "space", "Return", "Escape"}) {
        session.input.Key(key);
        EXPECT_FALSE(session.program.WaitForExit(1s)) << "key " << key << " ended it";
    }
    session.input.DoubleClick(1);
    EXPECT_EQ(session.program.WaitForExit(5s), ExitStatus::Exited(0)) << session.program.StandardError();
}

// The window manager's close reaches it as WM_CLOSE: status 0.
TEST(WineCloseTest, CloseRequestEndsItWithStatus0)
{
    ViewerSession session(WineRunner, UnderWine());
    ASSERT_TRUE(ShowsFirstFrameUnderWine(session));
    session.window.RequestClose();
    EXPECT_EQ(session.program.WaitForExit(5s), ExitStatus::Exited(0)) << session.program.StandardError();
}

// So does Alt+F4 on the window, whether the window manager or Windows'
// own default handling takes it.
TEST(WineCloseTest, AltF4EndsItWithStatus0)
{
    ViewerSession session(WineRunner, UnderWine());
    ASSERT_TRUE(ShowsFirstFrameUnderWine(session));
    session.input.MoveTo(At(CentredWindow, 768, 384));
    session.input.Click(1);
    ASSERT_TRUE(WaitUntil([&] { return session.window.HasInputFocus(); }, 5s));
    session.input.KeyDown("Alt_L");
    session.input.Key("F4");
    session.input.KeyUp("Alt_L");
    EXPECT_EQ(session.program.WaitForExit(5s), ExitStatus::Exited(0)) << session.program.StandardError();
}

}  // namespace
}  // namespace e2e
