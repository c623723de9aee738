#include "FirstFrame.h"
#include "StereoPair.h"
#include "TestedProgram.h"

#include <E2eSupport.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {
namespace {

// Each pointer-move over a view sets the pan to where the pointer lies in
// the view divided by these; the view then moves under the resting
// pointer, which reports again, so the pan eases towards p / (d - 1).
constexpr double AcrossDivisor = 2.01;
constexpr double DownDivisor = 1.61;

// How far around the predicted rest the window's picture is looked for.
constexpr int SearchRadius = 3;

// Where the pan comes to rest with the pointer resting at a window point.
// Views are placed at whole pixels, so the pan stops at a whole offset R
// from which the next report leads nowhere else: R is (p + R) / d rounded,
// so R = p / (d - 1) + e * d / (d - 1) with |e| <= 1/2. Across that is
// within 0.995 of a pixel, down within 1.32 pixels; the small addition
// allows for the single precision in which the views hold their edges.
struct RestingPan {
    double x = 0;
    double y = 0;

    static constexpr double Tolerance(double divisor) { return 0.5 * divisor / (divisor - 1) + 1e-3; }
    static RestingPan For(Point pointer)
    {
        return {pointer.x / (AcrossDivisor - 1), pointer.y / (DownDivisor - 1)};
    }

    Point Rounded() const { return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))}; }
    bool Allows(const Point& pan) const
    {
        return std::abs(pan.x - x) <= Tolerance(AcrossDivisor) && std::abs(pan.y - y) <= Tolerance(DownDivisor);
    }
    bool AllowsAny(const std::vector<Point>& pans) const
    {
        return std::any_of(pans.begin(), pans.end(), [this](const Point& pan) { return Allows(pan); });
    }
};

std::ostream& operator<<(std::ostream& out, const RestingPan& rest)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << '(' << rest.x << " +- " << RestingPan::Tolerance(AcrossDivisor)
         << ", " << rest.y << " +- " << RestingPan::Tolerance(DownDivisor) << ')';
    return out << text.str();
}

std::string Describe(const std::vector<Point>& pans)
{
    std::ostringstream text;
    for (const Point& pan : pans)
        text << ' ' << pan;
    return text.str();
}

struct PanCase {
    const char* name;
    // Window points the pointer goes to in turn, resting at each.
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
    const StereoPair& pair = StereoPair::Embedded();

    for (const Point& point : GetParam().path) {
        SCOPED_TRACE(testing::Message() << "pointer at window point " << point);
        const RestingPan wanted = RestingPan::For(point);
        session.input.MoveTo(At(CentredWindow, point.x, point.y));

        // The pan eases over a few dozen frames. A pause of the program (a
        // loaded machine, the sanitizers) can pass for rest, and so can the
        // moment before it first reacts, so a rest elsewhere is watched on.
        std::optional<Image> shot;
        std::vector<Point> pans;
        const auto deadline = Clock::now() + 15s;
        while (Clock::now() < deadline) {
            auto rest = session.screen.WaitUntilStable(CentredWindow, 300ms, deadline - Clock::now());
            if (!rest)
                break;
            shot = std::move(rest);
            pans = pair.PansShownBy(*shot, wanted.Rounded(), SearchRadius);
            if (wanted.AllowsAny(pans))
                break;
        }

        ASSERT_TRUE(shot) << "the window never came to rest";
        if (pans.empty()) {
            if (const auto pan = pair.FindPan(*shot))
                FAIL() << "at rest the window shows the pan " << *pan << ", expected " << wanted;
            const auto nearest = pair.NearestPan(*shot, wanted.Rounded(), SearchRadius);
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
// the top-left corner after having been elsewhere.
INSTANTIATE_TEST_SUITE_P(Points, PanTest,
    testing::Values(PanCase{"LeftOfTheMiddle", {{300, 150}}}, PanCase{"LastColumnOfTheLeftView", {{511, 384}}},
        PanCase{"FirstColumnOfTheRightView", {{512, 384}}}, PanCase{"RightOfTheMiddle", {{700, 600}}},
        PanCase{"BottomRightCorner", {{1023, 767}}}, PanCase{"BackToTheTopLeftCorner", {{700, 600}, {0, 0}}}),
    [](const testing::TestParamInfo<PanCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace e2e
