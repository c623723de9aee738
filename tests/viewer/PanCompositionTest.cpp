#include "CodedPicture.h"
#include "Form1Harness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace viewer {
namespace {

using testing_support::CodedPixel;
using testing_support::Image1Id;
using testing_support::Image2Id;

constexpr int PhotoWidth = 1524;
constexpr int PhotoHeight = 2032;

// What window pixel (c, r) shows for whole offsets xx and yy, from the
// views' geometry alone: Picture2 spans columns -xx to 511 and Picture3
// 512 - xx to 1023, both rows -yy to 767, Picture2 on top; each shows its
// photograph from its own top-left corner, its background colour past it;
// elsewhere the form's surface with its 2 x 2 black picture shows.
std::uint32_t Expected(int xx, int yy, int c, int r, std::uint32_t viewColour, std::uint32_t formColour)
{
    bool inRows = r >= -yy && r < 768;
    auto photo = [&](int id, int column) {
        int row = r + yy;
        return column < PhotoWidth && row < PhotoHeight ? CodedPixel(id, column, row) : viewColour;
    };
    if (inRows && c >= -xx && c < 512)
        return photo(Image2Id, c + xx);
    if (inRows && c >= 512 - xx && c < 1024)
        return photo(Image1Id, c - 512 + xx);
    return c < 2 && r < 2 ? toolkit::OpaqueBlack : formColour;
}

TEST(PanComposition, EachHalfShowsTheSameRegionOfItsOwnPhotograph)
{
    const toolkit::FormLayout& layout = testing_support::CodedForm1Layout();
    const std::uint32_t viewColour = layout.views[0].backgroundColour;
    const std::uint32_t formColour = layout.backgroundColour;
    ASSERT_NE(viewColour, formColour);

    struct Case {
        int xx;
        int yy;
    };
    for (Case c : {Case{0, 0}, Case{100, 50}, Case{1012, 1264}, Case{1200, 0}, Case{-100, -40}, Case{-512, 0}, Case{511, 0}, Case{0, 1300}}) {
        SCOPED_TRACE(testing::Message() << "xx " << c.xx << " yy " << c.yy);
        Form1Harness harness;
        harness.form.xx = StateValue(static_cast<double>(c.xx));
        harness.form.yy = StateValue(static_cast<double>(c.yy));
        harness.RunUntilPump(4);

        const toolkit::FrameBuffer& screen = harness.toolkit.Screen();
        int mismatches = 0;
        for (int r = 0; r < 768; ++r) {
            for (int col = 0; col < 1024; ++col) {
                std::uint32_t expected = Expected(c.xx, c.yy, col, r, viewColour, formColour);
                if (screen.At(col, r) != expected && ++mismatches <= 3)
                    ADD_FAILURE() << "window " << col << "," << r << ": " << std::hex << screen.At(col, r) << " expected " << expected;
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(PanComposition, SpotChecksFromTheGeometry)
{
    Form1Harness harness;
    harness.form.xx = StateValue(1200.0);
    harness.form.yy = StateValue(0.0);
    harness.RunUntilPump(4);
    const toolkit::FrameBuffer& screen = harness.toolkit.Screen();
    const std::uint32_t viewColour = testing_support::CodedForm1Layout().views[0].backgroundColour;
    // Columns 0 to 323 show Image2's columns 1200 to 1523, then the view's
    // own colour up to 511; the right half likewise with Image1.
    EXPECT_EQ(screen.At(0, 0), CodedPixel(Image2Id, 1200, 0));
    EXPECT_EQ(screen.At(323, 767), CodedPixel(Image2Id, 1523, 767));
    EXPECT_EQ(screen.At(324, 10), viewColour);
    EXPECT_EQ(screen.At(511, 10), viewColour);
    EXPECT_EQ(screen.At(512, 10), CodedPixel(Image1Id, 1200, 10));
    EXPECT_EQ(screen.At(835, 10), CodedPixel(Image1Id, 1523, 10));
    EXPECT_EQ(screen.At(836, 10), viewColour);
}

TEST(PanComposition, FractionalOffsetsPlaceTheEdgesAtTheNearestPixel)
{
    Form1Harness harness;
    harness.form.xx = StateValue(19.40298507462687);
    harness.form.yy = StateValue(27.32919254658385);
    harness.RunUntilPump(4);
    const toolkit::FrameBuffer& screen = harness.toolkit.Screen();
    // Left edges at -19 and 493, tops at -27: both halves start at
    // photograph column 19, row 27.
    EXPECT_EQ(screen.At(0, 0), CodedPixel(Image2Id, 19, 27));
    EXPECT_EQ(screen.At(511, 767), CodedPixel(Image2Id, 530, 794));
    EXPECT_EQ(screen.At(512, 0), CodedPixel(Image1Id, 19, 27));
    EXPECT_EQ(screen.At(1023, 767), CodedPixel(Image1Id, 530, 794));
}

}  // namespace
}  // namespace viewer
