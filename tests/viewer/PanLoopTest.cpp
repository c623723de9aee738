/*
 * Checks the exact toolkit calls RunPanLoop makes, comparing them position by position against the
 * recorded list. The loop first takes the pictures of Image1 and Image2 into slots 0 and 1, each
 * followed by a pump, then reads eight geometry values into p2w to p3h; those 12 calls form the
 * capture. Every pass after that makes eleven calls: eight geometry sets derived from the base
 * values and the offsets xx and yy, two picture assignments and a pump. A step that reports a
 * failure ends the loop at once with RunTimeError.
 */
#include "Form1Harness.h"

#include <gtest/gtest.h>

#include <optional>

namespace viewer {
namespace {

using toolkit::Call;
using toolkit::Property;
using toolkit::Status;
using Op = Call::Op;

// Expected call records; Get and Set also carry the view, the property and the value read or
// written.
Call Get(int view, Property property, float value) { return {Op::GetGeometry, view, property, value}; }
Call Set(int view, Property property, float value) { return {Op::SetGeometry, view, property, value}; }
Call Assign(int view, const toolkit::Picture* picture) { return {.op = Op::AssignPicture, .object = view, .picture = picture}; }
Call Pump() { return {Op::PumpEvents}; }

// The eleven calls of one pass for the eight values it hands over.
std::vector<Call> Pass(const float (&values)[8], const toolkit::Picture* image1, const toolkit::Picture* image2)
{
    // The values come in this order: Picture3's width and left, Picture2's width and left, then
    // the tops and the heights of Picture2 and Picture3. After the sets, Picture3 is given
    // Image1's picture and Picture2 Image2's.
    return {
        Set(Picture3, Property::Width, values[0]), Set(Picture3, Property::Left, values[1]),
        Set(Picture2, Property::Width, values[2]), Set(Picture2, Property::Left, values[3]),
        Set(Picture2, Property::Top, values[4]), Set(Picture3, Property::Top, values[5]),
        Set(Picture2, Property::Height, values[6]), Set(Picture3, Property::Height, values[7]),
        Assign(Picture3, image1), Assign(Picture2, image2), Pump()};
}

void ExpectCalls(const std::vector<Call>& actual, std::size_t from, const std::vector<Call>& expected)
{
    // An ASSERT here returns only from this helper, but it keeps the indexing below inside the
    // recorded calls.
    ASSERT_GE(actual.size(), from + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(actual[from + i], expected[i]) << "call " << from + i << ": " << Describe(actual[from + i]) << ", expected " << Describe(expected[i]);
}

// The captured base geometry, in the order it is read: p2w, p2l, p3w, p3l,
// p2t, p2h, p3t, p3h, each a single.
void ExpectBaseGeometry(const Form1& form, const float (&values)[8])
{
    const StateValue* members[] = {&form.p2w, &form.p2l, &form.p3w, &form.p3l, &form.p2t, &form.p2h, &form.p3t, &form.p3h};
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(*members[i], StateValue(values[i])) << "member " << i << " of p2w, p2l, p3w, p3l, p2t, p2h, p3t, p3h";
}

// The pass values when xx and yy are empty, which act as 0, so each equals the view's base value.
constexpr float BaseValues[8] = {512, 512, 512, 0, 0, 0, 768, 768};

TEST(PanLoop, CapturesPicturesThenBaseGeometryThenRepeatsTheSamePass)
{
    Form1Harness harness;
    harness.RunUntilPump(5);
    const toolkit::Picture* image1 = harness.Picture("Image1");
    const toolkit::Picture* image2 = harness.Picture("Image2");

    ExpectCalls(harness.toolkit.Calls(), 0, {
        {.op = Op::ImagePicture, .object = Image1, .picture = image1}, Pump(),
        {.op = Op::ImagePicture, .object = Image2, .picture = image2}, Pump(),
        Get(Picture2, Property::Width, 512), Get(Picture2, Property::Left, 0),
        Get(Picture3, Property::Width, 512), Get(Picture3, Property::Left, 512),
        Get(Picture2, Property::Top, 0), Get(Picture2, Property::Height, 768),
        Get(Picture3, Property::Top, 0), Get(Picture3, Property::Height, 768)});
    // With nothing changed every pass still makes all ten steps.
    for (std::size_t pass = 0; pass < 3; ++pass)
        ExpectCalls(harness.toolkit.Calls(), 12 + 11 * pass, Pass(BaseValues, image1, image2));
    // 12 capture calls plus three passes of 11. The script stops at pump 5, the third pass's own
    // pump, after recording it.
    EXPECT_EQ(harness.toolkit.Calls().size(), 12u + 11 * 3);

    Form1& form = harness.form;
    // The base values in read order: p2w 512, p2l 0, p3w 512, p3l 512, then top 0 and height 768
    // for each view.
    ExpectBaseGeometry(form, {512, 0, 512, 512, 0, 768, 0, 768});
    EXPECT_TRUE(form.xx.IsEmpty() && form.yy.IsEmpty() && form.m.IsEmpty());
    EXPECT_EQ(form.PictureSlot(0).get(), image1);
    EXPECT_EQ(form.PictureSlot(1).get(), image2);
    for (int slot = 2; slot < Form1::PictureSlots; ++slot)
        EXPECT_FALSE(form.PictureSlot(slot)) << slot;
}

TEST(PanLoop, EachViewIsCapturedAndMovedFromItsOwnBaseGeometry)
{
    Form1Harness harness(testing_support::UnevenViewsLayout());
    harness.form.xx = StateValue(100.0);
    harness.form.yy = StateValue(50.0);
    harness.RunUntilPump(4);

    // Index 4 follows the two picture steps and their pumps.
    ExpectCalls(harness.toolkit.Calls(), 4, {
        Get(Picture2, Property::Width, 500), Get(Picture2, Property::Left, 3),
        Get(Picture3, Property::Width, 490), Get(Picture3, Property::Left, 517),
        Get(Picture2, Property::Top, 5), Get(Picture2, Property::Height, 760),
        Get(Picture3, Property::Top, 11), Get(Picture3, Property::Height, 740)});
    // From these bases and offsets of 100 and 50, Picture3's width is 490 + 100 = 590 and its left
    // 517 - 100 = 417, while Picture2's top is 5 - 50 = -45 and its height 760 + 50 = 810.
    ExpectBaseGeometry(harness.form, {500, 3, 490, 517, 5, 760, 11, 740});
    // Widths and heights grow by the offsets, lefts and tops shrink by them.
    ExpectCalls(harness.toolkit.Calls(), 12,
        Pass({590, 417, 600, -97, -45, -39, 810, 790}, harness.Picture("Image1"), harness.Picture("Image2")));
}

TEST(PanLoop, HandsTheViewsTheOffsetsExactlyInSinglePrecision)
{
    struct Case {
        std::optional<double> xx;
        std::optional<double> yy;
        float expected[8];
    };
    // 201.0f is exactly 201, so this double lies just above 100 yet rounds to 100 in single
    // precision. It must therefore hand over the same values as an offset of exactly 100.
    const double justAbove100 = 201.0f / 2.01;
    ASSERT_GT(justAbove100, 100.0);
    // Each expected value is the offset arithmetic rounded to single precision. For example, 512 +
    // 19.40298507462687 becomes 531.4030151367188f, and 512 - 19.40298507462687 becomes
    // 492.5970153808594f.
    const Case cases[] = {
        {std::nullopt, std::nullopt, {512, 512, 512, 0, 0, 0, 768, 768}},
        {19.40298507462687, std::nullopt, {531.4030151367188f, 492.5970153808594f, 531.4030151367188f, -19.402984619140625f, 0, 0, 768, 768}},
        {std::nullopt, 27.32919254658385, {512, 512, 512, 0, -27.329193115234375f, -27.329193115234375f, 795.3291625976562f, 795.3291625976562f}},
        {100, 50, {612, 412, 612, -100, -50, -50, 818, 818}},
        {justAbove100, 50, {612, 412, 612, -100, -50, -50, 818, 818}},
        {1012, 1264, {1524, -500, 1524, -1012, -1264, -1264, 2032, 2032}},
        {-100, -40, {412, 612, 412, 100, 40, 40, 728, 728}},
    };
    for (const Case& c : cases) {
        Form1Harness harness;
        if (c.xx)
            harness.form.xx = StateValue(*c.xx);
        if (c.yy)
            harness.form.yy = StateValue(*c.yy);
        harness.RunUntilPump(4);
        // -0 in the trace marks an offset left empty.
        SCOPED_TRACE(testing::Message() << "xx " << c.xx.value_or(-0.0) << " yy " << c.yy.value_or(-0.0));
        ExpectCalls(harness.toolkit.Calls(), 12, Pass(c.expected, harness.Picture("Image1"), harness.Picture("Image2")));
    }
}

TEST(PanLoop, AFailingStepEndsThePassWhereItFails)
{
    // Every step that gives a status, in the order the routine takes them:
    // the picture of Image1 and of Image2, the eight reads, the ten steps
    // of the first pass.
    std::vector<std::size_t> steps = {0, 2};
    // Calls 4 to 11 are the eight reads and calls 12 to 21 the ten steps of the first pass; the
    // pumps at 1, 3 and 22 give no status.
    for (std::size_t call = 4; call < 22; ++call)
        steps.push_back(call);
    for (std::size_t step : steps) {
        Form1Harness harness;
        harness.form.xx = StateValue(100.0);
        // FailCall makes only the call at that index report DisplayFailed.
        harness.toolkit.FailCall(step, Status::DisplayFailed);
        harness.toolkit.StopAtPump(4);
        try {
            harness.form.RunPanLoop();
            ADD_FAILURE() << "step " << step << " failed silently";
        } catch (const toolkit::RunTimeError& error) {
            EXPECT_EQ(error.status(), Status::DisplayFailed) << step;
        }
        // The failing call is recorded and is the last one.
        EXPECT_EQ(harness.toolkit.Calls().size(), step + 1) << "nothing runs after step " << step;
        // Call 16 is Picture2's top. Picture3's width (512 + 100) and Picture2's left (0 - 100)
        // were set before it, and Picture2's top stays 0.
        if (step == 16) {
            // The steps before it keep their effect.
            EXPECT_EQ(harness.View("Picture3").Get(Property::Width), 612.0f);
            EXPECT_EQ(harness.View("Picture2").Get(Property::Left), -100.0f);
            EXPECT_EQ(harness.View("Picture2").Get(Property::Top), 0.0f);
        }
    }
}

TEST(PanLoop, ARefusedValueIsTheRunTimeError)
{
    Form1Harness harness;
    harness.form.xx = StateValue(-600.0);  // widths below 0
    harness.toolkit.StopAtPump(4);
    try {
        harness.form.RunPanLoop();
        ADD_FAILURE() << "a negative width was taken";
    } catch (const toolkit::RunTimeError& error) {
        EXPECT_EQ(error.status(), Status::NegativeSize);
        EXPECT_STREQ(error.what(), "setting Picture3's width: width or height is below 0");
    }
    // Picture3's width, 512 - 600 = -88, is the first set of the pass at call 12, so 13 calls are
    // recorded.
    EXPECT_EQ(harness.toolkit.Calls().size(), 13u);
}

TEST(PanLoop, ADoubleClickDuringTheCaptureEndsItThere)
{
    struct Case {
        int pump;
        bool slot1Filled;
    };
    // A double-click in pump 1 comes after only Image1's picture was taken, and in pump 2 after
    // both were taken; either way the base geometry is never read.
    for (Case c : {Case{1, false}, Case{2, true}}) {
        Form1Harness harness;
        harness.toolkit.AtPump(c.pump, {testing_support::PointerAt(10, 10), testing_support::DoubleClickAt(700, 300), testing_support::PointerAt(20, 20)});
        EXPECT_THROW(harness.form.RunPanLoop(), toolkit::ProgramEnd);
        const auto& calls = harness.toolkit.Calls();
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[calls.size() - 2].op, Op::ClearSurface);
        EXPECT_EQ(calls.back().op, Op::EndProgram);
        EXPECT_TRUE(harness.form.PictureSlot(0));
        EXPECT_EQ(static_cast<bool>(harness.form.PictureSlot(1)), c.slot1Filled);
        for (const StateValue* base : {&harness.form.p2w, &harness.form.p2l, &harness.form.p3w, &harness.form.p3l, &harness.form.p2t, &harness.form.p2h, &harness.form.p3t, &harness.form.p3h})
            EXPECT_TRUE(base->IsEmpty());
        // The move before the double-click was handled, the one after not.
        EXPECT_EQ(harness.form.yy, StateValue(10.0f / 1.61));
        EXPECT_EQ(harness.form.m, StateValue(std::int16_t{1}));
    }
}

}  // namespace
}  // namespace viewer
