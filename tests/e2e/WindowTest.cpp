#include "TestedProgram.h"

#include "E2eSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace e2e {
namespace {

struct PlacementCase {
    const char* name;
    int screenWidth;
    int screenHeight;
    Rect window;
};

// Names the case in test listings (instead of a dump of its bytes).
void PrintTo(const PlacementCase& placement, std::ostream* out)
{
    *out << placement.name;
}

class WindowPlacementTest : public testing::TestWithParam<PlacementCase> {};

// The window is 1024 x 768 and centred; on a screen of just that size it
// covers the whole screen.
TEST_P(WindowPlacementTest, IsCentredAt1024By768)
{
    const PlacementCase& placement = GetParam();
    ViewerSessionOptions options;
    options.server.width = placement.screenWidth;
    options.server.height = placement.screenHeight;
    ViewerSession session(TestedProgram, options);

    // Openbox may still be placing the window just after it is mapped.
    std::optional<Rect> geometry;
    WaitUntil([&] { return (geometry = session.window.Geometry()) == placement.window; }, 5s);
    EXPECT_EQ(geometry, placement.window);
    EXPECT_EQ(session.window.FrameGeometry(), placement.window);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowPlacementTest,
    testing::Values(PlacementCase{"Screen1280x1024", 1280, 1024, RectOfSize(128, 128, 1024, 768)},
        PlacementCase{"Screen1024x768", 1024, 768, RectOfSize(0, 0, 1024, 768)}),
    [](const testing::TestParamInfo<PlacementCase>& testCase) { return std::string(testCase.param.name); });

class WindowTest : public testing::Test {
protected:
    ViewerSession session_{TestedProgram};
};

TEST_F(WindowTest, IsTitledAndKeptOffTheTaskbar)
{
    EXPECT_EQ(session_.window.Name(), WindowTitle);
    EXPECT_THAT(session_.window.NetWmState(), testing::Contains("_NET_WM_STATE_SKIP_TASKBAR"));
}

TEST_F(WindowTest, HasNoDecorations)
{
    const auto hints = session_.window.MotifHints();
    ASSERT_TRUE(hints) << "no _MOTIF_WM_HINTS";
    EXPECT_EQ(hints->flags & MotifWmHints::DecorationsFlag, MotifWmHints::DecorationsFlag);
    EXPECT_EQ(hints->decorations, 0u);
    // Openbox honours it: its frame adds nothing around the client.
    EXPECT_EQ(session_.window.FrameGeometry(), session_.window.Geometry());
    EXPECT_EQ(session_.window.FrameExtents(), (std::array<long, 4>{0, 0, 0, 0}));
}

TEST_F(WindowTest, BecomesActiveAtStart)
{
    WaitUntil([&] { return session_.window.HasInputFocus() && session_.window.IsActive(); }, 5s);
    EXPECT_TRUE(session_.window.HasInputFocus());
    EXPECT_TRUE(session_.window.IsActive());
}

}  // namespace
}  // namespace e2e
