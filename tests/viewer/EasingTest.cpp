/*
 * Checks how the offsets xx and yy ease toward a resting pointer. Each moves one way only, toward
 * x / 1.01 and y / 0.61, never overshoots by more than one window pixel's worth, and ends within
 * that margin. RestAt drives a fresh harness and records both offsets at every pump, grouped into
 * one leg per resting position.
 */
#include "Form1Harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace viewer {
namespace {

struct Offsets {
    double xx;
    double yy;
};

double Value(const StateValue& value)
{
    // Offsets that are still empty, or held as any other kind, read as 0.
    return value.kind() == StateValue::Kind::Double ? value.AsDouble() : 0.0;
}

// Rests the pointer at each window position in turn for `pumps` pumps and
// writes down the offsets at every pump.
std::vector<std::vector<Offsets>> RestAt(std::initializer_list<std::pair<int, int>> positions, int pumps)
{
    Form1Harness harness;
    std::vector<std::vector<Offsets>> trace;
    // Pumps 1 and 2 belong to the picture capture, so the first move arrives at pump 3.
    int pump = 3;
    for (auto [x, y] : positions) {
        harness.toolkit.AtPump(pump, {testing_support::PointerAt(x, y)});
        pump += pumps;
    }
    harness.toolkit.OnPump([&](int number) {
        if (number < 3)
            return;
        // A new leg starts at each pump that delivers a move. With two positions and 60 pumps, the
        // moves go in at pumps 3 and 63 and the run stops at 123.
        if ((number - 3) % pumps == 0)
            trace.emplace_back();
        trace.back().push_back({Value(harness.form.xx), Value(harness.form.yy)});
    });
    harness.RunUntilPump(pump);
    return trace;
}

// Approaches `rest` from one side and never passes it by more than the
// whole-pixel placement allows.
void ExpectEases(const std::vector<double>& values, double rest, double placementError, const char* what)
{
    bool rising = rest > values.front();
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (rising)
            EXPECT_GE(values[i], values[i - 1]) << what << " step " << i;
        else
            EXPECT_LE(values[i], values[i - 1]) << what << " step " << i;
        // Bounds overshoot: no step lies farther from rest than the start did, plus
        // placementError.
        EXPECT_LE(std::abs(values[i] - rest), std::abs(values.front() - rest) + placementError) << what << " step " << i;
    }
    EXPECT_NEAR(values.back(), rest, placementError) << what;
}

TEST(Easing, ThePanEasesToRestTowardARestingPointerAndBack)
{
    auto trace = RestAt({{1023, 767}, {0, 0}}, 60);
    ASSERT_EQ(trace.size(), 2u);
    for (std::size_t leg = 0; leg < 2; ++leg) {
        std::vector<double> xs;
        std::vector<double> ys;
        for (const Offsets& o : trace[leg]) {
            xs.push_back(o.xx);
            ys.push_back(o.yy);
        }
        // 1023 / 1.01 is about 1012.87 and 767 / 0.61 about 1257.38; the second leg eases back to
        // 0 from wherever the first one ended.
        double restX = leg == 0 ? 1023 / 1.01 : 0.0;
        double restY = leg == 0 ? 767 / 0.61 : 0.0;
        ExpectEases(xs, restX, 1 / 1.01, leg == 0 ? "xx toward 1012.87" : "xx toward 0");
        ExpectEases(ys, restY, 1 / 0.61, leg == 0 ? "yy toward 1257.38" : "yy toward 0");
    }
    EXPECT_GT(trace[0].back().xx, 1012.0);
    EXPECT_GT(trace[0].back().yy, 1256.0);
}

TEST(Easing, RestsWithoutAJumpWhereTheViewsMeet)
{
    // 511 / 1.01 is 505.94 and 512 / 1.01 is 506.93, so crossing from Picture2 into Picture3 at
    // window x 512 shifts the rest point by about one pixel rather than jumping.
    double at511 = RestAt({{511, 300}}, 60).back().back().xx;
    double at512 = RestAt({{512, 300}}, 60).back().back().xx;
    EXPECT_NEAR(at511, 505.94, 1 / 1.01);
    EXPECT_NEAR(at512, 506.93, 1 / 1.01);
    EXPECT_GT(at512 - at511, 0.0);
    EXPECT_LT(at512 - at511, 2.0);
}

}  // namespace
}  // namespace viewer
