#pragma once

#include "E2eSupport.h"

#include "Picture.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace e2e {

// What the program's 1024 x 768 window shows of its stereo pair for a pan
// (xx, yy) in whole pixels: the left half Image2 from column xx and row yy,
// the right half Image1 from the same column and row, and the views' own
// colour wherever that runs past a photograph's edge. The photographs are
// the copies built into the program, decoded with the toolkit's decoder, so
// that whichever pair the program carries is the reference.
class StereoWindow {
public:
    static constexpr int Width = 1024;
    static constexpr int Height = 768;
    static constexpr int HalfWidth = Width / 2;

    // Which part of a copy of the window a match looks at: all of it, or
    // one view, to tell which of the two shows something else.
    enum class Part { Whole, Left, Right };

    static const StereoWindow& Embedded();

    // The colour, 0xRRGGBB, at window pixel (column, row).
    std::uint32_t Shown(Point pan, int column, int row) const;
    // The same for the screen pixels of a window lying at `window`,
    PixelFunction InWindow(const Rect& window, Point pan) const;
    // and all of it at once, as a copy of the screen would hold it.
    Image Expected(const Rect& window, Point pan) const;

    // Waits until `window` on `screen` shows the first frame, both
    // photographs from their top-left corners, as before the pointer ever
    // came over it. The last comparison says whether it came within
    // `timeout`, and how the window differed if not.
    PixelComparison WaitForFirstFrame(const Screen& screen, const Rect& window, Clock::duration timeout) const;

    // Every pan within `radius` (across and down) of `around` for which
    // `part` of `shot`, a copy of the whole window, is exactly what the
    // window shows; in reading order.
    std::vector<Point> PansShownBy(const Image& shot, Point around, int radius, Part part = Part::Whole) const;
    // How `part` of `shot` differs from the pan `pan`: for failure messages.
    PixelComparison Compare(const Image& shot, Point pan, Part part = Part::Whole) const;

    // For failure messages: the first pan anywhere in the photographs that
    // `shot` shows exactly,
    std::optional<Point> FindPan(const Image& shot) const;
    // and, when there is none, the pan within `radius` of `around` whose
    // picture differs least from `shot`, with how it differs.
    struct Nearest {
        Point pan;
        PixelComparison comparison;
    };
    Nearest NearestPan(const Image& shot, Point around, int radius) const;

private:
    StereoWindow();
    bool IsShownBy(const Image& shot, Point pan, Part part) const;

    toolkit::IPictureDisp left_;
    toolkit::IPictureDisp right_;
};

}  // namespace e2e
