/*
 * Decodes the two embedded photographs once and predicts, pixel by pixel, what the window shows
 * for a pan, so a screenshot can be tested against candidate pans. Shown maps a window-relative
 * pixel to a photograph pixel: columns below 512 read Image2 and the rest read Image1, both offset
 * by the same pan. IsShownBy compares a whole shot with that prediction. PansShownBy, FindPan and
 * NearestPan search pans around a guess, across the whole photograph, or by fewest mismatches.
 */
#include "StereoPair.h"

#include "Assets.h"
#include "PictureDecoder.h"

namespace e2e {
namespace {

// Each view is half the window wide before it pans.
constexpr int HalfWidth = 512;
// The views' colour, seen where a view reaches past its photograph.
constexpr std::uint32_t ViewColour = 0x404040;

// Pixels outside the photograph read as the views' colour, and the alpha byte is masked off so the
// result compares directly with 0xRRGGBB shot pixels.
std::uint32_t PixelOf(const toolkit::Picture& picture, int x, int y)
{
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
        return ViewColour;
    return picture.At(x, y) & 0xFFFFFFu;
}

}  // namespace

StereoPair::StereoPair()
    : left_(toolkit::DecodePicture(assets::Image2Photograph()))
    , right_(toolkit::DecodePicture(assets::Image1Photograph()))
{
}

// The function-local static decodes both photographs on the first call only, and every later
// caller shares that instance.
const StereoPair& StereoPair::Embedded()
{
    static const StereoPair pair;
    return pair;
}

// Example: pan (10, 5) at column 600, row 20 reads the right photograph at (600 - 512 + 10, 25) =
// (98, 25).
std::uint32_t StereoPair::Shown(Point pan, int column, int row) const
{
    if (column < HalfWidth)
        return PixelOf(*left_, column + pan.x, row + pan.y);
    return PixelOf(*right_, column - HalfWidth + pan.x, row + pan.y);
}

PixelFunction StereoPair::InWindow(const Rect& window, Point pan) const
{
    return [this, window, pan](int x, int y) { return Shown(pan, x - window.left, y - window.top); };
}

// The shot's pixels are walked row-major, counting column and row from 0, and the walk stops at
// the first mismatch.
bool StereoPair::IsShownBy(const Image& shot, Point pan) const
{
    const Rect area = shot.Area();
    const std::uint32_t* pixel = shot.Pixels().data();
    for (int row = 0; row < area.Height(); ++row)
        for (int column = 0; column < area.Width(); ++column, ++pixel)
            if (*pixel != Shown(pan, column, row))
                return false;
    return true;
}

// Radius 3 tries 7 x 7 = 49 pans, each a full-window comparison.
std::vector<Point> StereoPair::PansShownBy(const Image& shot, Point around, int radius) const
{
    std::vector<Point> pans;
    for (int y = around.y - radius; y <= around.y + radius; ++y)
        for (int x = around.x - radius; x <= around.x + radius; ++x)
            if (IsShownBy(shot, {x, y}))
                pans.push_back({x, y});
    return pans;
}

// Only pans whose top-left lies inside the left photograph's size are tried, and the first match
// in reading order is returned.
std::optional<Point> StereoPair::FindPan(const Image& shot) const
{
    for (int y = 0; y < left_->height; ++y)
        for (int x = 0; x < left_->width; ++x)
            if (IsShownBy(shot, {x, y}))
                return Point{x, y};
    return std::nullopt;
}

StereoPair::Nearest StereoPair::NearestPan(const Image& shot, Point around, int radius) const
{
    std::optional<Nearest> nearest;
    for (int y = around.y - radius; y <= around.y + radius; ++y) {
        for (int x = around.x - radius; x <= around.x + radius; ++x) {
            auto comparison = PixelComparison::Of(shot.Area(), InWindow(shot.Area(), {x, y}),
                [&shot](int sx, int sy) { return shot.At(sx, sy); });
            // The strict less-than keeps the earliest pan in reading order when mismatch counts
            // tie.
            if (!nearest || comparison.MismatchCount() < nearest->comparison.MismatchCount())
                nearest = Nearest{{x, y}, std::move(comparison)};
        }
    }
    return *nearest;
}

}  // namespace e2e
