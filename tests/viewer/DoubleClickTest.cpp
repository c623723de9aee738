/*
 * Checks that a double-click ends Form1's program: the surface is cleared, then the program ends,
 * which reaches the caller as a thrown ProgramEnd. A single click does not end it, a failing clear
 * surfaces as RunTimeError instead, and a double-click handed straight to Dispatch before
 * RunPanLoop ends the program the same way.
 */
#include "Form1Harness.h"

#include <gtest/gtest.h>

namespace viewer {
namespace {

using toolkit::Call;
using Op = Call::Op;

TEST(DoubleClick, OnEitherViewClearsTheSurfaceAndEndsAtOnce)
{
    struct Case {
        int x;
        int y;
        double xx;
    };
    // Where the double-click falls and the offsets at the time make no
    // difference.
    for (Case c : {Case{5, 5, 0}, Case{500, 700, 300}, Case{512, 0, 0}, Case{1023, 767, 900}}) {
        Form1Harness harness;
        harness.form.xx = StateValue(c.xx);
        // Pump 4 is the second pass's pump, after the capture's pumps 1 and 2 and the first pass's
        // pump 3; the two moves queued behind the double-click arrive in the same pump.
        harness.toolkit.AtPump(4, {testing_support::DoubleClickAt(c.x, c.y), testing_support::PointerAt(300, 300), testing_support::PointerAt(301, 301)});
        try {
            harness.form.RunPanLoop();
            ADD_FAILURE() << "the loop went on";
        } catch (const toolkit::ProgramEnd& end) {
            EXPECT_EQ(end.exitStatus, 0);
        }
        const auto& calls = harness.toolkit.Calls();
        // 12 capture calls, plus two passes of 11, plus ClearSurface and EndProgram make 36, so
        // the program ends inside pump 4 with no third pass.
        ASSERT_EQ(calls.size(), 12u + 2 * 11 + 2) << "capture, two passes, the clear and the end";
        EXPECT_EQ(calls[calls.size() - 3].op, Op::PumpEvents);
        EXPECT_EQ(calls[calls.size() - 2].op, Op::ClearSurface);
        EXPECT_EQ(calls.back().op, Op::EndProgram);
        // The moves queued behind the double-click never reached a handler.
        EXPECT_TRUE(harness.form.m.IsEmpty());
    }
}

TEST(DoubleClick, ASingleClickChangesNothing)
{
    Form1Harness harness;
    toolkit::Event click = testing_support::DoubleClickAt(100, 100);
    click.clicks = 1;
    // A click counted once and its release; m staying empty afterwards shows that neither of them
    // sets it.
    harness.toolkit.AtPump(3, {click, {.kind = toolkit::Event::Kind::ButtonUp, .x = 100, .y = 100, .buttons = 1}});
    harness.RunUntilPump(6);
    EXPECT_EQ(harness.toolkit.Calls().back().op, Op::PumpEvents);
    EXPECT_TRUE(harness.form.m.IsEmpty());
}

TEST(DoubleClick, AFailedClearIsTheRunTimeErrorAndNothingEndsTheProgramQuietly)
{
    Form1Harness harness;
    // Every ClearSurface reports DisplayFailed, so the end call is never reached and the last
    // recorded call is the clear.
    harness.toolkit.FailEvery(Op::ClearSurface, toolkit::Status::DisplayFailed);
    harness.toolkit.AtPump(3, {testing_support::DoubleClickAt(100, 100)});
    EXPECT_THROW(harness.form.RunPanLoop(), toolkit::RunTimeError);
    EXPECT_EQ(harness.toolkit.Calls().back().op, Op::ClearSurface);
}

TEST(DoubleClick, BeforeActivationEndsTheProgramTheSameWay)
{
    Form1Harness harness;
    harness.toolkit.Backend().Queue(testing_support::DoubleClickAt(600, 600));
    harness.toolkit.Backend().Queue(testing_support::Activation());
    // Events go straight to the backend queue and to Dispatch, so the only recorded calls are
    // those the double-click causes; the activation queued after it adds none.
    EXPECT_THROW(harness.toolkit.Inner().Dispatch(harness.form), toolkit::ProgramEnd);
    ASSERT_EQ(harness.toolkit.Calls().size(), 2u) << "RunPanLoop never started";
    EXPECT_EQ(harness.toolkit.Calls()[0].op, Op::ClearSurface);
    EXPECT_EQ(harness.toolkit.Calls()[1].op, Op::EndProgram);
}

}  // namespace
}  // namespace viewer
