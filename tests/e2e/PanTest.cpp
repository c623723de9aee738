#include "FirstFrame.h"
#include "RestingPan.h"
#include "StereoWindow.h"
#include "TestedProgram.h"

#include "E2eSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {
namespace {

// How far around the predicted rest the window's picture is looked for.
constexpr int SearchRadius = 3;

std::string Describe(const std::vector<Point>& pans)
{
    std::ostringstream text;
    for (const Point& pan : pans)
        text << ' ' << pan;
    return text.str();
}

struct PanCase {
    const char* name;
    // Window points the pointer goes to in turn, resting at each. A point
    // off the window leaves the pan where the last point on it put it.
    std::vector<Point> path;
};

void PrintTo(const PanCase& panCase, std::ostream* out)
{
    *out << panCase.name;
}

class PanTest : public testing::TestWithParam<PanCase> {};

// With the pointer resting on the window both halves come to show the same
// region of their photographs, from the column and row that the pointer's
// place predicts. The region is found by matching the whole window: the
// left half against Image2 and the right half against Image1, both from
// the same offset, for every offset near the prediction.
TEST_P(PanTest, BothHalvesComeToRestOnTheRegionThePointerPicks)
{
    ViewerSession session(TestedProgram, PointerOffWindow());
    ASSERT_TRUE(ShowsFirstFrame(session));
    const StereoWindow& stereo = StereoWindow::Embedded();

    Point lastOnWindow{};
    for (const Point& point : GetParam().path) {
        SCOPED_TRACE(testing::Message() << "pointer at window point " << point);
        if (RectOfSize(0, 0, CentredWindow.Width(), CentredWindow.Height()).Contains(point.x, point.y))
            lastOnWindow = point;
        const RestingPan wanted = RestingPan::For(lastOnWindow);
        session.input.MoveTo(At(CentredWindow, point.x, point.y));

        // The pan eases over a few dozen frames; a rest elsewhere (a pause
        // of the program, or the moment before it first reacts) is watched on.
        std::vector<Point> pans;
        const auto shot = session.screen.WaitUntilStableOn(CentredWindow, 300ms, 15s, [&](const Image& rest) {
            pans = stereo.PansShownBy(rest, wanted.Rounded(), SearchRadius);
            return wanted.AllowsAny(pans);
        });

        ASSERT_TRUE(shot) << "the window never came to rest";
        if (pans.empty()) {
            if (const auto pan = stereo.FindPan(*shot))
                FAIL() << "at rest the window shows the pan " << *pan << ", expected " << wanted;
            const auto nearest = stereo.NearestPan(*shot, wanted.Rounded(), SearchRadius);
            FAIL() << "the window shows no pan of both photographs; of those near " << wanted << " the nearest is "
                   << nearest.pan << ": " << nearest.comparison.Describe();
        }
        EXPECT_TRUE(wanted.AllowsAny(pans)) << "at rest the window shows" << Describe(pans) << ", expected " << wanted;
        // Kept for people to look at; the README's screenshot is one.
        std::filesystem::create_directories(TAMSIDOR_SCREENSHOT_DIR);
        shot->WritePpm(std::filesystem::path(TAMSIDOR_SCREENSHOT_DIR) / (std::string(GetParam().name) + ".ppm"));
    }
    EXPECT_TRUE(session.program.IsRunning()) << session.program.StandardError();
}

// The pointer comes in from off the window: the first move only sets the
// row (a first move over a view never pans across), and the easing then
// brings the column along. Both sides of the middle, the last column of
// the left view and the first of the right, the bottom-right corner (where
// the views may reach past their photographs' last column), and back to
// the top-left corner after having been elsewhere. Leaving the window,
// across any edge, moves nothing.
INSTANTIATE_TEST_SUITE_P(Points, PanTest,
    testing::Values(PanCase{"LeftOfTheMiddle", {{300, 150}}}, PanCase{"LastColumnOfTheLeftView", {{511, 384}}},
        PanCase{"FirstColumnOfTheRightView", {{512, 384}}}, PanCase{"RightOfTheMiddle", {{700, 600}}},
        PanCase{"BottomRightCorner", {{1023, 767}}}, PanCase{"BackToTheTopLeftCorner", {{700, 600}, {0, 0}}},
        PanCase{"LeavingAcrossTheRightEdge", {{700, 600}, {1100, 600}}},
        PanCase{"LeavingAcrossTheTopEdge", {{300, 150}, {300, -40}}}),
    [](const testing::TestParamInfo<PanCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace e2e
