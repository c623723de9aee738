/*
 * Pins the pointer-move handlers of Form1's two views, which share the pan state m, xx and yy. A
 * move tags m with the view it came over and sets yy to y / 1.61. Only a further move over the
 * view already tagged sets xx: from x / 2.01 on the left view and from (x + p3l) / 2.01 on the
 * right one. Each case builds a fresh Form1Harness, so no state carries over between cases. The
 * last two tests check that the handlers make no toolkit call and that real pointer events reach
 * them through the view under the pointer.
 */
#include "Form1Harness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace viewer {
namespace {

// Zero for both the button and the shift argument.
const std::int16_t NoButtons = 0;
// The tags m holds after a move over the left view and after one over the right view.
const StateValue LeftTag(std::int16_t{1});
const StateValue RightTag(std::int16_t{2});

TEST(PointerMove, TheFirstMoveSetsOnlyTheVerticalOffset)
{
    for (bool left : {true, false}) {
        Form1Harness harness;
        Form1& form = harness.form;
        if (left)
            form.LeftViewPointerMove(NoButtons, NoButtons, 37.0f, 161.0f);
        else
            form.RightViewPointerMove(NoButtons, NoButtons, 37.0f, 161.0f);
        // 161 / 1.61 gives exactly 100, so yy equals the double 100.0.
        EXPECT_EQ(form.yy, StateValue(100.0));
        // xx stays empty because m held neither view's tag before this move.
        EXPECT_TRUE(form.xx.IsEmpty());
        EXPECT_EQ(form.m, left ? LeftTag : RightTag);
    }
}

TEST(PointerMove, ASecondMoveOverTheSameViewSetsTheHorizontalOffset)
{
    struct Case {
        const char* what;
        bool left;
        StateValue p3l;
        float x;
        double expectedXx;
    };
    const Case cases[] = {
        // The stored divisor lies just below 2.01.
        {"left x 201", true, StateValue(512.0f), 201.0f, std::nextafter(100.0, 200.0)},
        {"left x 1", true, StateValue(512.0f), 1.0f, 0.49751243781094534},
        {"left x 39", true, StateValue(512.0f), 39.0f, 19.40298507462687},
        {"right x 0", false, StateValue(512.0f), 0.0f, 254.72636815920401},
        {"right x 200", false, StateValue(512.0f), 200.0f, 354.2288557213931},
        // The sum is a single before it is divided.
        {"right x 0.3", false, StateValue(512.0f), 0.3f, 254.8756158173974},
        {"right x 100, p3l empty", false, StateValue(), 100.0f, 49.75124378109453},
        {"right x 200, p3l empty", false, StateValue(), 200.0f, 99.50248756218906},
    };
    for (const Case& c : cases) {
        Form1Harness harness;
        Form1& form = harness.form;
        form.p3l = c.p3l;
        // m is preset to the view's own tag, so this move counts as a second one and pans.
        form.m = c.left ? LeftTag : RightTag;
        if (c.left)
            form.LeftViewPointerMove(NoButtons, NoButtons, c.x, 0.0f);
        else
            form.RightViewPointerMove(NoButtons, NoButtons, c.x, 0.0f);
        // Prints xx, or -1 when it is not a double, so a wrong kind shows in the message.
        EXPECT_EQ(form.xx, StateValue(c.expectedXx)) << c.what << ": " << (form.xx.kind() == StateValue::Kind::Double ? form.xx.AsDouble() : -1);
    }
    // 0.3f widens to 0.30000001192092896. The single sum 512.29998779296875 divided by 2.01 gives
    // the expected value. Summing in double first gives another quotient, so the 0.3 case tells
    // the two orders apart.
    EXPECT_NE(254.8756158173974, (0.3 + 512.0) / 2.01) << "a double sum would differ";
}

TEST(PointerMove, MovesThatAlternateBetweenViewsNeverPanAcross)
{
    Form1Harness harness;
    Form1& form = harness.form;
    form.p3l = StateValue(512.0f);
    // Moves go left, right, left and so on, so each finds m holding the other view's tag. yy
    // follows every move (y 40 gives 40 / 1.61), while xx is never set.
    for (int i = 0; i < 6; ++i) {
        float y = static_cast<float>(10 * i);
        if (i % 2 == 0)
            form.LeftViewPointerMove(NoButtons, NoButtons, 300.0f, y);
        else
            form.RightViewPointerMove(NoButtons, NoButtons, 5.0f, y);
        EXPECT_TRUE(form.xx.IsEmpty());
        EXPECT_EQ(form.yy, StateValue(static_cast<double>(y) / 1.61));
    }
    // And a move from the other view leaves an existing offset alone.
    form.xx = StateValue(42.0);
    // After the loop m holds the right tag (i = 5 was a right move), so this left move only retags
    // m and leaves xx as it was.
    form.LeftViewPointerMove(NoButtons, NoButtons, 5.0f, 1.0f);
    EXPECT_EQ(form.xx, StateValue(42.0));
}

TEST(PointerMove, ButtonsAndModifierKeysChangeNothing)
{
    auto run = [](std::int16_t buttons, std::int16_t shift) {
        Form1Harness harness;
        Form1& form = harness.form;
        form.p3l = StateValue(512.0f);
        form.RightViewPointerMove(buttons, shift, 10.0f, 20.0f);
        form.RightViewPointerMove(buttons, shift, 30.0f, 40.0f);
        form.LeftViewPointerMove(buttons, shift, 50.0f, 60.0f);
        form.LeftViewPointerMove(buttons, shift, 70.0f, 80.0f);
        return std::tuple(form.xx, form.yy, form.m);
    };
    // Traced: the second right move pans, the first left move retags m, and the second left move
    // sets xx to 70 / 2.01, overwriting the right view's pan.
    auto plain = run(0, 0);
    EXPECT_EQ(std::get<0>(plain), StateValue(70.0 / 2.01));
    // Every button and shift combination must give the same xx, yy and m as the run with no
    // buttons at all.
    for (std::int16_t buttons : std::initializer_list<std::int16_t>{1, 2, 4, 7})
        for (std::int16_t shift : std::initializer_list<std::int16_t>{0, 1, 2, 4, 7})
            EXPECT_EQ(run(buttons, shift), plain) << buttons << " " << shift;
}

TEST(PointerMove, TheHandlersCallNothingOfTheToolkit)
{
    // The first move over a view, a second one that pans across, a change
    // of view, with and without buttons: each only sets the pan state.
    Form1Harness harness;
    Form1& form = harness.form;
    form.p3l = StateValue(512.0f);
    // Traced: yy becomes 100 and m left, then xx becomes 201 / 2.01. The first right move sets yy
    // to 322 / 1.61 = 200 and retags m. The last move, with buttons, sets xx to (89 + 512) / 2.01.
    form.LeftViewPointerMove(NoButtons, NoButtons, 40.0f, 161.0f);
    form.LeftViewPointerMove(1, 1, 201.0f, 161.0f);
    form.RightViewPointerMove(NoButtons, NoButtons, 89.0f, 322.0f);
    form.RightViewPointerMove(2, 4, 89.0f, 322.0f);
    EXPECT_EQ(form.xx, StateValue(601.0 / 2.01));
    EXPECT_EQ(form.yy, StateValue(200.0));
    // gtest evaluates the streamed message only on failure, that is, only when calls is not empty,
    // so calls.front() is safe to read there.
    const auto& calls = harness.toolkit.Calls();
    EXPECT_TRUE(calls.empty()) << calls.size() << " calls, the first " << toolkit::Describe(calls.front());
}

TEST(PointerMove, ReachesTheHandlersThroughTheViewUnderThePointer)
{
    Form1Harness harness;
    // Queues two pointer events, at window x 600 and 601, for pump 3, then runs the form until
    // pump 4.
    harness.toolkit.AtPump(3, {testing_support::PointerAt(600, 161), testing_support::PointerAt(601, 161)});
    harness.RunUntilPump(4);
    // Over Picture3 at its base left 512: x 89 then 89 + 512 = 601 across.
    EXPECT_EQ(harness.form.m, RightTag);
    EXPECT_EQ(harness.form.yy, StateValue(100.0));
    EXPECT_EQ(harness.form.xx, StateValue(601.0 / 2.01));
}

}  // namespace
}  // namespace viewer
