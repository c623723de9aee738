#include "RestingPan.h"
#include "WineProgram.h"

#include "E2eSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace e2e {
namespace {

struct Rest {
    Point pan;
    ColourDifference difference;
};

// Of the pans that the rest allows, the one `shot` shows most closely.
Rest ClosestAllowedPan(const Image& shot, const RestingPan& wanted)
{
    Rest best{{}, {1e9, 0, {}}};
    const Point centre = wanted.Rounded();
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const Point pan{centre.x + dx, centre.y + dy};
            if (!wanted.Allows(pan))
                continue;
            const ColourDifference difference = DifferenceFromPan(shot, pan);
            if (difference.mean < best.difference.mean)
                best = {pan, difference};
        }
    }
    return best;
}

// With the pointer resting on the window, both halves of Tamsidor.exe's
// window come to show the region the pointer's place predicts, as the
// Linux program's do: the same pan, to the pixel, with colours within the
// decoder tolerance.
TEST(WinePanTest, BothHalvesComeToRestOnTheRegionThePointerPicks)
{
    ViewerSession session(WineRunner, UnderWine());
    ASSERT_TRUE(ShowsFirstFrameUnderWine(session));
    for (const Point& point : {Point{300, 150}, Point{700, 600}, Point{0, 0}}) {
        SCOPED_TRACE(testing::Message() << "pointer at window point " << point);
        const RestingPan wanted = RestingPan::For(point);
        session.input.MoveTo(At(CentredWindow, point.x, point.y));
        Rest rest;
        const auto shot = session.screen.WaitUntilStableOn(CentredWindow, 300ms, 20s, [&](const Image& still) {
            rest = ClosestAllowedPan(still, wanted);
            return rest.difference.WithinDecoderTolerance();
        });
        ASSERT_TRUE(shot) << "the window never came to rest on " << wanted << "; closest " << rest.pan << ": "
                          << rest.difference;
        EXPECT_TRUE(rest.difference.WithinDecoderTolerance()) << rest.pan << ": " << rest.difference;
    }
    EXPECT_TRUE(session.program.IsRunning()) << session.program.StandardError();
}

}  // namespace
}  // namespace e2e
