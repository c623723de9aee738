/*
 * Builds the picture the program's stereo window should show for a given pan and matches copies of
 * the screen against it. Shown maps a window pixel to a photograph pixel: the left half samples
 * left_ offset by the pan, the right half samples right_ at the column minus HalfWidth, and any
 * sample outside a photograph takes ViewColour. InWindow, Expected, IsShownBy and Compare all go
 * through Shown, so they agree pixel for pixel, while AreaOf narrows a check to one half. The
 * photographs are decoded once, on the first call of Embedded, and kept for the rest of the
 * process.
 */
#include "StereoWindow.h"

#include "Assets.h"
#include "PictureDecoder.h"

namespace e2e {
namespace {

// The views' colour, seen where a view reaches past its photograph.
constexpr std::uint32_t ViewColour = 0x404040;

// A sample outside the picture gets the views' colour. Inside it, the top byte of At's value is
// dropped so that only the 0xRRGGBB part is compared.
std::uint32_t PixelOf(const toolkit::Picture& picture, int x, int y)
{
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
        return ViewColour;
    return picture.At(x, y) & 0xFFFFFFu;
}

Rect AreaOf(const Rect& window, StereoWindow::Part part)
{
    // The split lies HalfWidth (512) columns right of the window's left edge. For a window at left
    // 128 it falls at 1152, so Left covers columns [128, 1152) and Right covers [1152, right).
    const int middle = window.left + StereoWindow::HalfWidth;
    switch (part) {
    case StereoWindow::Part::Left: return {window.left, window.top, middle, window.bottom};
    case StereoWindow::Part::Right: return {middle, window.top, window.right, window.bottom};
    // Whole, and any value outside the enum, falls out of the switch to the full window.
    case StereoWindow::Part::Whole: break;
    }
    return window;
}

}  // namespace

StereoWindow::StereoWindow()
    : left_(toolkit::DecodePicture(assets::Image2Photograph()))
    , right_(toolkit::DecodePicture(assets::Image1Photograph()))
{
}

const StereoWindow& StereoWindow::Embedded()
{
    // A function-local static, so both photographs are decoded on the first call only and every
    // caller shares the result.
    static const StereoWindow window;
    return window;
}

std::uint32_t StereoWindow::Shown(Point pan, int column, int row) const
{
    // The pan moves where sampling starts in the photograph. With pan (10, 5), window pixel (0, 0)
    // shows left pixel (10, 5), and column 512 shows right column 10.
    if (column < HalfWidth)
        return PixelOf(*left_, column + pan.x, row + pan.y);
    return PixelOf(*right_, column - HalfWidth + pan.x, row + pan.y);
}

PixelFunction StereoWindow::InWindow(const Rect& window, Point pan) const
{
    // The function captures `this`, so it must not outlive this StereoWindow; Embedded's static
    // instance lives long enough. It turns screen coordinates into window coordinates before
    // calling Shown.
    return [this, window, pan](int x, int y) { return Shown(pan, x - window.left, y - window.top); };
}

Image StereoWindow::Expected(const Rect& window, Point pan) const
{
    std::vector<std::uint32_t> pixels;
    // The product is formed in size_t, not int. The pixels are then pushed row by row, left to
    // right.
    pixels.reserve(static_cast<std::size_t>(window.Width()) * static_cast<std::size_t>(window.Height()));
    for (int row = 0; row < window.Height(); ++row)
        for (int column = 0; column < window.Width(); ++column)
            pixels.push_back(Shown(pan, column, row));
    return Image(window, std::move(pixels));
}

PixelComparison StereoWindow::WaitForFirstFrame(const Screen& screen, const Rect& window,
    Clock::duration timeout) const
{
    // Pan (0, 0) is the first frame, with both photographs from their top-left corners.
    return screen.WaitUntilMatches(window, InWindow(window, {0, 0}), timeout);
}

bool StereoWindow::IsShownBy(const Image& shot, Point pan, Part part) const
{
    // The shot's own area is taken as the window's place on screen, so shot coordinates are screen
    // coordinates.
    const Rect window = shot.Area();
    const Rect area = AreaOf(window, part);
    // Returns at the first differing pixel, so a wrong pan is usually rejected quickly.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (shot.At(x, y) != Shown(pan, x - window.left, y - window.top))
                return false;
    return true;
}

std::vector<Point> StereoWindow::PansShownBy(const Image& shot, Point around, int radius, Part part) const
{
    std::vector<Point> pans;
    // Tries a (2 * radius + 1) square, with y as the outer loop to get reading order; radius 2
    // tries 25 pans. Negative pans are allowed and compare against ViewColour where they run off a
    // photograph.
    for (int y = around.y - radius; y <= around.y + radius; ++y)
        for (int x = around.x - radius; x <= around.x + radius; ++x)
            if (IsShownBy(shot, {x, y}, part))
                pans.push_back({x, y});
    return pans;
}

PixelComparison StereoWindow::Compare(const Image& shot, Point pan, Part part) const
{
    const Rect window = shot.Area();
    return PixelComparison::Of(AreaOf(window, part), InWindow(window, pan),
        [&shot](int x, int y) { return shot.At(x, y); });
}

std::optional<Point> StereoWindow::FindPan(const Image& shot) const
{
    // Only pans inside the left photograph's size are tried, each one a full-window comparison
    // that stops early on a mismatch.
    for (int y = 0; y < left_->height; ++y)
        for (int x = 0; x < left_->width; ++x)
            if (IsShownBy(shot, {x, y}, Part::Whole))
                return Point{x, y};
    return std::nullopt;
}

StereoWindow::Nearest StereoWindow::NearestPan(const Image& shot, Point around, int radius) const
{
    std::optional<Nearest> nearest;
    for (int y = around.y - radius; y <= around.y + radius; ++y) {
        for (int x = around.x - radius; x <= around.x + radius; ++x) {
            auto comparison = Compare(shot, {x, y});
            // The strict comparison keeps the earliest pan in reading order when two pans differ
            // by the same count.
            if (!nearest || comparison.MismatchCount() < nearest->comparison.MismatchCount())
                nearest = Nearest{{x, y}, std::move(comparison)};
        }
    }
    // Radius must be zero or more, so that at least one pan has been compared and `nearest` holds
    // a value.
    return *nearest;
}

}  // namespace e2e
