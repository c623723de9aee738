/*
 * Checks Form1's static layout, a borderless 1024 by 768 window with two 512-wide crosshair views
 * side by side. Also checks that constructing a Form1 leaves every pan state member empty, fills
 * no picture slot and makes no toolkit call.
 */
#include "Form1.h"
#include "Form1Harness.h"

#include <gtest/gtest.h>

namespace viewer {
namespace {

TEST(Form1Layout, IsABorderlessWindowOfTwoViewsSideBySideLeftOnTop)
{
    const toolkit::FormLayout& layout = Form1::Layout();
    EXPECT_EQ(layout.caption, "Double Click to Quit");
    EXPECT_EQ(layout.width, 1024);
    EXPECT_EQ(layout.height, 768);
    EXPECT_FALSE(layout.hasBorder);
    EXPECT_FALSE(layout.showInTaskbar);
    EXPECT_FALSE(layout.backgroundPicture.IsEmpty());
    EXPECT_FALSE(layout.icon.empty());

    struct Expected {
        const char* view;
        float left, top, width, height;
        const char* image;
    };
    // Picture2 covers the left half and Picture3 the right, each with its own image.
    const Expected children[] = {{"Picture2", 0, 0, 512, 768, "Image1"}, {"Picture3", 512, 0, 512, 768, "Image2"}};
    ASSERT_EQ(layout.views.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const toolkit::ViewLayout& view = layout.views[i];
        EXPECT_EQ(view.name, children[i].view);
        EXPECT_EQ(view.left, children[i].left);
        EXPECT_EQ(view.top, children[i].top);
        EXPECT_EQ(view.width, children[i].width);
        EXPECT_EQ(view.height, children[i].height);
        EXPECT_EQ(view.pointer, toolkit::PointerShape::CrossHair);
        EXPECT_EQ(view.image.name, children[i].image);
        EXPECT_FALSE(view.image.picture.IsEmpty());
    }
    // Stacking lists view indexes top first, so Picture2 lies above Picture3.
    EXPECT_EQ(layout.stackingTopFirst, (std::vector<int>{0, 1}));
}

TEST(Form1Layout, ANewFormHasAnEmptyPanState)
{
    Form1Harness harness;
    const Form1& form = harness.form;
    // The eight base geometry members, both offsets, and m.
    for (const StateValue* member : {&form.p2w, &form.p2l, &form.p3w, &form.p3l, &form.p2t, &form.p2h, &form.p3t, &form.p3h, &form.xx, &form.yy, &form.m})
        EXPECT_TRUE(member->IsEmpty());
    for (int slot = 0; slot < Form1::PictureSlots; ++slot)
        EXPECT_FALSE(form.PictureSlot(slot));
    EXPECT_TRUE(harness.toolkit.Calls().empty()) << "creating the form calls nothing";
}

}  // namespace
}  // namespace viewer
