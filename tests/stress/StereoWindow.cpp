/*
 * Predicts what the program's window shows for a pan, pixel by pixel, from the program's own
 * embedded photographs, which are decoded once into one shared instance. Shown maps a window pixel
 * to a photograph pixel. HalfMatches checks one half of a shot against that mapping, and
 * PansShownBy searches a square of pans with it. DescribeDifference hands the same mapping to a
 * pixel comparison for failure messages.
 */
#include "StereoWindow.h"

#include "Assets.h"
#include "PictureDecoder.h"

namespace stress {
namespace {

// The views' colour, seen where a view reaches past its photograph.
constexpr std::uint32_t ViewColour = 0x404040;

std::uint32_t PixelOf(const toolkit::Picture& picture, int x, int y)
{
    // Anything past a photograph's edge shows the views' colour, including negative coordinates
    // from a negative pan.
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
        return ViewColour;
    // Alpha is masked off, so results are plain 0xRRGGBB as Shown promises.
    return picture.At(x, y) & 0xFFFFFFu;
}

Rect HalfOf(const Rect& window, StereoWindow::Half half)
{
    const int middle = window.left + StereoWindow::HalfWidth;
    return half == StereoWindow::Half::Left ? Rect{window.left, window.top, middle, window.bottom}
                                            : Rect{middle, window.top, window.right, window.bottom};
}

}  // namespace

StereoWindow::StereoWindow()
    : image1_(toolkit::DecodePicture(assets::Image1Photograph()))
    , image2_(toolkit::DecodePicture(assets::Image2Photograph()))
{
}

const StereoWindow& StereoWindow::Embedded()
{
    // The instance is built on first use, so the photographs are decoded once for all tests.
    static const StereoWindow window;
    return window;
}

std::uint32_t StereoWindow::Shown(Point pan, int column, int row) const
{
    // Columns below 512 read image2 and the rest read image1 shifted back by HalfWidth. For
    // example, column 600 with pan (10, 0) reads image1 at x 98.
    if (column < HalfWidth)
        return PixelOf(*image2_, column + pan.x, row + pan.y);
    return PixelOf(*image1_, column - HalfWidth + pan.x, row + pan.y);
}

Image StereoWindow::Expected(const Rect& window, Point pan) const
{
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(window.Width()) * static_cast<std::size_t>(window.Height()));
    for (int row = 0; row < window.Height(); ++row)
        for (int column = 0; column < window.Width(); ++column)
            pixels.push_back(Shown(pan, column, row));
    return Image(window, std::move(pixels));
}

bool StereoWindow::HalfMatches(const Image& shot, Half half, Point pan) const
{
    const Rect window = shot.Area();
    const Rect area = HalfOf(window, half);
    // Shot pixels are in screen coordinates, so each is made window-relative before Shown is
    // asked; the first mismatch ends the scan.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (shot.At(x, y) != Shown(pan, x - window.left, y - window.top))
                return false;
    return true;
}

std::vector<Point> StereoWindow::PansShownBy(const Image& shot, Half half, Point around, int radius) const
{
    std::vector<Point> pans;
    // A radius of 3 tries 7 x 7 = 49 pans, and each one is a half-window comparison that runs
    // until its first mismatch.
    for (int y = around.y - radius; y <= around.y + radius; ++y)
        for (int x = around.x - radius; x <= around.x + radius; ++x)
            if (HalfMatches(shot, half, {x, y}))
                pans.push_back({x, y});
    return pans;
}

std::string StereoWindow::DescribeDifference(const Image& shot, Half half, Point pan) const
{
    const Rect window = shot.Area();
    return e2e::PixelComparison::Of(HalfOf(window, half),
        [&](int x, int y) { return Shown(pan, x - window.left, y - window.top); },
        [&](int x, int y) { return shot.At(x, y); })
        .Describe();
}

}  // namespace stress
