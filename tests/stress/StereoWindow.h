#pragma once

#include <E2eSupport.h>

#include "Picture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stress {

using e2e::Image;
using e2e::Point;
using e2e::Rect;

// What the program's 1024 x 768 window shows of its stereo pair for a pan
// (xx, yy) in whole pixels: the left half Image2 from column xx and row yy,
// the right half Image1 from the same column and row, the views' own
// colour wherever that runs past a photograph's edge. The photographs are
// the copies built into the program, decoded with its own decoder.
class StereoWindow {
public:
    enum class Half { Left, Right };

    static constexpr int Width = 1024;
    static constexpr int Height = 768;
    static constexpr int HalfWidth = Width / 2;

    static const StereoWindow& Embedded();

    // The colour, 0xRRGGBB, at window pixel (column, row).
    std::uint32_t Shown(Point pan, int column, int row) const;
    // All of it, as it would lie on the screen at `window`.
    Image Expected(const Rect& window, Point pan) const;

    // The pans within `radius` (across and down) of `around` for which
    // `half` of `shot`, a copy of the whole window, is exactly what the
    // window would show; in reading order.
    std::vector<Point> PansShownBy(const Image& shot, Half half, Point around, int radius) const;
    // For a failure message: how many pixels of that half differ from the
    // pan `pan`, and where the first do.
    std::string DescribeDifference(const Image& shot, Half half, Point pan) const;

private:
    StereoWindow();
    bool HalfMatches(const Image& shot, Half half, Point pan) const;

    toolkit::IPictureDisp image1_;
    toolkit::IPictureDisp image2_;
};

}  // namespace stress
