/*
 * Checks the compositor against a slow reference. A 40 x 30 two-view layout gets a background with
 * a transparent pixel and coded pictures, each parameter set places the views, and every composed
 * pixel must equal what Expected derives from the model. A second test checks that a small clip
 * leaves the rest of a marked frame untouched.
 */
#include "CodedPicture.h"
#include "Compositor.h"
#include "WindowModel.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

using testing_support::CodedPixel;
using testing_support::MakeCodedPicture;

// These are opaque, distinct colours for each layer, so a pixel taken from the wrong layer shows
// as a mismatch.
constexpr std::uint32_t FormColour = 0xFF111111;
constexpr std::uint32_t TopColour = 0xFF222222;
constexpr std::uint32_t BottomColour = 0xFF333333;

FormLayout SmallLayout()
{
    FormLayout layout;
    layout.width = 40;
    layout.height = 30;
    layout.backgroundColour = FormColour;
    layout.views = {
        {"Top", 0, 0, 20, 30, TopColour, PointerShape::Arrow, {}},
        {"Bottom", 20, 0, 20, 30, BottomColour, PointerShape::Arrow, {}},
    };
    // View 0 is on top, so where the views overlap the Top view wins.
    layout.stackingTopFirst = {0, 1};
    return layout;
}

// A 3 x 2 background picture whose middle top pixel is transparent.
IPictureDisp BackgroundWithHole()
{
    auto picture = std::make_shared<Picture>();
    picture->width = 3;
    picture->height = 2;
    picture->pixels = {0xFFAA0000, 0x00000000, 0xFFAA0002, 0xFFAA0010, 0xFFAA0011, 0xFFAA0012};
    picture->hasTransparency = true;
    return picture;
}

// What a window pixel shows, worked out the slow and obvious way: the
// topmost view under it, else the form's surface.
std::uint32_t Expected(const WindowModel& model, int x, int y)
{
    // Views are tried top first, and the first whose placement holds the point decides the pixel,
    // even where its picture does not reach.
    for (int index : model.StackingTopFirst()) {
        const View& view = model.ViewAt(index);
        const Rect& placed = view.Placement();
        if (!placed.Contains(x, y))
            continue;
        const Picture* picture = view.Picture().get();
        int px = x - placed.left;
        int py = y - placed.top;
        // A picture smaller than its view leaves the view's colour below and to the right. For
        // example, the 25 x 12 picture in a 20 x 30 view fills rows 0..11, with TopColour below.
        if (picture != nullptr && px < picture->width && py < picture->height)
            return picture->At(px, py);
        return view.BackgroundColour();
    }
    const Picture* background = model.BackgroundPicture().get();
    // The background picture is not repeated and shows only where its alpha is non-zero; elsewhere
    // the form colour shows.
    if (background != nullptr && x < background->width && y < background->height && (background->At(x, y) & AlphaMask) != 0)
        return background->At(x, y);
    return model.BackgroundColour();
}

void ExpectFrameMatches(const WindowModel& model, const FrameBuffer& frame)
{
    // Every mismatch is counted, but only the first five are reported.
    int mismatches = 0;
    for (int y = 0; y < model.Height(); ++y)
        for (int x = 0; x < model.Width(); ++x)
            if (frame.At(x, y) != Expected(model, x, y) && ++mismatches <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << frame.At(x, y) << " expected " << Expected(model, x, y);
    EXPECT_EQ(mismatches, 0);
}

struct Placement {
    float topLeft, topTop, topWidth, topHeight;
    float bottomLeft, bottomTop, bottomWidth, bottomHeight;
};

class CompositorTest : public ::testing::TestWithParam<Placement> {};

TEST_P(CompositorTest, DrawsSurfaceThenViewsBottomToTopClippedToViewAndWindow)
{
    WindowModel model(SmallLayout());
    model.SetBackgroundPicture(BackgroundWithHole());
    model.AssignPicture(0, MakeCodedPicture(1, 25, 12));
    model.AssignPicture(1, MakeCodedPicture(2, 50, 50));
    const Placement& p = GetParam();
    // An ASSERT stops the case if the model refuses a value, since the placement would then differ
    // from the one under test.
    ASSERT_EQ(model.SetGeometry(0, Property::Left, p.topLeft), Status::Ok);
    ASSERT_EQ(model.SetGeometry(0, Property::Top, p.topTop), Status::Ok);
    ASSERT_EQ(model.SetGeometry(0, Property::Width, p.topWidth), Status::Ok);
    ASSERT_EQ(model.SetGeometry(0, Property::Height, p.topHeight), Status::Ok);
    ASSERT_EQ(model.SetGeometry(1, Property::Left, p.bottomLeft), Status::Ok);
    ASSERT_EQ(model.SetGeometry(1, Property::Top, p.bottomTop), Status::Ok);
    ASSERT_EQ(model.SetGeometry(1, Property::Width, p.bottomWidth), Status::Ok);
    ASSERT_EQ(model.SetGeometry(1, Property::Height, p.bottomHeight), Status::Ok);

    OwnedFrameBuffer frame(40, 30);
    Compose(model, frame.Buffer(), model.Bounds());
    ExpectFrameMatches(model, frame.Buffer());
}

INSTANTIATE_TEST_SUITE_P(Placements, CompositorTest,
    ::testing::Values(
        Placement{0, 0, 20, 30, 20, 0, 20, 30},        // side by side
        Placement{-5, -3, 25, 33, 15, -3, 25, 33},     // overlapping, top view wins
        Placement{4, 5, 10, 10, 8, 2, 30, 20},         // surface and its picture show
        Placement{-100, -100, 200, 200, 0, 0, 0, 0},   // larger than the window
        Placement{2.5f, 1.5f, 0, 0, 45, 40, 10, 10}));  // empty and off-window views

TEST(Compositor, DrawsOnlyInsideTheClip)
{
    WindowModel model(SmallLayout());
    model.AssignPicture(0, MakeCodedPicture(1, 25, 12));
    OwnedFrameBuffer frame(40, 30);
    std::fill_n(frame.Buffer().pixels, 40 * 30, 0xDEADBEEF);
    // As the check below requires, the clip's right and bottom are exclusive, so {5, 5, 7, 6}
    // admits only (5, 5) and (6, 5), which lie in the Top view's coded picture.
    Compose(model, frame.Buffer(), {5, 5, 7, 6});
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(frame.Buffer().At(x, y), (x >= 5 && x < 7 && y == 5) ? CodedPixel(1, x, y) : 0xDEADBEEF) << x << "," << y;
}

}  // namespace
}  // namespace toolkit
