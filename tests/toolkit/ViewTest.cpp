/*
 * Checks the geometry rules of View and WindowModel. PlaceEdge rounds a float edge to a whole
 * pixel, View::Set validates and keeps the exact float while Placement reports whole-pixel edges,
 * and RaiseOnFailure turns a refused Status into a RunTimeError. The model maps window points to
 * views relative to their placed corners and collects damage when a placement changes.
 */
#include "RunTimeError.h"
#include "TestLayout.h"
#include "View.h"
#include "WindowModel.h"

#include <gtest/gtest.h>

#include <limits>

namespace toolkit {
namespace {

TEST(PlaceEdge, RoundsToNearestWithTiesToEven)
{
    EXPECT_EQ(PlaceEdge(-19.402984619140625), -19);
    EXPECT_EQ(PlaceEdge(512.0000305175781), 512);
    EXPECT_EQ(PlaceEdge(0.5), 0);
    EXPECT_EQ(PlaceEdge(1.5), 2);
    EXPECT_EQ(PlaceEdge(-27.5), -28);
    // Huge values clamp to ±2^28 (268435456) rather than overflowing an int.
    EXPECT_EQ(PlaceEdge(1e30), 1 << 28);
    EXPECT_EQ(PlaceEdge(-1e30), -(1 << 28));
}

TEST(View, KeepsRightAndBottomEdgesWhileLeftAndTopMoveByFractions)
{
    View view("Picture3", 512, 0, 512, 768, OpaqueBlack);
    bool changed = false;
    ASSERT_EQ(view.Set(Property::Width, 531.4030151367188f, changed), Status::Ok);
    ASSERT_EQ(view.Set(Property::Left, 492.5970153808594f, changed), Status::Ok);
    ASSERT_EQ(view.Set(Property::Top, -27.329193115234375f, changed), Status::Ok);
    ASSERT_EQ(view.Set(Property::Height, 795.3291625976562f, changed), Status::Ok);
    // Left + width = 492.597… + 531.403… = 1024.00003, which places at 1024 just as 512.00003 does
    // above. Top -27.33 rounds to -27, and top + height lands on 768.
    EXPECT_EQ(view.Placement(), (Rect{493, -27, 1024, 768}));
    // What was set is what is read back, to the last bit.
    EXPECT_EQ(view.Get(Property::Left), 492.5970153808594f);
    EXPECT_EQ(view.Get(Property::Height), 795.3291625976562f);
}

TEST(View, RefusesValuesThatAreNotFiniteAndNegativeSizes)
{
    struct Case {
        Property property;
        float value;
        Status expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The -inf width is refused as not finite rather than as a negative size, so finiteness is
    // checked first.
    const Case cases[] = {
        {Property::Left, std::numeric_limits<float>::quiet_NaN(), Status::NotFinite},
        {Property::Top, inf, Status::NotFinite},
        {Property::Width, -inf, Status::NotFinite},
        {Property::Width, -0.5f, Status::NegativeSize},
        {Property::Height, -1.0f, Status::NegativeSize},
        {Property::Width, 0.0f, Status::Ok},
        {Property::Left, -1e30f, Status::Ok},
        {Property::Height, 1e30f, Status::Ok},
    };
    for (const Case& c : cases) {
        View view("Picture2", 0, 0, 512, 768, OpaqueBlack);
        bool changed = false;
        EXPECT_EQ(view.Set(c.property, c.value, changed), c.expected) << static_cast<int>(c.property) << " " << c.value;
        // Only refused cases are checked for an unchanged placement.
        if (c.expected != Status::Ok) {
            EXPECT_EQ(view.Placement(), (Rect{0, 0, 512, 768})) << "a refused value leaves the view as it was";
        }
    }
}

TEST(View, ARefusalBecomesTheRunTimeError)
{
    View view("Picture2", 0, 0, 512, 768, OpaqueBlack);
    bool changed = false;
    try {
        RaiseOnFailure(view.Set(Property::Width, -1, changed), "setting Picture2's width");
        FAIL() << "no run-time error";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.status(), Status::NegativeSize);
        // The message is the caller's context, a colon, then the status's own text.
        EXPECT_STREQ(error.what(), "setting Picture2's width: width or height is below 0");
    }
}

TEST(WindowModel, ViewsTileTheWindowAtStartWithNoGapOrOverlap)
{
    WindowModel model(testing_support::CodedForm1Layout());
    EXPECT_EQ(model.ViewAt(model.FindView("Picture2")).Placement(), (Rect{0, 0, 512, 768}));
    EXPECT_EQ(model.ViewAt(model.FindView("Picture3")).Placement(), (Rect{512, 0, 1024, 768}));
    for (int y : {0, 383, 767}) {
        for (int x = 0; x < 1024; ++x) {
            auto hit = model.HitTest(x, y);
            ASSERT_TRUE(hit.has_value());
            // Picture2 is view 0 and Picture3 is view 1 in this layout; on the top, middle and
            // bottom rows the split falls exactly at x 512.
            ASSERT_EQ(hit->view, x < 512 ? 0 : 1) << x;
        }
    }
}

TEST(WindowModel, PointerEventsGoToTheTopmostViewRelativeToItsPlacedCorner)
{
    WindowModel model(testing_support::CodedForm1Layout());
    int left = model.FindView("Picture2");
    int right = model.FindView("Picture3");
    // After these four calls the views span -100..512 and 412..1024, so they overlap on 412..511.
    ASSERT_EQ(model.SetGeometry(left, Property::Left, -100), Status::Ok);
    ASSERT_EQ(model.SetGeometry(left, Property::Width, 612), Status::Ok);
    ASSERT_EQ(model.SetGeometry(right, Property::Left, 412), Status::Ok);
    ASSERT_EQ(model.SetGeometry(right, Property::Width, 612), Status::Ok);

    struct Case {
        int windowX;
        int windowY;
        std::optional<Hit> expected;
    };
    const Case cases[] = {
        {450, 10, Hit{left, 550, 10}},
        {511, 767, Hit{left, 611, 767}},
        {512, 0, Hit{right, 100, 0}},
        {1023, 300, Hit{right, 611, 300}},
        {-1, 300, std::nullopt},
        {1024, 300, std::nullopt},
        {300, 768, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(model.HitTest(c.windowX, c.windowY), c.expected) << c.windowX << "," << c.windowY;
}

TEST(WindowModel, DamagesOnlyWhatMoves)
{
    WindowModel model(testing_support::CodedForm1Layout());
    // Clears the damage left from start-up, so only the changes below count.
    model.TakeDamage();
    int right = model.FindView("Picture3");
    // A change within the same whole pixel moves nothing.
    ASSERT_EQ(model.SetGeometry(right, Property::Left, 512.25f), Status::Ok);
    EXPECT_TRUE(model.Damage().IsEmpty());
    ASSERT_EQ(model.SetGeometry(right, Property::Top, 10), Status::Ok);
    // The bottom stays at 768 while the top moves to 10, so the old rectangle covers the new one
    // and is the whole damage; TakeDamage then empties it.
    EXPECT_EQ(model.TakeDamage(), (Rect{512, 0, 1024, 768}));
    EXPECT_TRUE(model.Damage().IsEmpty());
}

}  // namespace
}  // namespace toolkit
